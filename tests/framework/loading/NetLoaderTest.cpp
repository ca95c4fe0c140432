/*
 * Runs the download loader against a local HTTP server and checks queue order, sharing, retries,
 * time-outs, aborts, encrypted replies and URL building. A test queues downloads, steps frames
 * until the callbacks have filled a list, and then compares the requests with what the server
 * counted. Two clocks matter: StepUntil waits for the network while game time stands still, and
 * Step(n) moves game time on by 60 frames a second to run limits out. Mixing them up makes a test
 * either time out too early or wait for a limit that never comes.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ImageCodec.h"
#include "framework/loading/AESCenter.h"
#include "framework/loading/NetLoadCallbackDefine.h"
#include "framework/loading/NetLoader.h"
#include "framework/loading/NetLoaderProcessor.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/loading/StringExtension.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OnNewAsset.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LocalServer;

// One caller's view of finished downloads.
struct Finished {
    // Shared ownership lets a test read the result after the loader has finished with the request.
    std::shared_ptr<NetLoadRequest> request;
    // Place of the caller among those sharing the request, counted from 0 in the order they
    // joined.
    int index;
    // The number the caller gave as the last argument of its Load call, handed back unchanged.
    int id;
};

class NetLoaderTest : public TestSupport::EngineFixture {
protected:
    // The port is known only once the server member exists, so the CDN base is set in the body and
    // not earlier. URLs built from relative paths read this setting.
    NetLoaderTest() : server(Routes()) {
        GetRuntime().GetSettings().Set(NetUrlDefine::kCdnBaseSetting,
                                       "127.0.0.1:" + std::to_string(server.Port()));
        loader = NetLoader::Instance();
    }

    // Runs while the server member is being initialised, so it may touch only members declared
    // before it. The handlers keep the fixture's pointer and read the encrypted text when a
    // request comes in, so that text must not change while the server runs.
    LocalServer::Options Routes() {
        encrypted = *AESCenter::Encrypt(kPlainReply);
        LocalServer::Options options;
        options.routes = [this](httplib::Server& http) {
            http.Get("/reply/encrypted", [this](const httplib::Request&, httplib::Response& response) {
                // This header is what makes a request report IsEncrypt; the body itself reaches
                // the caller still encrypted.
                response.set_header("is-encryption", "true");
                response.set_content(encrypted, "text/plain");
            });
            http.Get("/picture.png", [](const httplib::Request&, httplib::Response& response) {
                // Sixteen pixels for a picture of 4 by 4; the count must match the size given to
                // the encoder.
                std::vector<Engine::Color32> pixels(16, Engine::Color32{9, 8, 7, 255});
                std::vector<std::uint8_t> png = Engine::ImageCodec::EncodePng(pixels.data(), 4, 4);
                response.set_content(std::string(png.begin(), png.end()), "image/png");
            });
            http.Get("/reply/damaged", [](const httplib::Request&, httplib::Response& response) {
                // Flagged as encrypted like the good reply, but with a body that cannot be
                // decrypted, to show that such a reply harms neither the download nor the runners.
                response.set_header("is-encryption", "true");
                response.set_content("AAAA" + std::string(40, 'x'), "text/plain");
            });
        };
        return options;
    }

    // A URL of a server path (the CDN form would send "//path", which the test server does not route).
    NetUrl Cdn(const std::string& path) const { return NetUrl(server.Url(path), false, true); }
    // The list is captured by reference, so it must be declared before the download is queued and
    // live until the last callback has come. Several downloads may share one list.
    NetLoader::FinishCallback Collect(std::vector<Finished>& into) {
        return NetLoader::FinishCallback::From(
            [&into](const std::shared_ptr<NetLoadRequest>& r, int index, int id) {
                into.push_back({r, index, id});
            });
    }
    // Steps frames until the condition holds, bounded in real time as the network is real; game
    // time stands still meanwhile, so only the test's own Step(n) runs the game-time limits out.
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, false); }
    // Fills the five Normal runners with stalled downloads.
    void OccupyNormalRunners() {
        // Each download has a path of its own; equal paths would be merged into one request and
        // leave runners free.
        for (int i = 1; i <= 5; ++i) {
            loader->Load(Cdn("/stall/" + std::to_string(i)), LoadPriority::Normal, {});
        }
        // Waits until the server has seen all five, so that whatever a test queues next stays in
        // the queue and its order can be read.
        ASSERT_TRUE(StepUntil([&] { return server.TotalRequests() >= 5; }));
        ASSERT_EQ(loader->GetRunningList().size(), 5u);
    }
    // Gives the last path segment of each queued request, front of the queue first: a content that
    // ends in "/n1" gives "/n1". Test paths compared this way therefore need distinct last
    // segments.
    std::vector<std::string> NormalQueue() const {
        std::vector<std::string> paths;
        const auto& queue = loader->GetQueue(NetLoader::Lane::Normal);
        for (std::size_t i = 0; i < queue.Count(); ++i) {
            std::string content = queue[i]->url()->urlContent();
            paths.push_back(content.substr(content.rfind('/')));
        }
        return paths;
    }

    static constexpr const char* kPlainReply = "{\"gallery\":[{\"id\":\"p1\"}]}";
    // Must stay declared before the server: members are initialised in order of declaration, and
    // Routes(), called to initialise the server, assigns this string. Declared after it, the
    // string would be written before its lifetime began.
    std::string encrypted;
    LocalServer server;
    NetLoader* loader = nullptr;
};

TEST_F(NetLoaderTest, CallersShareOneDownloadWithTheirOwnCallbackIds) {
    std::vector<Finished> finished;
    NetUrl url = Cdn("/slow/300");
    auto first = loader->Load(url, LoadPriority::Normal, Collect(finished), {}, 11);
    // Differs from the first URL only in its last flag, so the loader has to compare the content
    // and not the whole URL object.
    auto second = loader->Load(NetUrl(server.Url("/slow/300"), false, false), LoadPriority::Normal,
                               Collect(finished), {}, 12);
    EXPECT_EQ(first, second) << "same content through another protocol is the same request";
    // The third caller is to join a download that is already running, not one that waits in the
    // queue.
    ASSERT_TRUE(StepUntil([&] { return loader->GetRunningList().size() == 1; }));
    // Joining with a higher priority neither starts a second download nor replaces the running
    // one; it only adds a callback and a reference.
    auto third = loader->Load(url, LoadPriority::High, Collect(finished), {}, 13);
    EXPECT_EQ(third, first);
    EXPECT_EQ(first->referenceCount(), 3);

    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(server.RequestCount("/slow/300"), 1);
    // The callbacks come in the order of the calls: index 0 with id 11, index 1 with id 12, index
    // 2 with id 13. All three get the result of the single send.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(finished[i].index, i);
        EXPECT_EQ(finished[i].id, 11 + i);
        EXPECT_TRUE(finished[i].request->IsSuccess());
    }
    EXPECT_EQ(first->bytes(), ToBytes("slow reply"));
    EXPECT_TRUE(loader->GetRunningList().empty());
}

TEST_F(NetLoaderTest, FormRequestsAreNeverShared) {
    Engine::WebForm form;
    form.AddField("platform", "linux");
    std::vector<Finished> finished;
    auto a = loader->LoadNetConfigData(Cdn("/echo"), form, std::nullopt, LoadPriority::Config, {}, false,
                                       Collect(finished));
    // Same address and same form as the first call, yet a second request: two posts may have
    // effects of their own on a server, so a form rules out sharing.
    auto b = loader->LoadNetConfigData(Cdn("/echo"), form, std::nullopt, LoadPriority::Config, {}, false,
                                       Collect(finished));
    EXPECT_NE(a, b);
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(server.RequestCount("/echo"), 2);
}

TEST_F(NetLoaderTest, HighTopAndImmediateTakeTheirPlaces) {
    // With every Normal runner stalled nothing leaves the queue, so the positions below depend on
    // the priorities alone.
    OccupyNormalRunners();
    for (const char* path : {"/n1", "/n2"}) {
        loader->Load(Cdn(path), LoadPriority::Normal, {});
    }
    loader->Load(Cdn("/h1"), LoadPriority::High, {});
    loader->Load(Cdn("/t1"), LoadPriority::Top, {});
    // High went in before the waiting Normal entries, and Top before everything, although both
    // were queued last.
    EXPECT_EQ(NormalQueue(), (std::vector<std::string>{"/t1", "/h1", "/n1", "/n2"}));
    loader->Load(Cdn("/h2"), LoadPriority::High, {});
    loader->Load(Cdn("/t2"), LoadPriority::Top, {});
    loader->Load(Cdn("/n3"), LoadPriority::Normal, {});
    // The three kinds order themselves differently. Top is newest first, so /t2 stands before /t1;
    // High keeps its order of arrival behind Top, so /h2 follows /h1; Normal goes to the end.
    EXPECT_EQ(NormalQueue(), (std::vector<std::string>{"/t2", "/t1", "/h1", "/h2", "/n1", "/n2", "/n3"}));
    loader->Load(Cdn("/i1"), static_cast<LoadPriority>(55), {});
    EXPECT_EQ(NormalQueue().back(), "/i1") << "a value that names no queue goes where Normal goes";

    std::vector<Finished> finished;
    auto immediate = loader->Load(Cdn("/text"), LoadPriority::Immediate, Collect(finished));
    // Checked before any frame is stepped: five stalled downloads and the immediate one make six.
    EXPECT_EQ(loader->GetRunningList().size(), 6u) << "started inside the call, beside the busy runners";
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1; }));
    EXPECT_TRUE(immediate->IsSuccess());
    EXPECT_EQ(immediate->str(), "") << "a byte download keeps no text";
    EXPECT_EQ(std::string(immediate->bytes().begin(), immediate->bytes().end()), LocalServer::kText);
    // The seven entries compared above and /i1 make eight.
    EXPECT_EQ(NormalQueue().size(), 8u) << "the queue has not moved";
}

TEST_F(NetLoaderTest, ASilentServerTimesOutIsRetriedAndFailsAfterSixSends) {
    std::vector<Finished> finished;
    NetUrl url = Cdn("/stall/10");
    loader->Load(url, LoadPriority::Normal, Collect(finished));
    // One first send and five retries make the six rounds, which is why the retry count below ends
    // at 5.
    for (int send = 1; send <= 6; ++send) {
        // Game time stands still during this wait, so the attempt cannot time out before the
        // server has received it. The count is compared for equality, so an extra send would fail
        // here as well.
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/stall/10") == send; })) << "send " << send;
        EXPECT_TRUE(finished.empty()) << "retried attempts call no callback";
        Step(11 * 60);  // past the 5 s idle limit of Normal and the 10 s limit of Retry
    }
    // The last Step of the loop ran the sixth attempt out, so the single callback has come without
    // further waiting.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].request->error(), "time out");
    EXPECT_EQ(finished[0].request->faileReason(), LoadFailedReason::Timeout);
    EXPECT_TRUE(finished[0].request->isTimeout());
    EXPECT_EQ(finished[0].request->retryCount(), 5);
    // One more second shows that no seventh send follows the failure.
    Step(60);
    EXPECT_EQ(server.RequestCount("/stall/10"), 6);
}

// A headless run races its virtual clock as fast as the machine allows; while a download runs,
// its frames keep pace with the wall clock, so a server slower than that race, as on a loaded
// machine, still gets the seconds of the queue's time-outs. Both with fast frames and with a busy
// main thread, the slow reply arrives on the first send.
TEST_F(NetLoaderTest, AHeadlessRunGivesASlowServerTheSecondsOfItsTimeOuts) {
    GetRuntime().GetSettings().Set("headless", "true");  // as the program's command line sets it
    // 0 lets the frames run as fast as they can; 20 makes the main thread sleep 20 ms in each
    // frame.
    for (const int busyMs : {0, 20}) {
        Engine::Runtime::HookId busy = GetRuntime().AddFrameHook(Engine::FramePhase::AfterUpdate, [busyMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(busyMs));
        });
        const std::string path = "/slow/2000";
        // Both rounds ask for the same path, and the server keeps counting, so sends are compared
        // with the count at the start of the round.
        const int before = server.RequestCount(path);
        std::vector<Finished> finished;
        loader->Load(Cdn(path), LoadPriority::High, Collect(finished));
        // At most 40 times 30, that is 1200 frames or 20 seconds of game time; the loop ends early
        // once the callback has come.
        for (int chunk = 0; chunk < 40 && finished.empty(); ++chunk) {
            GetRuntime().Run(30);  // past the 5 s idle limit of Normal, were the frames not paced
        }
        // Taken out before the ASSERT, which would leave the test at once, and before the next
        // round adds its own hook.
        GetRuntime().RemoveFrameHook(busy);
        ASSERT_EQ(finished.size(), 1u) << busyMs;
        EXPECT_TRUE(finished[0].request->IsSuccess()) << busyMs << ": " << finished[0].request->error();
        const std::vector<std::uint8_t>& body = finished[0].request->bytes();
        EXPECT_EQ(std::string(body.begin(), body.end()), "slow reply") << busyMs;
        EXPECT_EQ(server.RequestCount(path) - before, 1) << busyMs << ": sent once";
    }
}

TEST_F(NetLoaderTest, TheWebRequestsOwnTimeOutIsATimeOutToo) {
    // Declared before the subscription, whose callback refers to it, so the list is destroyed
    // after it.
    std::vector<NetLoadFailedArgs> failures;
    Subscription failed = NetLoadCallbackDefine::onNetLoadFailed.Subscribe(
        [&](const NetLoadFailedArgs& args) { failures.push_back(args); });
    // No game-time limit; the web request gives up after a second without data.
    auto processor = std::make_shared<NetLoaderProcessor>("Test", loader, NetLoadTimeoutInfo::None());
    Engine::WebRequestTimeouts timeouts;
    // With no game-time limit on the processor, this second without data is the only thing that
    // can end the stalled download.
    timeouts.idleSeconds = 1.0;
    processor->SetWebTimeouts(timeouts);
    auto request = std::make_shared<NetLoadRequest>(Cdn("/stall/1"), LoadPriority::Normal, NetLoadType::Bytes,
                                                    false, true);
    std::vector<Finished> finished;
    // The request is handed straight to a processor and not to the loader's Load, so its listener
    // has to be added by hand, and before the run starts.
    request->AddCallbackListener(Collect(finished), {}, 1);
    processor->RunOnce(request);
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(request->error(), "time out");
    EXPECT_EQ(request->faileReason(), LoadFailedReason::Timeout);
    // A time-out of the web request must look the same to callers as one in game time: the same
    // error text and reason, and both the time-out and the abort mark set.
    EXPECT_TRUE(request->isTimeout());
    EXPECT_TRUE(request->isAbort());
    // The failure is also announced through the general event, once, with the matching type.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].type, NetLoadFailedArgs::FailedType::Timeout);
}

TEST_F(NetLoaderTest, A404IsRememberedAndLaterRequestsFailWithoutSending) {
    std::vector<Finished> finished;
    loader->Load(Cdn("/status/404"), LoadPriority::Normal, Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1; }));
    // Even the first request, which was really sent, ends with this text, so callers need to know
    // only one error for a 404.
    EXPECT_EQ(finished[0].request->error(), "404 before");
    EXPECT_EQ(finished[0].request->faileReason(), LoadFailedReason::A404Before);

    // The other protocol flag and the other priority show that the 404 is remembered by content,
    // for all queues. The server's count stays at 1.
    loader->Load(NetUrl(server.Url("/status/404"), false, false), LoadPriority::Background,
                 Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished[1].request->error(), "404 before");
    EXPECT_EQ(server.RequestCount("/status/404"), 1);

    // A 500 is the counterpart: it fails with the general reason.
    loader->Load(Cdn("/status/500"), LoadPriority::Normal, Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }));
    EXPECT_EQ(finished[2].request->faileReason(), LoadFailedReason::UnknowError);
    EXPECT_EQ(server.RequestCount("/status/500"), 1) << "other failures are not retried";
}

TEST_F(NetLoaderTest, AQueuedRequestIsAbortedWhenEveryCallerLetGo) {
    OccupyNormalRunners();
    std::vector<Finished> finished;
    NetUrl url = Cdn("/text");
    auto request = loader->Load(url, LoadPriority::Normal, Collect(finished), {}, 1);
    loader->Load(url, LoadPriority::Normal, Collect(finished), {}, 2);
    // Two callers hold the request, so the first abort only lowers the count from 2 to 1 and the
    // download stays wanted. The second brings it to 0 and marks it aborted.
    loader->AbortNetLoadRequest(url);
    EXPECT_FALSE(request->isAbort());
    EXPECT_EQ(request->referenceCount(), 1);
    loader->AbortNetLoadRequest(url);
    EXPECT_TRUE(request->isAbort());
    EXPECT_EQ(request->referenceCount(), 0);
    // The aborted request is still in the queue, so a new call for the same content finds it and
    // gets the same object back, with the count at 1 again.
    EXPECT_EQ(loader->Load(url, LoadPriority::Normal, Collect(finished), {}, 3), request);
    EXPECT_FALSE(request->isAbort()) << "a new caller revives it";
    EXPECT_EQ(request->referenceCount(), 1);
    loader->AbortNetLoadRequest(url);

    // Frees the runners, so that the queue moves on and reaches the aborted request.
    server.ReleaseStalls();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "abort by logic");
    // An abort lowers the reference count but does not take the callback off the list: three calls
    // were made, so three callbacks come, though the count is 0.
    EXPECT_EQ(finished.size(), 3u) << "every listed caller hears of the abort";
    EXPECT_EQ(server.RequestCount("/text"), 0);
}

TEST_F(NetLoaderTest, ARunningSharedRequestIsAbortedForAllItsCallers) {
    std::vector<Finished> finished;
    NetUrl url = Cdn("/stall/3");
    for (int id = 1; id <= 3; ++id) {
        loader->Load(url, LoadPriority::Normal, Collect(finished), {}, id);
    }
    // The download must have reached the server first; while it is still queued, one abort would
    // only release one of the three callers.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/stall/3") == 1; }));
    Step();
    // One call is enough here, although three callers share the request. Compare the queued case,
    // where each caller has to let go.
    loader->AbortNetLoadRequest(url);
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 3; }));
    for (const Finished& call : finished) {
        EXPECT_EQ(call.request->error(), "abort by logic");
        EXPECT_EQ(call.request->faileReason(), LoadFailedReason::Abort);
    }
    // Twenty seconds are past the limits of 5 and 10 seconds that set off retries elsewhere, so a
    // retry or a second round of callbacks would show by now.
    Step(20 * 60);
    EXPECT_EQ(server.RequestCount("/stall/3"), 1) << "never retried";
    EXPECT_EQ(finished.size(), 3u);
}

TEST_F(NetLoaderTest, ContentRepliesSendGzipAndDecryptFlaggedBodies) {
    std::vector<Finished> finished;
    Engine::WebForm form;
    form.AddField("app_version", "1.0");
    loader->LoadNetConfigData(Cdn("/echo"), form, std::string("v1"), LoadPriority::Config, {}, true,
                              Collect(finished));
    loader->Load(Cdn("/echo"), LoadPriority::Normal, Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    // The two replies may arrive in either order, so each is judged by the gzip flag of its own
    // request and not by its place in the list.
    for (const Finished& call : finished) {
        auto echo =
            nlohmann::json::parse(std::string(call.request->bytes().begin(), call.request->bytes().end()));
        bool gzip = call.request->UseGZip();
        // The echo route returns what the server received. The configuration call with a form
        // arrives as POST with "gzip" as its User-Agent; the plain load arrives as GET without it.
        EXPECT_EQ(echo["method"], gzip ? "POST" : "GET");
        EXPECT_EQ(echo["headers"].value("User-Agent", "") == "gzip", gzip);
    }

    // The waits count entries from zero, so the list is emptied before each round.
    finished.clear();
    loader->LoadNetConfigData(Cdn("/reply/encrypted"), std::nullopt, std::nullopt, LoadPriority::Config, {},
                              true, Collect(finished));
    loader->LoadNetConfigData(Cdn("/reply/damaged"), std::nullopt, std::nullopt, LoadPriority::Config, {},
                              true, Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 2; }));
    std::vector<std::optional<std::string>> replies;
    for (const Finished& call : finished) {
        // The damaged reply is a success too: the loader only passes on the flag and the bytes,
        // and a failed decryption shows first in DecryptServer, which gives no value.
        ASSERT_TRUE(call.request->IsSuccess());
        EXPECT_TRUE(call.request->IsEncrypt());
        const Bytes& body = call.request->bytes();
        replies.push_back(StringExtension::DecryptServer(std::string(body.begin(), body.end())));
    }
    // Arrival order is open, and an empty optional sorts before any string, so sorting puts the
    // damaged reply first and the decrypted one second.
    std::sort(replies.begin(), replies.end());
    EXPECT_EQ(replies, (std::vector<std::optional<std::string>>{std::nullopt, std::string(kPlainReply)}));

    finished.clear();
    loader->LoadNetConfigData(Cdn("/text"), std::nullopt, std::nullopt, LoadPriority::Config, {}, true,
                              Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return finished.size() == 1; })) << "the runners carry on";
    EXPECT_FALSE(finished[0].request->IsEncrypt());
}

TEST_F(NetLoaderTest, TextHelpersAnswerThroughTheirResultAction) {
    std::vector<std::pair<bool, std::string>> results;
    // Both helpers use the same action, so the results are told apart only by their text.
    auto collect = [&](bool ok, const std::string& text) { results.emplace_back(ok, text); };
    loader->DoLoad_Get(server.Url("/text"), collect);
    loader->DoLoad_Post(server.Url("/echo"),
                        {{"platform", "Linux"},
                         {"app_version", "1.2.3"},
                         {"play_day", "4"},
                         {"birth", "20240102"},
                         {"player_group", "7"},
                         {"skip", std::nullopt},
                         {"offset", "0"}},
                        collect);
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }));
    // Pairs compare the flag first and the text second. With both flags true, the plain text sorts
    // before the echoed JSON; a failed result would move to the front and fail the next check.
    std::sort(results.begin(), results.end());
    EXPECT_TRUE(results[0].first && results[1].first);
    EXPECT_EQ(results[0].second, LocalServer::kText);
    auto echo = nlohmann::json::parse(results[1].second);
    EXPECT_EQ(echo["body"],
              "platform=Linux&app_version=1.2.3&play_day=4&birth=20240102&player_group=7&offset=0")
        << "the fields in the order given, missing ones left out";
    EXPECT_EQ(echo["headers"]["User-Agent"], "gzip");
}

TEST_F(NetLoaderTest, NullUrlsAndMissingConfigurationsQueueNothing) {
    EXPECT_EQ(loader->Load(std::nullopt, LoadPriority::Normal, {}), nullptr);
    // Holds only while no URL source is set, so a test that sets one has to take it away again.
    EXPECT_FALSE(NetUrlDefine::GetJigsaw_JPIC_Url("p1")) << "no source of relative paths";
    NetUrl url("/pics/p1.jpic", true, true);
    // The base and the path are joined with a slash of their own, and the path keeps its leading
    // one, hence the double slash.
    EXPECT_EQ(url.GetCurrentUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "//pics/p1.jpic");
    // A URL that is not relative to the CDN comes back unchanged, and the base setting plays no
    // part.
    EXPECT_EQ(NetUrl("https://h/x", false, false).GetCurrentUrl(), "https://h/x");
}

// A URL table with no entry for "missing" and an entry without paths for "empty".
class UrlTable : public INetAssetUrlSource {
public:
    std::optional<std::string> GetUiImageUrl(const std::string& id) const override { return Find(id); }
    std::optional<std::string> GetThumbnailMediumUrl(const std::string& id) const override {
        return Find(id);
    }
    std::optional<std::string> GetBinUrl(const std::string& id) const override { return Find(id); }

private:
    // Separates the two failures a builder can meet: "missing" has no entry at all, while any
    // other id has an entry whose path is empty.
    static std::optional<std::string> Find(const std::string& id) {
        return id == "missing" ? std::nullopt : std::optional<std::string>("");
    }
};

TEST_F(NetLoaderTest, UrlBuildersWarnWithTheirOwnTexts) {
    auto table = std::make_shared<UrlTable>();
    // The source is shared by all the static builders, so it applies until it is replaced.
    NetUrlDefine::SetAssetUrlSource(table);
    using Builder = std::optional<NetUrl> (*)(const std::string&);
    struct Case {
        Builder build;
        const char* id;
        const char* warning;
    };
    // An unknown id and an empty path have separate texts in most builders, and the texts are
    // compared whole, so a changed character in a message fails the case.
    const Case cases[] = {
        {NetUrlDefine::GetNetImageIconUrl, "empty", "获取UI图标url失败, imageNameID = empty"},
        {NetUrlDefine::GetJigsawPic_NoPaintLow_Url, "missing",
         "获取图片的缩略图url失败, 找不到图片missing的数据"},
        {NetUrlDefine::GetJigsawPic_NoPaintHigh_Url, "empty",
         "获取图片的缩略图url失败, picName = empty, isColorPic = False"},
        {NetUrlDefine::GetJigsawPic_PaintLow_Url, "missing",
         "获取图片的缩略图url失败, 找不到图片missing的数据"},
        {NetUrlDefine::GetJigsaw_JPIC_Url, "missing", "获取.JPIC的url失败, 找不到图片missing的数据"},
        {NetUrlDefine::GetJigsaw_JPIC_Url, "empty", "获取.JPIC的url失败, picName = empty"},
        {NetUrlDefine::GetJigsaw_J_Url, "missing", "获取.J的url失败, 找不到图片missing的数据"},
        {NetUrlDefine::GetJigsaw_J_Url, "empty", "获取.J的url失败, picName = empty"},
    };
    for (const Case& test : cases) {
        // Made anew in each round, so the single entry expected below belongs to this case alone.
        TestSupport::LogCapture log;
        EXPECT_FALSE(test.build(test.id)) << test.warning;
        ASSERT_EQ(log.Entries().size(), 1u) << test.warning;
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].text, test.warning);
    }
    // Removes the table again, as the test for missing configurations relies on there being no
    // source.
    NetUrlDefine::SetAssetUrlSource({});
}

using TestSupport::OnNewAsset;

TEST_F(NetLoaderTest, ATextureDecodedInTheFrameItsDownloadIsAbortedIsDestroyed) {
    // Taken before the download, as the number the store must return to at the end.
    std::size_t assets = GetRuntime().GetService<Engine::AssetStore>().GetCount();
    auto* trigger = Engine::SceneObject::Create("trigger")->AddComponent<OnNewAsset>();
    trigger->baseline = assets;
    NetUrl url = Cdn("/picture.png");
    bool aborted = false;
    // Aborts from inside a stepped frame. The flag is checked later, because the test would prove
    // nothing if this action had never run. It refers to locals of the test and must not be called
    // after it.
    trigger->action = [&] {
        loader->AbortNetLoadRequest(url);
        aborted = true;
    };
    std::vector<Finished> finished;
    loader->LoadTexture(url, LoadPriority::Normal, false, Collect(finished));
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_TRUE(aborted);
    // The server sent a whole picture, but the caller still has to see the abort and not a
    // success.
    EXPECT_EQ(finished[0].request->error(), NetUrlDefine::AbortStr);
    // Gives the destruction two frames to take effect; a texture left over would keep the count
    // above its starting value.
    Step(2);
    EXPECT_EQ(GetRuntime().GetService<Engine::AssetStore>().GetCount(), assets);
}

}  // namespace
