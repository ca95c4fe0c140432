#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestCertificates.h"

namespace TestSupport {

// An HTTP or HTTPS server on 127.0.0.1 and a free port, for tests: it starts in the constructor
// on threads of its own and stops in the destructor (stalled replies are let go first). Every
// reply closes its connection.
// HTTPS uses a certificate for 127.0.0.1 and localhost signed by a CA made for this server.
//
// Built-in routes:
//   GET  /text               200 "hello from the local server" (text/plain)
//   GET  /bytes/<n>          200, n bytes of PatternByte(0..n-1), with Content-Length
//   GET  /status/<code>      that status, body "status <code>"
//   GET  /redirect/<n>       302 to /redirect/<n-1>, and /redirect/1 to /text
//   GET  /slow/<ms>          200 "slow reply" after ms milliseconds
//   GET  /drip/<count>/<ms>  count chunks of 1024 PatternBytes, ms apart, with Content-Length
//   GET  /stall/<n>          announces 2n bytes, sends n, then sends nothing until released
//   any  /echo               200 JSON {"method", "path", "headers", "params", "body", "bodyHex"}
//                            of the request (body with invalid UTF-8 replaced, bodyHex exact)
class LocalServer {
public:
    struct Options {
        bool https = false;
        // Names the HTTPS certificate is issued for.
        std::vector<std::string> certificateHosts{"127.0.0.1", "localhost"};
        // Adds routes of the test's own before the server starts.
        std::function<void(httplib::Server&)> routes;
    };

    static constexpr std::string_view kText = "hello from the local server";

    // Starts the server; IsRunning() tells whether it could.
    explicit LocalServer(Options options);
    // A plain HTTP server with the built-in routes only.
    LocalServer() : LocalServer(Options{}) {}
    // Lets stalled replies go and stops the server.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // The byte at an offset of the /bytes and /drip bodies.
    static std::uint8_t PatternByte(std::size_t offset) { return static_cast<std::uint8_t>(offset % 251); }

    // True when the server listens.
    bool IsRunning() const { return m_Port > 0; }
    // The port it listens on.
    int Port() const { return m_Port; }
    // The full URL of a path ("/text" gives "http://127.0.0.1:<port>/text").
    std::string Url(std::string_view path) const;
    // The CA that signed the HTTPS certificate; empty for plain HTTP.
    std::string CaPath() const;
    // Requests received so far for the path.
    int RequestCount(const std::string& path) const;
    // Requests received so far for every path.
    int TotalRequests() const;
    // Lets every stalled reply go on (it then ends the connection).
    void ReleaseStalls();
    // For routes of the test's own: holds the reply, like a stall, until ReleaseStalls or the
    // server stops.
    void WaitForRelease();

private:
    void AddRoutes();
    void AddEchoRoutes();
    void AddStreamRoutes();
    bool WaitFor(std::chrono::milliseconds duration);  // false when the server stops meanwhile

    Options m_Options;
    TempFolder m_Folder;
    std::unique_ptr<TestCertificates> m_Certificates;
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = -1;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::map<std::string, int> m_Counts;
    int m_Total = 0;
    bool m_Released = false;
    bool m_Stopping = false;
};

}  // namespace TestSupport
