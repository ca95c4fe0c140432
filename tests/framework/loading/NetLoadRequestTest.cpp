/*
 * Exercises a single download request without a loader: the tests themselves call OnStart(),
 * OnTick() and OnFinish() in the loader's place. They cover the list of listeners, the reference
 * count behind Abort() and Restore(), the two time limits, and the mapping from the final error
 * text to a failure reason. Time limits are checked inside OnTick() against game time, so frames
 * must be stepped between ticks for them to expire.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/loading/NetLoadRequest.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace KavoFramWork;

class NetLoadRequestTest : public TestSupport::EngineFixture {
protected:
    std::shared_ptr<NetLoadRequest> Make(NetLoadTimeoutInfo timeout = NetLoadTimeoutInfo::None()) {
        return std::make_shared<NetLoadRequest>(NetUrl("/a.png", true, true), LoadPriority::Normal,
                                                NetLoadType::Bytes, true, true, timeout);
    }
    // Counts on 60 frames per game second, so half a second is 30 steps. A fraction of a frame is
    // cut off.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }
};

// A named object with methods is used since delegates bound to the same object and method compare
// equal, which the duplicate check relies on. It must outlive the requests that call it.
struct Listener {
    std::vector<std::pair<int, int>> calls;  // (index, id)
    std::vector<float> progress;
    void OnFinish(const std::shared_ptr<NetLoadRequest>&, const int& index, const int& id) {
        calls.emplace_back(index, id);
    }
    void OnProgress(const float& value) { progress.push_back(value); }
};

TEST_F(NetLoadRequestTest, EachCallerTripleIsListedOnceAndCalledWithItsIndexAndId) {
    auto request = Make();
    Listener listener;
    auto finish = NetLoadRequest::FinishCallbackDelegate::Bind(&listener, &Listener::OnFinish);
    auto progress = NetLoadRequest::ProgressCallback::Bind(&listener, &Listener::OnProgress);
    request->AddCallbackListener(finish, progress, 7);
    // This delegate is built anew but equals the first one, and the progress callback and id match
    // too, so nothing is added. Id 8 makes the next entry a different one, and an entry with both
    // callbacks empty is not listed, which leaves two.
    request->AddCallbackListener(NetLoadRequest::FinishCallbackDelegate::Bind(&listener, &Listener::OnFinish),
                                 progress, 7);
    request->AddCallbackListener(finish, progress, 8);
    request->AddCallbackListener({}, {}, 9);
    EXPECT_EQ(request->CallbackCount(), 2u);

    request->OnStart();
    request->OnTick(1.0f, NetLoadTimeoutInfo::None());
    NetLoadRequest::Results results;
    results.bytes = {1, 2};
    request->OnFinish(std::move(results), "");
    // The index is the listener's position in the list, and the id is the number given when it was
    // added.
    EXPECT_EQ(listener.calls, (std::vector<std::pair<int, int>>{{0, 7}, {1, 8}}));
    EXPECT_EQ(listener.progress, (std::vector<float>{1.0f, 1.0f})) << "1 is not reported again at the end";
    EXPECT_TRUE(request->IsSuccess());
}

TEST_F(NetLoadRequestTest, AbortTakesEffectWhenTheLastReferenceGoes) {
    auto request = Make();
    // A new request starts with one reference, so this makes two. The first Abort() leaves one and
    // has no effect yet, the second reaches 0 and sets the flag, and the third does not push the
    // count below 0.
    request->IncreaseReferenceCount();
    request->Abort();
    EXPECT_FALSE(request->isAbort());
    request->Abort();
    request->Abort();
    EXPECT_TRUE(request->isAbort());
    EXPECT_EQ(request->referenceCount(), 0);
    request->Restore();
    EXPECT_FALSE(request->isAbort());
    EXPECT_EQ(request->referenceCount(), 1);
}

TEST_F(NetLoadRequestTest, TimeOutsCountScaledGameSeconds) {
    struct Case {
        NetLoadTimeoutInfo timeout;
        bool progressing;
        float seconds;
        bool timedOut;
    };
    // The first number limits the time since the start, the second the time since progress last
    // changed. Steady progress therefore holds off the second limit for 20 seconds but not the
    // first at 10.5. Both -1 and 0 switch a limit off.
    Case cases[] = {
        {{10, -1}, true, 9.5f, false},
        {{10, -1}, true, 10.5f, true},
        {{-1, 7}, true, 20.0f, false},
        {{-1, 7}, false, 6.5f, false},
        {{-1, 7}, false, 7.5f, true},
        {{0, 0}, false, 30.0f, false},
        {NetLoadTimeoutInfo::None(), false, 30.0f, false},
    };
    for (const Case& test : cases) {
        auto request = Make(test.timeout);
        request->OnStart();
        float progress = 0.0f;
        // Runs in half-second slices, so 10.5 seconds are 21 ticks. The progress step is small
        // enough that even 40 ticks reach only about 0.04, well short of a finished download.
        for (float t = 0.0f; t < test.seconds; t += 0.5f) {
            StepSeconds(0.5f);
            progress += test.progressing ? 0.001f : 0.0f;
            request->OnTick(progress, test.timeout);
        }
        EXPECT_EQ(request->isTimeout(), test.timedOut)
            << test.timeout.timeout_FromStartTime << "/" << test.timeout.timeout_FromLastReceiveTime
            << " after " << test.seconds;
        // A timeout sets the abort flag as well, although nobody called Abort().
        EXPECT_EQ(request->isAbort(), test.timedOut);
    }
}

TEST_F(NetLoadRequestTest, ReasonsFollowTheFinalText) {
    struct Case {
        std::string text;
        LoadFailedReason reason;
    };
    // The reason is derived from the text alone. An empty text means success, and one that matches
    // no known text, such as the HTTP status line, becomes UnknowError.
    for (const Case& test :
         {Case{"", LoadFailedReason::Noerror}, Case{"abort by logic", LoadFailedReason::Abort},
          Case{"abort by editor", LoadFailedReason::Abort}, Case{"404 before", LoadFailedReason::A404Before},
          Case{"time out", LoadFailedReason::Timeout},
          Case{"no internet connection", LoadFailedReason::NoNet},
          Case{"HTTP/1.1 500 Internal Server Error", LoadFailedReason::UnknowError}}) {
        auto request = Make();
        request->OnFinish({}, test.text);
        EXPECT_EQ(request->faileReason(), test.reason) << test.text;
        EXPECT_EQ(request->IsSuccess(), test.text.empty()) << test.text;
    }
}

TEST_F(NetLoadRequestTest, AFailingCallbackDoesNotStopTheOthers) {
    auto request = Make();
    int calls = 0;
    // Throws an int, which a handler for std::exception alone would let through. OnFinish() has to
    // contain it and go on to the second listener.
    request->AddCallbackListener(NetLoadRequest::FinishCallbackDelegate::From(
                                     [](const std::shared_ptr<NetLoadRequest>&, int, int) { throw 1; }),
                                 {}, 1);
    request->AddCallbackListener(NetLoadRequest::FinishCallbackDelegate::From(
                                     [&](const std::shared_ptr<NetLoadRequest>&, int, int) { ++calls; }),
                                 {}, 2);
    request->OnFinish({}, "time out");
    EXPECT_EQ(calls, 1);
}

}  // namespace
