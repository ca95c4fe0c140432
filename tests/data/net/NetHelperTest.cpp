/*
 * Sends the NetHelper requests to a local test server and checks the posted form, the code handed
 * to the callback, the number of sends and the events raised. Send() wraps one request and waits
 * for its answer, and Methods() lists a ready-made sender for each server method, so tests can
 * loop over them or pick one by name. SetHostile() makes the running server misbehave, while
 * changes to Options() are followed by a new StartServer(). Cooling, retries and reachability are
 * client state that carries over from one request to the next within a test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/globals/GlobalData.h"
#include "data/net/ContentServerState.h"
#include "data/net/NetHelper.h"
#include "data/net/NetParameterCtrl.h"
#include "data/net/TempData_FeatureConfig.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/persistence/LocalTime.h"
#include "framework/loading/AESCenter.h"
#include "tests/data/support/ContentDataFixture.h"
#include "tests/framework/core/kernel/SingletonTestAccess.h"
#include "tests/support/LogCapture.h"

namespace PelkoParade::QD {
namespace {

using Code = NetLoadResponseType;
using KestinGame::GameResponse;
using Clock = std::chrono::system_clock;

class NetHelperTest : public ContentDataTests::ContentDataFixture {
protected:
    // Each test begins with a running server. A test that changes the server options calls
    // StartServer() again in its own body.
    void SetUp() override { ASSERT_TRUE(StartServer()); }

    // Sends with the sender (which gets the finishing action), steps until it answered once.
    Code Send(const std::function<void(std::function<void(Code)>)>& sender) {
        std::optional<Code> answer;
        int answers = 0;
        // The callback writes to locals of this call by reference, so the request has to be
        // answered before Send() returns. That is why the wait below is part of the helper.
        sender([&](Code code) {
            answer = code;
            ++answers;
        });
        EXPECT_TRUE(StepUntil([&] { return answers > 0; }));
        // Three more frames give a wrongly repeated callback time to arrive; the count below then
        // shows 2 instead of 1.
        Step(3);
        EXPECT_EQ(answers, 1) << "one answer per request";
        // If no answer came, the expectations above have already failed, and None is returned
        // instead of reading an empty optional.
        return answer.value_or(Code::None);
    }
    static DateTime Today() { return DateTime::FromTimePoint(Clock::now()).Date(); }
    // The id is taken from the fixture's own catalogue, so the server is sure to know the theme
    // that is asked for.
    static std::string FirstThemeId() {
        return ContentTests::FixtureCatalogue::Records()["themes"][0]["featureId"].get<std::string>();
    }

    // Senders of each method, with what the server sees of their own fields.
    struct Method {
        // Used both to choose a sender and to find the bodies the server received for that method,
        // so it has to match the method name in the request path.
        const char* name;
        std::function<void(std::function<void(Code)>)> send;
        const char* ownFields;  // a regular expression
    };
    static std::vector<Method> Methods() {
        // The patterns hold only what follows the common fields. The comma between picture names
        // is expected in its encoded form, %2C, and "config" adds no field of its own.
        return {
            {"content",
             [](auto done) {
                 NetHelper::RequestGallery(Today(), 5, 40, 2, LoadType::RefreshAll,
                                           [done](Code code, int, auto) { done(code); });
             },
             "&puzzle_class=0&origin=\\d{8}&verifyId=\\d{18,}"},
            {"daily",
             [](auto done) {
                 NetHelper::RequestDailyPictureList(Today(), Today().AddDays(-30), LoadType::Add,
                                                    [done](Code code, auto) { done(code); });
             },
             "&start_date=\\d{8}&end_date=\\d{8}"},
            {"gItem",
             [](auto done) {
                 NetHelper::RequestMultiPictureConfig({"a", "b"}, [done](Code code, auto) { done(code); });
             },
             "&items=a%2Cb"},
            {"collection", [](auto done) { NetHelper::RequestFeatureConfig(2, LoadType::Add, done); },
             "&offset=2"},
            {"collectionItem", [](auto done) { NetHelper::RequestTargetFeatureConfig(FirstThemeId(), done); },
             "&feature_id=[A-Za-z0-9_-]+"},
            {"config", [](auto done) { NetHelper::RequestRemoteConfig(done); }, ""},
            {"group", [](auto done) { NetHelper::RequestGroupId([done](Code code, int) { done(code); }); },
             "&cKey=PLKO"},
        };
    }
    Code SendMethod(const std::string& name) {
        for (const Method& method : Methods()) {
            if (name == method.name) {
                return Send(method.send);
            }
        }
        // A misspelt method name fails the test here instead of passing as an ordinary answer
        // code.
        ADD_FAILURE() << name;
        return Code::None;
    }
};

TEST_F(NetHelperTest, EveryFormCarriesTheCommonFieldsFirstInOrder) {
    // Distinct values are set so that each common field can be recognised in the form, where 42
    // can only be the group and 3 the active days.
    GlobalData::SetActiveDayCount(3);
    GlobalData::SetUserGroupId(42);
    GlobalData::SetRegisterDateTime(*KavoFramWork::LocalTime::Make({2025, 5, 20, 9, 30, 0, 0}));
    const std::string common = "platform=Linux&app_version=1.0.0&play_day=3&birth=20250520&player_group=42";
    for (const Method& method : Methods()) {
        EXPECT_EQ(Send(method.send), Code::Success) << method.name;
        std::vector<std::string> bodies = Server().Bodies(method.name);
        ASSERT_EQ(bodies.size(), 1u) << method.name;
        // The dots of the version are escaped, turning 1.0.0 into 1\.0\.0, because a bare dot
        // matches any character. The whole body has to match, so an extra, missing or reordered
        // field fails.
        std::regex expected(std::regex_replace(common, std::regex("[.]"), "\\.") + method.ownFields);
        EXPECT_TRUE(std::regex_match(bodies[0], expected)) << method.name << ": " << bodies[0];
    }
    // The values set above are global and would otherwise show up in the forms of later tests.
    GlobalData::ResetRunState();
}

// The group field is present even for a player without a group, with the value -1. The order is
// fixed: platform, version, active days, birth, group, which is what the indexes below rely on.
TEST_F(NetHelperTest, ANewPlayerSendsNoGroupAndTodayAsBirth) {
    auto params = NetParameterCtrl::Instance()->GetDefaultParam();
    ASSERT_EQ(params.size(), 5u);
    EXPECT_EQ(params[2], (std::pair<std::string, std::string>("play_day", "0")));
    EXPECT_EQ(params[3].second, KavoFramWork::LocalTime::Format(Clock::now(), "yyyyMMdd"));
    EXPECT_EQ(params[4], (std::pair<std::string, std::string>("player_group", "-1")));
}

TEST_F(NetHelperTest, TheAppVersionIsSentCutToThreeParts) {
    struct Case {
        const char* platformVersion;
        const char* sent;  // null: no field
    };
    // At most three parts are kept: 2.3.4.5.6 becomes 2.3.4, and the text suffix of
    // 1.0.0.editor_ver is cut as a fourth part. A shorter version is sent as it is.
    const Case cases[] = {
        {"1.0.0.editor_ver", "1.0.0"}, {"2.3.4.5.6", "2.3.4"}, {"2.3", "2.3"}, {"", nullptr}};
    for (const Case& c : cases) {
        NetParameterCtrl::Instance()->SetAppVersion(c.platformVersion);
        auto params = NetParameterCtrl::Instance()->GetDefaultParam();
        ASSERT_GE(params.size(), 4u);
        if (c.sent == nullptr) {
            // An empty version drops the field completely, so only four fields remain and play_day
            // moves up to index 1.
            EXPECT_EQ(params[1].first, "play_day") << c.platformVersion;
        } else {
            EXPECT_EQ(params[1], (std::pair<std::string, std::string>("app_version", c.sent)));
        }
    }
    // The last case leaves an empty version in the singleton. Resetting it keeps that from
    // reaching later tests.
    KavoFramWork::SingletonTestAccess::Reset<NetParameterCtrl>();
}

TEST_F(NetHelperTest, AGalleryPageComesBackWithTheCallersClassAndLoadType) {
    std::shared_ptr<KestinGame::FinishLoadNetPictureDataListArgs> page;
    Code code = Send([&](auto done) {
        // The class id and load type come back in both the callback and the page, so a screen can
        // match a late answer to the list that asked for it.
        NetHelper::RequestGallery(Today(), 5, 0, 0, LoadType::RefreshAll,
                                  [&, done](Code answer, int classId, auto args) {
                                      EXPECT_EQ(classId, 5);
                                      page = args;
                                      done(answer);
                                  });
    });
    ASSERT_EQ(code, Code::Success);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->picClassId, 5);
    EXPECT_EQ(page->loadType, LoadType::RefreshAll);
    EXPECT_FALSE(page->isEnd);
    EXPECT_GE(page->itemList.size(), 3u) << "the fixture's page size";
}

TEST_F(NetHelperTest, RepliesWithRecordsAreAnnouncedAroundTheRequestersCallback) {
    std::vector<std::string> order;
    // The subscriptions are kept in variables for the whole request. The number after "finish:" is
    // the count of themes in the reply.
    auto first = GameResponse::NetLoad::onFinishLoadFeatureConfig.Subscribe(
        [&](const auto& args) { order.push_back("finish:" + std::to_string(args->featureList.size())); });
    auto second = GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Subscribe(
        [&](const auto&) { order.push_back("after"); });
    Code code = Send([&](auto done) {
        NetHelper::RequestFeatureConfig(0, LoadType::RefreshAll, [&, done](Code answer) {
            order.push_back("callback");
            done(answer);
        });
    });
    EXPECT_EQ(code, Code::Success);
    // The order matters to listeners: the finish event comes first, then the requester's own
    // callback, then the after event, which can therefore build on what both have done.
    EXPECT_EQ(order, (std::vector<std::string>{"finish:1", "callback", "after"}));
}

TEST_F(NetHelperTest, BodiesWithoutJsonEndByTheMethodsRule) {
    Server().SetHostile({.garbageJson = true});
    struct Case {
        const char* method;
        Code code;
        std::size_t sent;
    };
    // The last column counts the sends: 2 means the method is tried once more after an unreadable
    // body, 1 means it gives up at once. The code differs by method as well, with Unknown for
    // gItem and config and GameDataError for the rest.
    const Case cases[] = {
        {"content", Code::GameDataError, 1},
        {"daily", Code::GameDataError, 2},
        {"gItem", Code::Unknown, 1},
        {"collection", Code::GameDataError, 2},
        {"collectionItem", Code::GameDataError, 2},
        {"config", Code::Unknown, 1},
        {"group", Code::GameDataError, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMethod(c.method), c.code) << c.method;
        EXPECT_EQ(Server().Bodies(c.method).size(), c.sent) << c.method;
    }
}

TEST_F(NetHelperTest, ABadBodyCoolsItsCheckedMethodForFiveMinutes) {
    Server().SetHostile({.garbageJson = true});
    ASSERT_EQ(SendMethod("gItem"), Code::Unknown);
    ASSERT_EQ(SendMethod("config"), Code::Unknown);
    // From here the server answers properly again, so each refusal that follows comes from the
    // client's own cooling and not from a new bad reply.
    Server().SetHostile({});
    EXPECT_EQ(SendMethod("gItem"), Code::MethodIsCooling);
    EXPECT_EQ(SendMethod("config"), Code::MethodIsCooling);
    EXPECT_EQ(SendMethod("collection"), Code::Success) << "only the checked methods cool";
    SetOnline(false);
    EXPECT_EQ(SendMethod("gItem"), Code::NoNetwork) << "no network is told first";
    SetOnline(true);
    // Only the first request reached the server; the ones refused for cooling or a missing network
    // were answered locally.
    EXPECT_EQ(Server().Bodies("gItem").size(), 1u);

    // At 60 frames a second this is 290 seconds, just short of the 300 of the cooling time. The
    // next 15 seconds bring it to 305, and both methods work again. The refused attempt in between
    // does not extend the wait.
    Step(60 * 290);
    EXPECT_EQ(SendMethod("gItem"), Code::MethodIsCooling);
    Step(60 * 15);
    EXPECT_EQ(SendMethod("gItem"), Code::Success);
    EXPECT_EQ(SendMethod("config"), Code::Success);
    EXPECT_EQ(Server().Bodies("gItem").size(), 2u);
}

TEST_F(NetHelperTest, FailuresBecomeTheirCodes) {
    EXPECT_EQ(Send([](auto done) {
                  // A request left at its defaults has no method name and is answered with its own
                  // code.
                  NetHelper::LoadNetConfigDataCore(std::make_shared<NetHelper::Request>(),
                                                   [done](Code code, auto) { done(code); });
              }),
              Code::MethodIsNull);
    auto unknownMethod = std::make_shared<NetHelper::Request>();
    unknownMethod->method = "nosuch";
    EXPECT_EQ(Send([&](auto done) {
                  NetHelper::LoadNetConfigDataCore(unknownMethod, [done](Code code, auto) { done(code); });
              }),
              Code::Unknown)
        << "an HTTP 404 is no Error404";

    SetOnline(false);
    EXPECT_EQ(SendMethod("content"), Code::NoNetwork);
    SetOnline(true);
    EXPECT_TRUE(Server().Bodies("content").empty()) << "nothing is sent without a network";

    // The limit is cut to 1 second so that the time-outs below are reached quickly. A delay of
    // 3000 ms is beyond it and one of 300 ms within it.
    ShortenWebTimeouts(1.0);
    Server().SetHostile({.stall = true});
    EXPECT_EQ(SendMethod("group"), Code::Timeout) << "a stalled reply runs into the idle limit";
    Server().SetHostile({.slowMs = 3000});
    EXPECT_EQ(SendMethod("group"), Code::Timeout) << "a reply later than the limit";
    Server().SetHostile({.slowMs = 300});
    EXPECT_EQ(SendMethod("group"), Code::Success) << "a slow reply within the limit";
}

// A reply that stalls half-way ends at the time-out of its web request, each send logged once as
// a time-out; a method without retries is sent once, one that may retry six times in all. The
// content server then counts as not answering.
TEST_F(NetHelperTest, AStalledReplyEndsAtItsTimeOutAndIsRetriedByTheMethodsRule) {
    ShortenWebTimeouts(1.0);
    Server().SetHostile({.stall = true});
    struct Case {
        const char* method;
        std::size_t sends;
    };
    for (const Case& c : {Case{"gItem", 1}, Case{"collection", 6}}) {
        // Created inside the loop, so each method is counted on its own log entries alone.
        TestSupport::LogCapture log;
        EXPECT_EQ(SendMethod(c.method), Code::Timeout) << c.method;
        EXPECT_EQ(Server().Bodies(c.method).size(), c.sends) << c.method;
        std::size_t timeOuts = 0;
        for (const auto& entry : log.Entries()) {
            timeOuts +=
                entry.text.find("/lumo/" + std::string(c.method) + " failed: time out") != std::string::npos
                    ? 1
                    : 0;
        }
        EXPECT_EQ(timeOuts, c.sends) << c.method;
        // Reachability is shared state: time-outs turn it off, and the successful request at the
        // end turns it on again.
        EXPECT_FALSE(ContentServerState::IsReachable()) << c.method;
    }
    Server().SetHostile({});
    EXPECT_EQ(SendMethod("collection"), Code::Success);
    EXPECT_TRUE(ContentServerState::IsReachable());
}

TEST_F(NetHelperTest, AServerOfAnUnknownCaIsNeverAnswered) {
    TestSupport::TestCertificates stranger(m_CertFolder.Path(), "stranger");
    auto files = stranger.IssueServer("stranger-server", {"127.0.0.1"});
    ASSERT_TRUE(files);
    // The new certificate files take effect with the StartServer() call that follows.
    Options().certFile = files->certPath;
    Options().keyFile = files->keyPath;
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(SendMethod("config"), Code::Unknown);
    // The connection fails while the certificate is checked, before a request is sent, so the
    // server has counted none.
    EXPECT_EQ(Server().RequestCount(), 0u);
}

TEST_F(NetHelperTest, EncryptedRepliesAreReadAndUndecryptableOnesCountAsNoJson) {
    Options().encrypt = true;
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(SendMethod("collection"), Code::Success);

    // Now the server encrypts with a key the client does not use. The reply cannot be read and
    // follows the same rules as a body without JSON: GameDataError for content, and for gItem
    // Unknown followed by cooling.
    Options().aesKey = "AnotherKey123456";
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(SendMethod("content"), Code::GameDataError);
    EXPECT_EQ(SendMethod("gItem"), Code::Unknown);
    EXPECT_EQ(SendMethod("gItem"), Code::MethodIsCooling);
}

TEST_F(NetHelperTest, ReplyContentTheParserRejectsIsGameDataError) {
    // These replies are readable JSON whose dates the parser refuses, so the failure comes one
    // step later than with a garbage body but ends in the same code for these two methods.
    Server().SetHostile({.invalidDates = true});
    EXPECT_EQ(SendMethod("content"), Code::GameDataError);
    EXPECT_EQ(SendMethod("daily"), Code::GameDataError);
    // About 2 MB of reply is still accepted; size alone is no reason to refuse it.
    Server().SetHostile({.hugeBytes = 2 * 1024 * 1024});
    EXPECT_EQ(SendMethod("content"), Code::Success) << "large, yet a reply";
}

TEST_F(NetHelperTest, TheGroupIdOfTheReply) {
    std::optional<int> group;
    Code code = Send([&](auto done) {
        NetHelper::RequestGroupId([&, done](Code answer, int id) {
            group = id;
            done(answer);
        });
    });
    EXPECT_EQ(code, Code::Success);
    // The expected id is read from the catalogue the server answers from, so the test holds when
    // that fixture changes. An empty optional would also fail the comparison.
    EXPECT_EQ(group, ContentTests::FixtureCatalogue::Records()["groupId"].get<int>());
}

}  // namespace
}  // namespace PelkoParade::QD
