/*
 * Runs WebRequestManager against a local HTTP server and checks how often it asks, what it logs
 * and what its callback gets. Tests that send a request pass Collect(), which appends the outcome
 * and the game time to completions and times. Where a network answer is due, the engine is stepped
 * until completions fills, and the results are then compared with the request counts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/loading/WebRequestManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"
#include "tests/support/LogCapture.h"

namespace {

using TestSupport::LocalServer;
using Trell::WebRequestManager;

struct Completion {
    std::optional<std::string> text;
    bool success;
};

class WebRequestManagerTest : public TestSupport::EngineFixture {
protected:
    WebRequestManagerTest() : server(Routes()) {}

    LocalServer::Options Routes() {
        LocalServer::Options options;
        options.routes = [this](httplib::Server& http) {
            http.Get("/second-time", [this](const httplib::Request&, httplib::Response& response) {
                // The first request raises calls from 0 to 1 and gets a 503; later ones get the
                // normal success status. The body is "ready" both times, so only the status tells
                // them apart.
                if (++calls == 1) {
                    response.status = 503;
                }
                response.set_content("ready", "text/plain");
            });
        };
        return options;
    }
    WebRequestManager::CompleteAction Collect() {
        return [this](const std::optional<std::string>& text, bool success) {
            completions.push_back({text, success});
            times.push_back(Engine::Time::GetTime());
        };
    }
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, true); }
    int Count(const TestSupport::LogCapture& log, const std::string& text) {
        int count = 0;
        for (const auto& entry : log.Entries()) {
            count += entry.level == Engine::LogLevel::Error && entry.text.find(text) != std::string::npos;
        }
        return count;
    }

    // Atomic because the server's handler threads raise it while the test thread reads it.
    // Declared before server so that it is built first and outlives the handlers.
    std::atomic<int> calls{0};
    LocalServer server;
    std::vector<Completion> completions;
    std::vector<float> times;
};

TEST_F(WebRequestManagerTest, TheInstanceIsOneObjectOfItsOwn) {
    WebRequestManager* manager = WebRequestManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(WebRequestManager::Instance(), manager);
    EXPECT_EQ(manager->GetSceneObject()->GetName(), "WebRequestManager");
}

TEST_F(WebRequestManagerTest, ANotFoundUrlIsAskedMaxRetriesTimesThenFails) {
    TestSupport::LogCapture log;
    WebRequestManager::Instance()->SendRequest(server.Url("/status/404"), 3, Collect());
    ASSERT_TRUE(StepUntil([&] { return !completions.empty(); }));
    // Stepping on after the first callback gives a second one, or a fourth request, the chance to
    // show up in the counts below.
    Step(200);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].success);
    EXPECT_FALSE(completions[0].text);
    EXPECT_EQ(server.RequestCount("/status/404"), 3);
    EXPECT_EQ(Count(log, "Web request failed. Retrying..."), 3);
    EXPECT_EQ(Count(log, "Max retries exceeded."), 1);
    // Three failures at 2 s make 6 s, so the last failure waits too; waits only between attempts
    // would give 4 s.
    EXPECT_GE(times[0], 6.0f) << "each failure waits 2 s of game time";
}

TEST_F(WebRequestManagerTest, ASuccessOnTheSecondAttemptIsReportedOnce) {
    WebRequestManager::Instance()->SendRequest(server.Url("/second-time"), 3, Collect());
    ASSERT_TRUE(StepUntil([&] { return !completions.empty(); }));
    Step(200);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].success);
    EXPECT_EQ(completions[0].text, "ready");
    EXPECT_EQ(calls.load(), 2);
}

TEST_F(WebRequestManagerTest, NoAttemptsMeansAnImmediateFailure) {
    TestSupport::LogCapture log;
    WebRequestManager::Instance()->SendRequest(server.Url("/text"), 0, Collect());
    // No step comes before this check, so the callback has to run inside SendRequest.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_FALSE(completions[0].success);
    EXPECT_EQ(Count(log, "Max retries exceeded."), 1);
    EXPECT_EQ(server.TotalRequests(), 0);
}

}  // namespace
