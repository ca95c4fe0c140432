#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/loading/AESCenter.h"
#include "tools/content_server/Catalogue.h"
#include "tools/content_server/HostileModes.h"
#include "tools/content_server/ReplyBuilder.h"

namespace ContentTools {

struct ServerOptions {
    std::filesystem::path catalogue;
    std::string host = "127.0.0.1";
    int apiPort = 8443;  // 0: any free port
    int cdnPort = 8080;
    std::string certFile;  // the API's HTTPS certificate and key (PEM)
    std::string keyFile;
    bool encrypt = false;  // replies encrypted, marked "is-encryption: true"
    std::string aesKey = KavoFramWork::AESCenter::kDefualtServerAESKey;
    std::optional<int> today;  // days since 1970; none: the local date at start
    HostileModes hostile;
    int threads = 16;
};

// The content server of the game: form POSTs to "/lumo/{method}" over HTTPS answer JSON reply
// records from a catalogue folder; the CDN side serves the catalogue's files over plain HTTP by
// the relative paths the records give (leading slashes ignored, so "//pics/a.jpic" is
// "pics/a.jpic"). Everything else is 404. One log line per request.
class ContentServer {
public:
    explicit ContentServer(ServerOptions options) : m_Options(std::move(options)) {}
    // Stops the server when it runs.
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Reads the catalogue and starts both sides on threads of their own; false (logged) when the
    // catalogue cannot be read, the certificate is unusable or a port cannot be bound.
    bool Start();
    // Lets stalled replies go, stops both sides and waits for their threads.
    void Stop();
    int ApiPort() const { return m_ApiPort; }
    int CdnPort() const { return m_CdnPort; }
    // Takes effect for the requests that follow.
    void SetHostile(const HostileModes& hostile);
    std::size_t RequestCount() const { return m_Requests; }
    // The form bodies received for the method, in arrival order.
    std::vector<std::string> Bodies(const std::string& method) const;

private:
    void AddApiRoutes();
    void AddCdnRoutes();
    void AnswerMethod(const httplib::Request& request, httplib::Response& response);
    void AnswerFile(const httplib::Request& request, httplib::Response& response);
    // Sends the body with the transport-level hostile modes applied.
    void Send(httplib::Response& response, std::shared_ptr<const std::string> body, const char* type,
              bool file, const HostileModes& hostile);
    bool Listen(httplib::Server& server, int port, int& bound, std::thread& thread);
    HostileModes Hostile() const;
    bool WaitFor(std::chrono::milliseconds duration);  // false when the server stops meanwhile
    void WaitForStop();
    void Log(const httplib::Request& request, const httplib::Response& response);

    ServerOptions m_Options;
    std::optional<Catalogue> m_Catalogue;
    std::unique_ptr<ReplyBuilder> m_Replies;
    std::unique_ptr<httplib::Server> m_Api;
    std::unique_ptr<httplib::Server> m_Cdn;
    std::thread m_ApiThread;
    std::thread m_CdnThread;
    int m_ApiPort = -1;
    int m_CdnPort = -1;
    std::atomic<std::size_t> m_Requests{0};
    std::map<std::string, std::vector<std::string>> m_Bodies;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Stopping = false;
};

}  // namespace ContentTools
