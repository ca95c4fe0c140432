/*
 * Feeds word lists to a command line that has one option of each kind and checks the outcome, the
 * settings read and the exact error texts. The fixture adds the options once, and its Parse puts a
 * program name before the words, as main would receive them.
 */
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::CommandLine;
using Engine::CommandOption;

class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() {
        // The range 0 to 1000, the value names N and FILE and the choices on|off come back word
        // for word in the help and error texts below, so a change here must be made there too.
        m_CommandLine.Add({
            CommandOption::Flag("headless", "no window"),
            CommandOption::Number("frames", "N", 0, 1000, "frames to run"),
            CommandOption::Text("script", "FILE", "a script"),
            CommandOption::Choice("audio", {"on", "off"}, "the audio device"),
        });
    }

    // Takes the words by value because the program name is inserted at the front. The array ends
    // with the last word and has no closing null, so the count alone bounds it.
    CommandLine::Result Parse(std::vector<const char*> words) const {
        words.insert(words.begin(), "app");
        return m_CommandLine.Parse(static_cast<int>(words.size()), words.data());
    }

    CommandLine m_CommandLine{"app"};
};

TEST_F(CommandLineTest, ReadsFlagsAndValuesInBothForms) {
    CommandLine::Result result =
        Parse({"--headless", "--frames", "120", "--script=a b.txt", "--audio", "off"});
    ASSERT_EQ(result.outcome, CommandLine::Outcome::Run) << result.error;
    EXPECT_TRUE(result.settings.GetFlag("headless"));
    EXPECT_EQ(result.settings.GetInt("frames", -1), 120);
    EXPECT_EQ(result.settings.GetString("script"), "a b.txt");
    EXPECT_EQ(result.settings.GetString("audio"), "off");
    EXPECT_FALSE(result.settings.Has("missing"));
    EXPECT_EQ(Parse({}).outcome, CommandLine::Outcome::Run);
}

TEST_F(CommandLineTest, HelpInEitherSpellingWins) {
    EXPECT_EQ(Parse({"--help"}).outcome, CommandLine::Outcome::Help);
    // The "abc" after --frames would be an error on its own, yet the request for help decides the
    // outcome.
    EXPECT_EQ(Parse({"--headless", "-h", "--frames", "abc"}).outcome, CommandLine::Outcome::Help);
    std::string help = m_CommandLine.Help();
    // rfind from position 0 can only match at the very start, so this says that the help begins
    // with the usage text.
    EXPECT_EQ(help.rfind(m_CommandLine.Usage(), 0), 0u);
    for (const char* line : {"--help, -h", "--frames N", "--audio on|off", "--headless", "--script FILE"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
}

TEST_F(CommandLineTest, WrongWordsAreErrorsThatNameTheOption) {
    struct Case {
        std::vector<const char*> words;
        std::string error;
    };
    // A number must use up its whole word, so "10x" fails. Twenty nines overflow 64 bits and still
    // count as out of range, not as no number. "-5" is taken as a value and then fails the range,
    // while "--headless" after --frames is not taken as one.
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames: 'abc' is not a whole number"},
        {{"--frames", "10x"}, "--frames: '10x' is not a whole number"},
        {{"--frames", "-5"}, "--frames: '-5' is out of range (0 to 1000)"},
        {{"--frames=1001"}, "--frames: '1001' is out of range (0 to 1000)"},
        {{"--frames", "99999999999999999999"},
         "--frames: '99999999999999999999' is out of range (0 to 1000)"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--frames", "--headless"}, "--frames needs a value (N)"},
        {{"--frames="}, "--frames needs a value (N)"},
        {{"--script"}, "--script needs a value (FILE)"},
        {{"--audio", "loud"}, "--audio: 'loud' is not one of on|off"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--fames", "10"}, "unknown option --fames"},
        {{"--fames=10"}, "unknown option --fames"},
        {{"-x"}, "unknown option -x"},
        {{"word"}, "unexpected argument 'word'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        CommandLine::Result result = Parse(c.words);
        EXPECT_EQ(result.outcome, CommandLine::Outcome::Error) << c.error;
        EXPECT_EQ(result.error, c.error);
    }
}

}  // namespace
