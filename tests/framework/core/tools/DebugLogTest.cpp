/*
 * Checks the path from a log call to a grouped error report: the level filter and time stamp of
 * the logger, the parsing of messages into type, reason and stack, and the collecting of equal
 * errors into counted groups. Grouping is delayed and works over several frames, so the tests send
 * all their messages first, then step past the wait and inspect the groups. Smaller tests cover
 * the report's fields, version numbers, seeded random values and log listeners.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "framework/core/tools/Debuger.h"
#include "framework/core/tools/ExceptionHunter.h"
#include "framework/core/tools/ExceptionLogParser.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace KavoFramWork {
namespace {

using GameException::ExceptionAgent;
using GameException::ExceptionHunter;
using GameException::LogType;

class DebugerTest : public ::testing::Test {
protected:
    // Both settings are static and would carry over into later tests, so they are put back here,
    // which also happens when a failed ASSERT ends a test early.
    ~DebugerTest() override {
        Debuger::debugLevel = Debuger::DebugLevel::LOG;
        Debuger::EnableDebugTime = false;
    }
    TestSupport::LogCapture m_Log;
};

TEST_F(DebugerTest, WritesOnlyAtTheLogLevel) {
    using Level = Debuger::DebugLevel;
    // The level works as a threshold that an ordinary message passes only at LOG. The capture
    // keeps growing through the loop, so each round compares the count before and after.
    for (Level level :
         {Level::LOG, Level::WARNING, Level::ASSERT, Level::EXCEPTION, Level::ERROR, Level::MAX}) {
        Debuger::debugLevel = level;
        std::size_t before = m_Log.Entries().size();
        Debuger::Log("go to comment!");
        EXPECT_EQ(m_Log.Entries().size() - before, level == Level::LOG ? 1u : 0u) << static_cast<int>(level);
    }
    ASSERT_FALSE(m_Log.Entries().empty());
    EXPECT_EQ(m_Log.Entries().front().level, Engine::LogLevel::Info);
    EXPECT_EQ(m_Log.Entries().front().text, "go to comment!");
}

TEST_F(DebugerTest, TimeStampFormat) {
    Debuger::EnableDebugTime = true;
    Debuger::Log("hello");
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    // regex_match needs the whole text to fit, so the two spaces before and after the stamp and
    // the colon before the milliseconds are part of the format.
    EXPECT_TRUE(std::regex_match(m_Log.Entries()[0].text,
                                 std::regex(R"(  \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}:\d{3}  hello)")))
        << m_Log.Entries()[0].text;
}

TEST(ExceptionAgentTest, VersionsToInts) {
    struct Case {
        const char* version;
        int expected;
    };
    // Three parts combine as a * 100 + b * 10 + c, so 1.2.3 gives 123. Fewer than three parts give
    // -1, a fourth part is ignored, and a part that is missing or not a number counts as 0, as in
    // 1..3 = 103.
    for (const Case& c : std::vector<Case>{
             {"1.2.3", 123}, {"2.10", -1}, {"1..3", 103}, {"", -1}, {"1.2.3.4", 123}, {"a.b.c", 0}}) {
        EXPECT_EQ(ExceptionAgent::TransVersionToInt(c.version), c.expected) << c.version;
    }
}

TEST(ExceptionAgentTest, ReportKeysInOrder) {
    ExceptionAgent agent;
    // The ordered JSON type keeps keys in insertion order, which lets the test compare their
    // sequence; the default nlohmann type would sort them.
    nlohmann::ordered_json dict = agent.GetSendDict("abc", {{"NullReference", "boom", "at x"}, 3});
    std::vector<std::string> keys;
    for (const auto& item : dict.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"e_object", "e_action", "e_source", "e_scenes", "e_type",
                                              "e_status", "e_number", "e_count"}));
    EXPECT_EQ(dict["e_count"], 3);
    EXPECT_EQ(dict["e_type"], "Ios");
}

class ExceptionHunterTest : public TestSupport::EngineFixture {
protected:
    ExceptionHunter& Hunter() { return *ExceptionHunter::Instance(); }
    // Past the 5.5 s wait and the one-frame-per-record grouping.
    void RunGrouping() { Step(60 * 6 + 10); }
};

TEST_F(ExceptionHunterTest, EqualErrorsFormOneGroup) {
    // The hunter must exist before the first error is logged, because it hears only the messages
    // that arrive from then on.
    ExceptionHunter& hunter = Hunter();
    for (int i = 0; i < 3; ++i) {
        Engine::Log::Error("texture missing");
    }
    Engine::Log::Warning("ignored");
    // The type is cut off at the colon and keeps its namespace here, unlike the type of an
    // unhandled exception message, which keeps only the last part.
    hunter.OnLogMessage("System.InvalidOperationException: bad state", "Game.Step()", LogType::Exception);
    RunGrouping();
    const auto& groups = hunter.GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    int counts = 0;
    // Groups are keyed by an MD5 in hex, 32 characters long, so their order says nothing about
    // which error came first. The count of 3 picks out the logged error instead.
    for (const auto& [md5, info] : groups) {
        EXPECT_EQ(md5.size(), 32u);
        counts += info.exceptionCount;
        if (info.exceptionCount == 3) {
            EXPECT_EQ(info.exceptionInfo.name, "EngineError");
            EXPECT_EQ(info.exceptionInfo.reason, "texture missing");
            // A logged error brings no stack of its own, so one is made up from the message.
            EXPECT_EQ(info.exceptionInfo.stack, "abstract stack: texture missing");
        } else {
            EXPECT_EQ(info.exceptionInfo.name, "System.InvalidOperationException");
            EXPECT_EQ(info.exceptionInfo.reason, "bad state");
        }
    }
    // Three equal errors and one exception make 4; the warning is not recorded.
    EXPECT_EQ(counts, 4);
    Step(60);
    // Reports are sent per group and not per record: two for the four messages.
    EXPECT_EQ(hunter.GetReportCount(), 2);
}

TEST_F(ExceptionHunterTest, UnhandledMessagesSplitReasonAndFrames) {
    ExceptionHunter& hunter = Hunter();
    hunter.OnLogMessage(
        "Unhandled Exception: System.NullReferenceException: Object missing at Game.A () [0x00000] in "
        "<filename unknown>:0 at Game.B ()",
        "", LogType::Error);
    hunter.OnLogMessage("Assertion failed", "", LogType::Assert);
    // The exception's type appears as runtime_error without its namespace, and the context text is
    // joined to what() after a line break and three asterisks.
    hunter.HandleException(std::runtime_error("disk"), "while saving");
    RunGrouping();
    // Indexed by name because the hash keys give no usable order. The size check also proves that
    // the three names differ.
    std::map<std::string, GameException::ExceptionInfo> byName;
    for (const auto& [md5, info] : hunter.GetGroups()) {
        byName[info.exceptionInfo.name] = info.exceptionInfo;
    }
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_EQ(byName["NullReferenceException"].reason, "Object missing");
    // The first " at " ends the reason, and each later one starts a new line. The address and file
    // part is cut out, which leaves the two spaces after the first frame.
    EXPECT_EQ(byName["NullReferenceException"].stack, "\nGame.A ()  \nGame.B ()");
    EXPECT_EQ(byName["EngineAssert"].reason, "Assertion failed");
    EXPECT_EQ(byName["runtime_error"].reason, "disk\n***while saving");
}

TEST_F(ExceptionHunterTest, NothingGroupedWithoutRecords) {
    ExceptionHunter& hunter = Hunter();
    RunGrouping();
    EXPECT_TRUE(hunter.GetGroups().empty());
    EXPECT_EQ(hunter.GetReportCount(), 0);
}

class EngineAdditionsTest : public TestSupport::EngineFixture {};

TEST_F(EngineAdditionsTest, RandomRepeatsFromASeedAndStaysInRange) {
    Engine::Random::InitState(5);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(Engine::Random::Range(0, 3));
    }
    Engine::Random::InitState(5);
    // Seeding again with 5 must replay the same 20 values. The upper bound is exclusive for
    // integers, so Range(0, 3) yields 0 to 2, and equal bounds return that bound.
    for (int value : first) {
        EXPECT_EQ(Engine::Random::Range(0, 3), value);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
    }
    EXPECT_EQ(Engine::Random::Range(4, 4), 4);
}

TEST_F(EngineAdditionsTest, LogListenersHearUntilRemoved) {
    TestSupport::LogCapture capture;
    std::vector<std::string> heard;
    int id = Engine::Log::AddListener(
        [&heard](Engine::LogLevel, std::string_view text) { heard.emplace_back(text); });
    Engine::Log::Info("one");
    // Removal by id must affect this listener alone: the capture still receives both messages.
    Engine::Log::RemoveListener(id);
    Engine::Log::Info("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"one"}));
    EXPECT_EQ(capture.Entries().size(), 2u);
}

}  // namespace
}  // namespace KavoFramWork

namespace {

TEST(ExceptionLogParserTest, ReadsTypeAndReasonAndSurvivesLongMessages) {
    using GameException::ExceptionLogParser;
    struct Case {
        const char* message;
        const char* type;
        const char* reason;
    };
    // Spacing around the words and colons may vary, and the type is reduced to what follows its
    // last dot. A message without the colon, or one that does not begin with the unhandled prefix,
    // gives two empty strings.
    for (const Case& c : std::vector<Case>{
             {"Unhandled Exception: System.IO.IOException: disk gone", "IOException", "disk gone"},
             {"Unhandled  Exception:Net.Error:  late", "Error", "late"},
             {"Unhandled Exception no colon", "", ""},
             {"Handled Exception: A: b", "", ""}}) {
        GameException::ParsedLogMessage parsed = ExceptionLogParser::ParseUnhandled(c.message);
        EXPECT_EQ(parsed.type, c.type) << c.message;
        EXPECT_EQ(parsed.reason, c.reason) << c.message;
    }
    // The leading word is split at its last colon, so a:b:c gives the type a:b and leaves c at the
    // start of the reason.
    EXPECT_EQ(ExceptionLogParser::ParseException("a:b:c rest").type, "a:b");
    EXPECT_EQ(ExceptionLogParser::ParseException("a:b:c rest").reason, "c rest");
    EXPECT_EQ(ExceptionLogParser::ParseException(" no token").type, "");
    // The reason is 1 << 20 = 1048576 characters and must come back whole, which a parser that
    // recurses once per character could not be relied on to do.
    std::string huge = "KeyError: " + std::string(1 << 20, 'x');
    EXPECT_EQ(ExceptionLogParser::ParseException(huge).reason.size(), std::size_t{1} << 20);
}

}  // namespace
