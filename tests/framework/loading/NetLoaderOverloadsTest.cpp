/*
 * Checks two parts of the loader: which type, flags and time-out each queueing method puts on the
 * request it returns, and when a fake delay ends. The first test is a table whose rows each queue
 * one download; the loop reads the returned request at once, without stepping a frame. The second
 * test drives a wait by hand, frame by frame, and then lets a routine await another one on the
 * same request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/core/kernel/RoutineController.h"
#include "framework/loading/NetLoadFakeDelayWait.h"
#include "framework/loading/NetLoader.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

// The wait is taken by value, so the coroutine owns its share while it is suspended. The flag is a
// reference, so the caller's variable must live until the routine has ended.
Engine::Routine AwaitFakeDelay(std::shared_ptr<NetLoadFakeDelayWait> wait, bool& ended) {
    co_await NetLoadFakeDelayWait::AsWait(std::move(wait));
    ended = true;
}

class NetLoaderOverloadsTest : public TestSupport::EngineFixture {
protected:
    NetLoader* loader = NetLoader::Instance();
};

TEST_F(NetLoaderOverloadsTest, EveryQueueingFormSetsItsRequestFlags) {
    using Make = std::function<std::shared_ptr<NetLoadRequest>(const NetUrl&)>;
    struct Case {
        const char* name;
        Make make;
        NetLoadType type;
        bool retry;
        bool abortable;
        bool gzip;
        bool nonReadable;
        NetLoadTimeoutInfo timeout;
    };
    const NetLoadTimeoutInfo none = NetLoadTimeoutInfo::None();
    const NetLoadTimeoutInfo own = NetLoadTimeoutInfo::FromStartTime(4);
    const LoadPriority normal = LoadPriority::Normal;
    // Each row holds the call and the values expected of its request. The Delete row passes false,
    // false, true and expects no retry, no abort and a non-readable texture; the String row uses
    // the overload with a leading true, which is the gzip flag.
    const Case cases[] = {
        {"LoadWithoutRetry", [&](const NetUrl& u) { return loader->LoadWithoutRetry(u, normal, {}); },
         NetLoadType::Bytes, false, true, false, false, none},
        {"LoadTexture", [&](const NetUrl& u) { return loader->LoadTexture(u, normal, false, {}); },
         NetLoadType::Texture, true, true, false, true, none},
        {"LoadTexture bundle readable",
         [&](const NetUrl& u) { return loader->LoadTexture(u, normal, true, false, {}); },
         NetLoadType::TextureBundle, true, true, false, false, none},
        {"LoadAssetbundle", [&](const NetUrl& u) { return loader->LoadAssetbundle(u, normal, true, {}); },
         NetLoadType::Assetbundle_encoded, true, true, false, false, none},
        {"LoadNetConfigData",
         [&](const NetUrl& u) { return loader->LoadNetConfigData(u, LoadPriority::Config, own, false, {}); },
         NetLoadType::Bytes, false, true, true, false, own},
        {"DoLoad",
         [&](const NetUrl& u) {
             return loader->DoLoad(u, normal, own, NetLoadType::Delete, false, false, true, {});
         },
         NetLoadType::Delete, false, false, false, true, own},
        {"DoLoad gzip",
         [&](const NetUrl& u) {
             return loader->DoLoad(u, true, normal, none, NetLoadType::String, true, true, false, {});
         },
         NetLoadType::String, true, true, true, false, none},
    };
    for (const Case& c : cases) {
        // The row's name is part of the address, so no row is handed a request that an earlier row
        // queued for the same content.
        NetUrl url(std::string("http://127.0.0.1:1/") + c.name, false, true);
        std::shared_ptr<NetLoadRequest> request = c.make(url);
        // Must be an ASSERT, as the lines below dereference the request.
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->loadType(), c.type) << c.name;
        EXPECT_EQ(request->canRetry(), c.retry) << c.name;
        EXPECT_EQ(request->canAbort(), c.abortable) << c.name;
        EXPECT_EQ(request->UseGZip(), c.gzip) << c.name;
        EXPECT_EQ(request->markTextureNonReadable(), c.nonReadable) << c.name;
        EXPECT_TRUE(request->timeoutInfo().IsEqual(c.timeout)) << c.name;
        EXPECT_FALSE(request->FormParam()) << c.name;
        EXPECT_FALSE(request->VerifyId()) << c.name;
        loader->AbortNetLoadRequest(url);
    }
    // Without a URL there is nothing to queue, and the caller gets a null request.
    EXPECT_EQ(loader->LoadTexture(std::nullopt, LoadPriority::Normal, false, {}), nullptr);
}

TEST_F(NetLoaderOverloadsTest, AFakeDelayEndsAfterItsSecondsOrAtTheRequestsTimeout) {
    NetUrl url("http://127.0.0.1:1/fake", false, true);
    auto request =
        std::make_shared<NetLoadRequest>(url, LoadPriority::Normal, NetLoadType::Bytes, true, true);
    // This request never passes through the loader, so the test starts it itself before any wait
    // uses it.
    request->OnStart();
    auto wait = std::make_shared<NetLoadFakeDelayWait>(request, 1.0f, NetLoadTimeoutInfo::FromStartTime(5));
    EXPECT_EQ(wait->Current(), nullptr);
    int frames = 0;
    while (wait->MoveNext()) {
        Step();
        ++frames;
    }
    // A delay of 1 second at 60 frames a second is about 60 steps; the limit of 5 seconds is not
    // reached, so the request stays unaborted.
    EXPECT_NEAR(frames, 60, 2);
    EXPECT_FALSE(request->isAbort());

    // Here the limit of 2 seconds is shorter than the delay of 10, so the limit has to end the
    // wait.
    auto slow = std::make_shared<NetLoadFakeDelayWait>(request, 10.0f, NetLoadTimeoutInfo::FromStartTime(2));
    bool ended = false;
    RoutineController::DoRoutine(AwaitFakeDelay(slow, ended));
    // 240 frames are 4 seconds: past the limit of 2 and well short of the delay of 10, so only the
    // time-out can have set the flag.
    Step(60 * 4);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(request->isAbort());
    EXPECT_TRUE(request->isTimeout()) << "the request's time-out kept ticking during the wait";
}

}  // namespace
