/*
 * Runs WebRequest against a LocalServer on the same machine and checks replies, errors, time
 * limits, callbacks, certificates and file URLs. A test builds a request, sets headers, limits or
 * callbacks, and then sends it; the fixture steps engine frames in real time until the request
 * reports that it is done. The server's /echo route sends back as JSON what it received, so a test
 * can compare what it set with what arrived. Tests that use the /stall route call ReleaseStalls at
 * their end, once their requests have ended.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestDriver.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace Engine;
using TestSupport::LocalServer;
using Clock = std::chrono::steady_clock;

// The order is connect, idle, total, all in seconds. The tests pass 0.0 for a limit that must not
// end the request: the steady drip below has a total of 0.0 and still succeeds.
WebRequestTimeouts Timeouts(double connectSeconds, double idleSeconds, double totalSeconds) {
    WebRequestTimeouts timeouts;
    timeouts.connectSeconds = connectSeconds;
    timeouts.idleSeconds = idleSeconds;
    timeouts.totalSeconds = totalSeconds;
    return timeouts;
}

// A socket on 127.0.0.1 that listens but never answers: connections open, handshakes stall.
class SilentListener {
public:
    SilentListener() : m_Socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at 0 by the empty initialiser, so the system picks a free one and
        // getsockname reads it back. The port is in network byte order, hence the ntohs.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        // After listen the kernel completes TCP connections into the backlog by itself, so a
        // client connects though accept is never called. If a step fails, m_Port stays 0, which
        // the test using this class checks first.
        if (::bind(m_Socket, raw, length) == 0 && ::listen(m_Socket, 8) == 0 &&
            ::getsockname(m_Socket, raw, &length) == 0) {
            m_Port = ntohs(address.sin_port);
        }
    }
    ~SilentListener() { ::close(m_Socket); }
    int Port() const { return m_Port; }

private:
    int m_Socket;
    int m_Port = 0;
};

class WebRequestTest : public TestSupport::EngineFixture {
protected:
    // Steps frames until the condition holds; the bound is real time, as the network is real.
    bool StepUntil(const std::function<bool()>& condition) { return StepUntilInRealTime(condition, true); }
    // False means that the time bound ran out before the request ended.
    bool StepUntilDone(const WebRequest& request) {
        return StepUntil([&request] { return request.IsDone(); });
    }
    // Sends the request and steps frames until it has ended, in success or failure; the caller
    // checks which. It uses EXPECT because gtest's ASSERT macros return without a value and so
    // can't be used in a function that returns one. The request must not have been sent before, as
    // a second Send gives false.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(request->Send());
        EXPECT_TRUE(StepUntilDone(*request)) << request->GetUrl();
        return request;
    }
    // Parsing throws if the body isn't JSON, so this suits replies of the /echo route only.
    static nlohmann::json Echo(const WebRequest& request) { return nlohmann::json::parse(request.GetText()); }

    // gtest builds a new fixture for each test, so each test has its own server object.
    LocalServer server;
};

TEST_F(WebRequestTest, EachVerbReachesTheServerWithItsBody) {
    WebForm form;
    form.AddField("name", "a b&c=d");
    form.AddField("word", "\xC3\xBC");
    std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 'x'};
    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string method;
        std::string body;
    };
    // In the form body a space becomes + and reserved characters become percent codes: "a b&c=d"
    // is sent as a+b%26c%3Dd. The two UTF-8 bytes of the second word, C3 and BC, become %C3%BC.
    std::vector<Case> cases{
        {WebRequest::Get(server.Url("/echo")), "GET", ""},
        {WebRequest::PostForm(server.Url("/echo"), form), "POST", "name=a+b%26c%3Dd&word=%C3%BC"},
        {WebRequest::Put(server.Url("/echo"), bytes), "PUT", ""},
        {WebRequest::Delete(server.Url("/echo")), "DELETE", ""},
    };
    for (Case& test : cases) {
        Run(test.request);
        ASSERT_TRUE(test.request->IsSuccess()) << test.method << ": " << test.request->GetError();
        nlohmann::json echo = Echo(*test.request);
        EXPECT_EQ(echo["method"], test.method);
        // The PUT body is binary, so it is compared as hex further down instead of as text.
        if (test.method != "PUT") {
            EXPECT_EQ(echo["body"], test.body) << test.method;
        }
        EXPECT_EQ(test.request->GetResponseCode(), 200);
    }
    // The indexes follow the order of the list above: 1 is the form post and 2 is the PUT.
    nlohmann::json post = Echo(*cases[1].request);
    EXPECT_EQ(post["headers"]["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(post["params"]["name"], "a b&c=d");
    EXPECT_EQ(post["params"]["word"], "\xC3\xBC");
    nlohmann::json put = Echo(*cases[2].request);
    // The bytes 0, 1, 2, 255, 0, 'x' read as 00 01 02 ff 00 78. The zero in the middle shows that
    // the body is sent by its length and not up to the first zero byte.
    EXPECT_EQ(put["bodyHex"], "000102ff0078");
    EXPECT_EQ(put["headers"]["Content-Type"], "application/octet-stream");
}

TEST_F(WebRequestTest, HeadersTravelBothWays) {
    auto request = WebRequest::Put(server.Url("/echo"), {'{', '}'});
    EXPECT_TRUE(request->SetRequestHeader("X-Token", "first"));
    EXPECT_TRUE(request->SetRequestHeader("x-token", "second"));  // same name: replaces
    EXPECT_TRUE(request->SetRequestHeader("User-Agent", "gzip"));
    EXPECT_TRUE(request->SetRequestHeader("Content-Type", "application/json"));
    // A line break ends a header line in HTTP, so a value that holds one is refused. The refusal
    // leaves the request usable: it is still sent below, without X-Bad.
    for (const char* bad : {"a\r\nX-Injected: 1", "line\nbreak"}) {
        EXPECT_FALSE(request->SetRequestHeader("X-Bad", bad));
    }
    EXPECT_FALSE(request->SetRequestHeader("Bad Name", "v"));
    EXPECT_FALSE(request->SetRequestHeader("", "v"));
    Run(request);
    // The headers are fixed once the request was sent.
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "v"));

    nlohmann::json sent = Echo(*request)["headers"];
    // JSON keys are matched with their exact case, so this also checks that the spelling of the
    // later call is the one sent.
    EXPECT_EQ(sent["x-token"], "second");
    EXPECT_EQ(sent["User-Agent"], "gzip");
    EXPECT_EQ(sent["Content-Type"], "application/json");
    EXPECT_FALSE(sent.contains("X-Bad"));
    EXPECT_FALSE(sent.contains("X-Injected"));
    // Reply headers are found whatever the case of the name, and a missing one gives an empty
    // optional.
    EXPECT_EQ(request->GetResponseHeader("x-echo"), "yes");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "application/json");
    EXPECT_FALSE(request->GetResponseHeader("X-Missing").has_value());
}

TEST_F(WebRequestTest, LargeBodyArrivesWholeWithGrowingProgress) {
    auto request = WebRequest::Get(server.Url("/drip/16/20"));
    ASSERT_TRUE(request->Send());
    std::vector<float> seen;
    // Takes one progress sample per round. Once progress is above 0 the condition stays true, so
    // the Step at the end of the body is what puts a frame between two samples. If the time bound
    // runs out, StepUntil gives false, the loop ends and the success check below fails.
    while (!request->IsDone() &&
           StepUntil([&] { return request->IsDone() || request->GetProgress() > 0.0f; })) {
        seen.push_back(request->GetProgress());
        Step();
    }
    ASSERT_TRUE(request->IsSuccess()) << request->GetError();
    EXPECT_EQ(request->GetProgress(), 1.0f);
    // Equal neighbours count as sorted, so frames in which no data came are fine.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.0f && p < 1.0f; }));

    auto large = Run(WebRequest::Get(server.Url("/bytes/3000000")));
    ASSERT_EQ(large->GetBytes().size(), 3000000u);
    EXPECT_EQ(large->GetDownloadedBytes(), 3000000u);
    // Checks every 4999th byte, 601 of them, the last at index 2999400. As 4999 is odd, the
    // samples fall at changing offsets within power-of-two blocks, so a lost or swapped block
    // would show.
    for (std::size_t i = 0; i < large->GetBytes().size(); i += 4999) {
        ASSERT_EQ(large->GetBytes()[i], LocalServer::PatternByte(i)) << i;
    }
}

// A reply with an error status is a failure of kind Http, yet its code and body stay readable. The
// error text is the status line, not the body.
TEST_F(WebRequestTest, HttpErrorsGiveTheStatusLineAndKeepTheBody) {
    struct Case {
        int code;
        std::string text;
    };
    for (const Case& test :
         {Case{404, "HTTP/1.1 404 Not Found"}, Case{500, "HTTP/1.1 500 Internal Server Error"},
          Case{403, "HTTP/1.1 403 Forbidden"}}) {
        auto request = Run(WebRequest::Get(server.Url("/status/" + std::to_string(test.code))));
        EXPECT_FALSE(request->IsSuccess());
        EXPECT_EQ(request->GetErrorKind(), WebRequestError::Http);
        EXPECT_EQ(request->GetError(), test.text);
        EXPECT_EQ(request->GetResponseCode(), test.code);
        EXPECT_EQ(request->GetText(), "status " + std::to_string(test.code));
    }
    // 204 has no body but is still a success.
    auto noContent = Run(WebRequest::Get(server.Url("/status/204")));
    EXPECT_TRUE(noContent->IsSuccess());
    EXPECT_EQ(noContent->GetResponseCode(), 204);
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    auto request = Run(WebRequest::Get(server.Url("/redirect/3")));
    ASSERT_TRUE(request->IsSuccess()) << request->GetError();
    EXPECT_EQ(request->GetText(), LocalServer::kText);
    EXPECT_EQ(request->GetResponseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    EXPECT_FALSE(request->GetResponseHeader("Location").has_value());  // the last reply's headers only
    EXPECT_EQ(server.RequestCount("/text"), 1);

    // Built from the constant, so the chain stays longer than the limit if the limit changes.
    auto endless =
        Run(WebRequest::Get(server.Url("/redirect/" + std::to_string(WebRequest::kMaxRedirects + 2))));
    EXPECT_EQ(endless->GetErrorKind(), WebRequestError::TooManyRedirects);
    EXPECT_EQ(endless->GetError(), "Redirect limit exceeded");
}

// Abort sets the final state within the call, while the callbacks wait for the next frame. Code
// that calls Abort therefore never runs its own callbacks in the middle of that call.
TEST_F(WebRequestTest, AbortEndsARunningRequestAtOnceAndCallsBackNextFrame) {
    auto request = WebRequest::Get(server.Url("/stall/1000"));
    int calls = 0;
    request->OnComplete([&](WebRequest& done) {
        ++calls;
        EXPECT_EQ(done.GetError(), "Request aborted");
    });
    ASSERT_TRUE(request->Send());
    // Waits until the 1000 bytes have arrived, so the abort hits a request that is in the middle
    // of its body.
    ASSERT_TRUE(StepUntil([&] { return request->GetDownloadedBytes() == 1000; }));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetErrorKind(), WebRequestError::Aborted);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    request->Abort();  // already ended: nothing more
    Step();
    EXPECT_EQ(calls, 1);
    // The driver must have let go of the request too, or it would go on counting it as running.
    EXPECT_EQ(GetRuntime().GetService<WebRequestDriver>().GetRunningCount(), 0u);
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, DroppingARunningRequestAbortsItWithoutCallbacks) {
    int calls = 0;
    {
        // This is the only owner of the request in the test, and the lambdas don't copy it.
        // Leaving the block must end it, which works only if the driver doesn't keep it alive.
        auto request = WebRequest::Get(server.Url("/stall/10"));
        request->OnComplete([&](WebRequest&) { ++calls; });
        ASSERT_TRUE(request->Send());
        ASSERT_TRUE(StepUntil([&] { return request->GetDownloadedBytes() > 0; }));
    }
    EXPECT_EQ(GetRuntime().GetService<WebRequestDriver>().GetRunningCount(), 0u);
    // Gives a callback that was queued by mistake some frames in which to show up.
    Step(3);
    EXPECT_EQ(calls, 0);
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, ConnectIdleAndTotalTimeOutsEndWithTimeOut) {
    SilentListener silent;
    ASSERT_GT(silent.Port(), 0);
    struct Case {
        std::string url;
        WebRequestTimeouts timeouts;
        double atLeastSeconds;
    };
    // Each case sets one limit that can run out in the time of the test. In the last one the TCP
    // connection opens but the TLS handshake gets no answer, so the connect limit has to cover the
    // handshake as well.
    std::vector<Case> cases{
        {server.Url("/stall/100"), Timeouts(10.0, 0.3, 0.0), 0.3},    // data stops
        {server.Url("/slow/120000"), Timeouts(10.0, 0.3, 0.0), 0.3},  // no reply at all
        {server.Url("/drip/100/50"), Timeouts(10.0, 0.0, 0.4), 0.4},  // steady but too slow
        {"https://127.0.0.1:" + std::to_string(silent.Port()) + "/", Timeouts(0.3, 0.0, 0.0), 0.3},
    };
    for (const Case& test : cases) {
        auto request = WebRequest::Get(test.url);
        request->SetTimeouts(test.timeouts);
        auto start = Clock::now();
        Run(request);
        double took = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_EQ(request->GetErrorKind(), WebRequestError::Timeout)
            << test.url << ": " << request->GetError();
        EXPECT_EQ(request->GetError(), "time out");
        // Only the lower bound is checked, with a tenth of slack: a limit of 0.3 s must take at
        // least 0.27 s. An upper bound would depend on how busy the machine is.
        EXPECT_GE(took, test.atLeastSeconds * 0.9) << test.url;  // libcurl rounds its timers
    }
    auto steady = WebRequest::Get(server.Url("/drip/6/50"));  // gaps well inside the idle limit
    steady->SetTimeouts(Timeouts(10.0, 1.0, 0.0));
    Run(steady);
    EXPECT_TRUE(steady->IsSuccess()) << steady->GetError();
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, AStalledRequestLeavesTheFrameLoopRunning) {
    auto stalled = WebRequest::Get(server.Url("/stall/10"));
    auto slow = WebRequest::Get(server.Url("/slow/120000"));
    ASSERT_TRUE(stalled->Send());
    ASSERT_TRUE(slow->Send());
    int before = Time::FrameCount();
    // Steps a fixed number of frames without waiting for the network. A frame that blocked on the
    // slow reply would leave that request done by the end.
    Step(300);
    EXPECT_EQ(Time::FrameCount() - before, 300);
    EXPECT_FALSE(stalled->IsDone());
    EXPECT_FALSE(slow->IsDone()) << "the frames did not wait for the slow reply";
    stalled->Abort();
    slow->Abort();
    server.ReleaseStalls();
}

TEST_F(WebRequestTest, TransportFailuresHaveTheirTexts) {
    int closedPort = 0;
    {
        // The server lives only in this block. Its port was free to use a moment ago and has no
        // listener afterwards, so connecting to it is refused.
        LocalServer gone;
        closedPort = gone.Port();
    }
    struct Case {
        std::string url;
        WebRequestError error;
        std::string text;
    };
    // The bad URLs fail in three ways: a scheme that isn't supported, no scheme at all, and no
    // host.
    std::vector<Case> cases{
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/text", WebRequestError::CannotConnect,
         "Cannot connect to destination host"},
        {"ftp://127.0.0.1/file", WebRequestError::BadUrl, "Malformed URL"},
        {"not a url", WebRequestError::BadUrl, "Malformed URL"},
        {"http://", WebRequestError::BadUrl, "Malformed URL"},
    };
    for (const Case& test : cases) {
        auto request = Run(WebRequest::Get(test.url));
        EXPECT_EQ(request->GetErrorKind(), test.error) << test.url << ": " << request->GetError();
        EXPECT_EQ(request->GetError(), test.text) << test.url;
        // No HTTP reply came, so there is no status code.
        EXPECT_EQ(request->GetResponseCode(), 0);
    }
}

TEST_F(WebRequestTest, CallbacksRunOnceOnTheMainThreadAndARoutineCanAwait) {
    auto request = WebRequest::Get(server.Url("/text"));
    std::vector<std::string> order;
    std::thread::id callbackThread;
    request->OnComplete([&](WebRequest& done) {
        callbackThread = std::this_thread::get_id();
        order.push_back("first:" + done.GetText().substr(0, 5));
    });
    // An exception from one callback must not keep the later ones from running, so "third" is
    // still expected in the order below.
    request->OnComplete([&](WebRequest&) { throw std::runtime_error("a failing callback"); });
    request->OnComplete([&](WebRequest&) { order.push_back("third"); });

    class Host : public Behaviour {};
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
    bool resumed = false;
    // The lambda captures nothing and takes the request by value, since a coroutine copies its
    // parameters into its own frame but reaches captures through the lambda object. The flag is a
    // reference, so it has to outlive the routine.
    auto wait = [](std::shared_ptr<WebRequest> awaited, bool& flag) -> Routine {
        co_await awaited;
        flag = awaited->IsDone();
    };
    host->StartRoutine(wait(request, resumed));
    // Starting a routine that awaits the request doesn't send it; that takes the call below.
    EXPECT_FALSE(request->IsSent());
    ASSERT_TRUE(request->Send());
    // A request can be sent once only; the second call gives false and the first goes on.
    EXPECT_FALSE(request->Send());
    EXPECT_TRUE(StepUntil([&] { return resumed; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first:hello", "third"}));
    EXPECT_EQ(callbackThread, std::this_thread::get_id());

    bool late = false;
    request->OnComplete([&](WebRequest&) { late = true; });  // added after the end: next frame
    EXPECT_FALSE(late);
    Step();
    EXPECT_TRUE(late);
    Step();
    // The callbacks that ran at the end of the request don't run again when a late one is added.
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(WebRequestTest, EndingTheEngineAbortsRunningRequestsSilently) {
    auto request = WebRequest::Get(server.Url("/stall/10"));
    int calls = 0;
    request->OnComplete([&](WebRequest&) { ++calls; });
    ASSERT_TRUE(request->Send());
    ASSERT_TRUE(StepUntil([&] { return request->GetDownloadedBytes() > 0; }));
    // Unlike Abort, which calls back in the next frame, ending the engine drops the callbacks for
    // good. The test still holds the request, so its final state can be read.
    Restart();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetErrorKind(), WebRequestError::Aborted);
    Step(2);
    EXPECT_EQ(calls, 0);
    server.ReleaseStalls();
}

// Options for a server that speaks HTTPS with a certificate for the given hosts. The default names
// cover the loopback address and localhost.
LocalServer::Options Https(std::vector<std::string> hosts = {"127.0.0.1", "localhost"}) {
    LocalServer::Options options;
    options.https = true;
    options.certificateHosts = std::move(hosts);
    return options;
}

class WebRequestHttpsTest : public WebRequestTest {
protected:
    LocalServer secure{Https()};
    LocalServer wrongHost{Https({"elsewhere.invalid"})};
    // The folder must be declared before the certificates: members are built in this order and
    // otherCa needs the path. They are destroyed in reverse, so the folder outlasts its user.
    TestSupport::TempFolder otherFolder;
    TestSupport::TestCertificates otherCa{otherFolder.Path(), "other"};
};

// A request passes only if the certificate comes from a CA in the bundle and also names the host.
// The second case breaks the first condition and the last case breaks the other.
TEST_F(WebRequestHttpsTest, CertificatesAndHostNamesAreVerified) {
    ASSERT_TRUE(secure.IsRunning());
    ASSERT_TRUE(otherCa.IsValid());
    struct Case {
        // A reference, so the cases use the fixture's running servers; the fixture outlives the
        // list.
        const LocalServer& server;
        std::string caBundle;
        WebRequestError error;
    };
    std::vector<Case> cases{
        {secure, secure.CaPath(), WebRequestError::None},
        {secure, otherCa.CaPath(), WebRequestError::Ssl},       // an unknown CA
        {secure, "", WebRequestError::Ssl},                     // the system's CAs
        {wrongHost, wrongHost.CaPath(), WebRequestError::Ssl},  // trusted CA, another name
    };
    for (const Case& test : cases) {
        auto request = WebRequest::Get(test.server.Url("/text"));
        request->SetCaBundle(test.caBundle);
        Run(request);
        EXPECT_EQ(request->GetErrorKind(), test.error) << test.caBundle << ": " << request->GetError();
    }
    auto failed = Run(WebRequest::Get(secure.Url("/text")));
    EXPECT_EQ(failed->GetError(), "Unable to complete SSL connection");
}

TEST_F(WebRequestHttpsTest, TheCaBundleSettingIsTrusted) {
    // A request that sets no bundle of its own takes the one from the settings. Without this line
    // the same server is refused, as the end of the test above shows.
    GetRuntime().GetSettings().Set("ca-bundle", secure.CaPath());
    auto request = Run(WebRequest::PostForm(secure.Url("/echo"), WebForm{}));
    ASSERT_TRUE(request->IsSuccess()) << request->GetError();
    EXPECT_EQ(Echo(*request)["method"], "POST");
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
    std::filesystem::create_directories(Folder().Path() / "a folder");
    std::string path = Folder() / "a folder/pic 1.bin";
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once. The temporary stream closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(path, std::ios::binary) << std::string("\x00\x01png", 5);

    std::string escaped = Folder().Path().string() + "/a%20folder/pic%201.bin";
    // The path is absolute and brings its own slash, so the first URL has an empty host. An empty
    // host and localhost both mean this machine, and spaces may be plain or written as %20.
    for (const std::string& url : {"file://" + path, "file://localhost" + path, "file://" + escaped}) {
        auto request = Run(WebRequest::Get(url));
        ASSERT_TRUE(request->IsSuccess()) << url << ": " << request->GetError();
        EXPECT_EQ(request->GetText(), std::string("\x00\x01png", 5)) << url;
        EXPECT_EQ(request->GetResponseCode(), 0);
    }
    struct Case {
        std::string url;
        std::string text;
    };
    for (const Case& test : {Case{"file://" + (Folder() / "missing.bin"), "Cannot read file"},
                             Case{"file://" + (Folder() / "a folder"), "Cannot read file"},
                             Case{"file://relative/path", "Malformed URL"},
                             Case{"file://" + (Folder() / "x%00y"), "Malformed URL"}}) {
        auto request = Run(WebRequest::Get(test.url));
        EXPECT_EQ(request->GetError(), test.text) << test.url;
    }
}

}  // namespace
