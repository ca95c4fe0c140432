/*
 * Sends requests through the HTTP wrapper to a local server and checks how often each one is sent
 * and what the caller is told. The server counts the requests per path, while Collect() gathers
 * the results, so retries and duplicate reports show up separately. After a result arrives,
 * several tests step 30 more frames to catch a late second report or another send. Timeouts are
 * read back from the caller's own RequestInfo, which the wrapper changes between attempts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "framework/loading/HttpClientWrapper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace KavoFramWork;
using TestSupport::LocalServer;

// A port on 127.0.0.1 whose accept queue is full, so that new connections never complete.
class FullBacklog {
public:
    // Port 0 lets the system pick a free port, which getsockname() then reads back. The listener
    // never calls accept(), so the client sockets made here use up its queue and a later
    // connection is left hanging.
    FullBacklog() {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(m_Listener, 0);
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        for (int& client : m_Clients) {
            client = socket(AF_INET, SOCK_STREAM, 0);
            // Without non-blocking mode, connect() would itself hang here as soon as the queue is
            // full.
            fcntl(client, F_SETFL, O_NONBLOCK);
            connect(client, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~FullBacklog() {
        for (int client : m_Clients) {
            close(client);
        }
        close(m_Listener);
    }
    int Port() const { return m_Port; }

private:
    int m_Listener = -1;
    int m_Port = 0;
    int m_Clients[4] = {-1, -1, -1, -1};
};

class HttpClientWrapperTest : public TestSupport::EngineFixture {
protected:
    // Routes() runs before the server member exists. That works because its handlers reach the
    // server through this only when a request comes in.
    HttpClientWrapperTest() : server(Routes()) {}

    LocalServer::Options Routes() {
        LocalServer::Options options;
        // Holds the first two replies until the server stops, so those attempts can only time out;
        // answers at once after.
        options.routes = [this](httplib::Server& http) {
            http.Get("/late-twice", [this](const httplib::Request&, httplib::Response& response) {
                // The increment and the test are one atomic step, so each call gets its own
                // number: calls 1 and 2 are held, call 3 is answered.
                if (++lateCalls <= 2) {
                    server.WaitForRelease();
                }
                response.set_content("on time", "text/plain");
            });
        };
        return options;
    }
    std::shared_ptr<RequestInfo> Info(const std::string& path) {
        auto info = std::make_shared<RequestInfo>();
        info->Uri = server.Url(path);
        return info;
    }
    HttpClientWrapper::FinishAction Collect() {
        return [this](const std::shared_ptr<NetResult>& result) { results.push_back(result); };
    }
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, true); }

    // Atomic because handlers count on the server's threads while the test reads it. It is
    // declared before the server so that it is ready before the first handler runs and outlives
    // the last.
    std::atomic<int> lateCalls{0};
    LocalServer server;
    std::vector<std::shared_ptr<NetResult>> results;
};

TEST_F(HttpClientWrapperTest, ASuccessIsReportedOnceAndAbortAfterItDoesNothing) {
    auto abort = HttpClientWrapper::Request(Info("/text"), Collect());
    ASSERT_TRUE(abort);
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    ASSERT_TRUE(results[0]);
    EXPECT_TRUE(results[0]->Flag);
    EXPECT_EQ(results[0]->TextData, LocalServer::kText);
    EXPECT_EQ(results[0]->RawData, ToBytes(LocalServer::kText));
    // The request is already finished, so this must neither add a second result nor cause another
    // send.
    abort(RequestAction::Abort);
    Step(30);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(server.RequestCount("/text"), 1);
}

TEST_F(HttpClientWrapperTest, AServerErrorIsSentSixTimesThenReportedAsFailed) {
    HttpClientWrapper::Request(Info("/status/500"), Collect());
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    Step(30);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]->Flag);
    // The first send and five repeats. The failures in between are not reported; the caller gets a
    // single result at the end.
    EXPECT_EQ(server.RequestCount("/status/500"), 6);
}

TEST_F(HttpClientWrapperTest, ATimedOutAttemptIsSentAgainWithALongerTimeout) {
    auto info = Info("/late-twice");
    info->TimeOut = 1;
    HttpClientWrapper::Request(info, Collect());
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_TRUE(results[0]->Flag);
    EXPECT_EQ(results[0]->TextData, "on time");
    EXPECT_EQ(lateCalls.load(), 3);
    // Two attempts timed out, and the limit rose from 1 to 3 in the caller's object. The connect
    // limit is left alone, because the connections themselves succeeded.
    EXPECT_EQ(info->TimeOut, 3);
    EXPECT_EQ(info->ConnectTimeOut, 5);
}

TEST_F(HttpClientWrapperTest, AConnectTimeoutRaisesOnlyTheConnectTimeout) {
    FullBacklog backlog;
    auto info = std::make_shared<RequestInfo>();
    info->Uri = "http://127.0.0.1:" + std::to_string(backlog.Port()) + "/never";
    info->ConnectTimeOut = 1;
    // The long overall limit keeps it from expiring before the connect limit of 1 second, so that
    // the failure is clearly a connect timeout. Only the connect limit is raised, from 1 to 2.
    info->TimeOut = 20;
    info->Retry = 1;
    HttpClientWrapper::Request(info, Collect());
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_FALSE(results[0]->Flag);
    EXPECT_EQ(info->ConnectTimeOut, 2);
    EXPECT_EQ(info->TimeOut, 20);
}

TEST_F(HttpClientWrapperTest, AnAbortedRequestIsReportedOnceAndNeverSentAgain) {
    auto abort = HttpClientWrapper::Request(Info("/stall/100"), Collect());
    // Waiting for the server to count the request makes sure that the abort hits one already under
    // way, not one still unsent.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/stall/100") == 1; }));
    abort(RequestAction::Abort);
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    Step(30);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]->Flag);
    EXPECT_EQ(server.RequestCount("/stall/100"), 1);
}

TEST_F(HttpClientWrapperTest, APostSendsItsFormFieldsUrlencoded) {
    auto info = Info("/echo");
    info->NetType = NetType::POST;
    info->Form = {{"method", "login"}, {"gems", "12"}};
    HttpClientWrapper::Request(info, Collect());
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    ASSERT_TRUE(results[0]->Flag);
    auto echo = nlohmann::json::parse(results[0]->TextData);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["params"]["gems"], "12");
    EXPECT_EQ(echo["params"]["method"], "login");
    EXPECT_EQ(echo["headers"]["Content-Type"], "application/x-www-form-urlencoded");
}

// Both callbacks run inside Request() itself, as no frame is stepped before the results are
// checked. The result is a null pointer here, so a callback must test it before reading Flag, and
// the returned abort action is empty and must not be called.
TEST_F(HttpClientWrapperTest, AMissingRequestOrUriIsAnsweredWithNullAndNothingSent) {
    auto empty = std::make_shared<RequestInfo>();
    EXPECT_FALSE(HttpClientWrapper::Request(nullptr, Collect()));
    EXPECT_FALSE(HttpClientWrapper::Request(empty, Collect()));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0], nullptr);
    EXPECT_EQ(results[1], nullptr);
    EXPECT_EQ(server.TotalRequests(), 0);
}

}  // namespace
