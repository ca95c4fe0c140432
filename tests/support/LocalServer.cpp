/*
 * Runs an httplib server on the loopback address for tests. The constructor builds the server,
 * adds the routes, binds a port and then hands the accept loop to m_Thread. Handlers run on the
 * server's pool threads, so the request counts and the two flags that end a wait are shared under
 * m_Mutex, and m_Wake rouses the handlers sleeping on them. The destructor raises its flag before
 * it stops the server, because a sleeping handler would hold the join up.
 */
#include "tests/support/LocalServer.h"

#include <nlohmann/json.hpp>

#include <sys/socket.h>

#include <chrono>
#include <string>

#include "tests/support/WaitInRealTime.h"

namespace TestSupport {

namespace {

// Also the unit of the length /drip announces, so its writes add up exactly: /drip/3/50 announces
// 3072 bytes.
constexpr std::size_t kDripChunk = 1024;
// A handler that waits (/slow, /drip, /stall) keeps its thread all the while, so this bounds how
// many replies can wait at once while others are still answered.
constexpr std::size_t kServerThreads = 48;
constexpr int kListenBacklog = 256;

// Index 0 is the whole match and captures start at 1. The routes let only digits through, but
// stoull still throws for a number too large for its type.
std::size_t Number(const httplib::Request& request, int index) {
    return static_cast<std::size_t>(std::stoull(request.matches[index].str()));
}

// Each byte depends on its absolute offset, so pieces made in separate calls join into the same
// body: offset 250 gives 250, offset 251 gives 0 again.
std::string Pattern(std::size_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<char>(LocalServer::PatternByte(offset + i));
    }
    return bytes;
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char byte : bytes) {
        // char may be signed; without the cast a byte from 0x80 up could give a negative index.
        // 0xAF becomes "af".
        hex += kDigits[static_cast<unsigned char>(byte) >> 4];
        hex += kDigits[static_cast<unsigned char>(byte) & 0x0F];
    }
    return hex;
}

}  // namespace

LocalServer::LocalServer(Options options) : m_Options(std::move(options)) {
    if (m_Options.https) {
        m_Certificates = std::make_unique<TestCertificates>(m_Folder.Path(), "local-server");
        auto files = m_Certificates->IssueServer("server", m_Options.certificateHosts);
        // An early return leaves m_Port at -1, so IsRunning() is false, and m_Server may still be
        // null.
        if (!files) {
            return;
        }
        m_Server = std::make_unique<httplib::SSLServer>(files->certPath.c_str(), files->keyPath.c_str());
    } else {
        m_Server = std::make_unique<httplib::Server>();
    }
    if (!m_Server->is_valid()) {
        return;
    }
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    // Each reply closes its connection: this server answers a kept-alive connection's next
    // request late, and an open connection would hold its stop up.
    m_Server->set_keep_alive_max_count(1);
    // The callback below refers to this local, which works because httplib calls it while binding,
    // before the constructor ends. It replaces httplib's own socket setup, hence the explicit call
    // to the default options.
    int listening = -1;
    m_Server->set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    // httplib takes the first route that matches, in the order they were added, so a built-in
    // route wins over a test's own route for the same method and path.
    AddRoutes();
    if (m_Options.routes) {
        m_Options.routes(*m_Server);
    }
    // The system picks the port. Binding here rather than on the thread means m_Port is known
    // before the constructor returns; a failed bind gives a value that is not positive and no
    // thread starts.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port > 0) {
        ::listen(listening, kListenBacklog);  // the library listens with a backlog of 5 only
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // stop() only takes effect once the accept loop runs.
        TestSupport::WaitInRealTime([this] { return m_Server->is_running(); },
                                    [] { std::this_thread::yield(); });
    }
}

LocalServer::~LocalServer() {
    {
        // Set under the mutex so that a handler between testing the flag and falling asleep can't
        // miss the wake-up.
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    // Not joinable when the constructor gave up early; m_Server must not be touched then.
    if (m_Thread.joinable()) {
        m_Server->stop();
        m_Thread.join();
    }
}

std::string LocalServer::Url(std::string_view path) const {
    return std::string(m_Options.https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_Port) +
           std::string(path);
}

std::string LocalServer::CaPath() const {
    return m_Certificates ? m_Certificates->CaPath() : std::string();
}

int LocalServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_Counts.find(path);
    return found != m_Counts.end() ? found->second : 0;
}

int LocalServer::TotalRequests() const {
    std::lock_guard lock(m_Mutex);
    return m_Total;
}

void LocalServer::ReleaseStalls() {
    {
        std::lock_guard lock(m_Mutex);
        // Stays set for the life of the server: a stall requested later sends its first half and
        // then ends without waiting.
        m_Released = true;
    }
    m_Wake.notify_all();
}

bool LocalServer::WaitFor(std::chrono::milliseconds duration) {
    std::unique_lock lock(m_Mutex);
    // wait_for returns the flag itself, so the result is true when the full time passed.
    // ReleaseStalls wakes this wait too, but the flag is still false and it sleeps on for the
    // rest.
    return !m_Wake.wait_for(lock, duration, [this] { return m_Stopping; });
}

void LocalServer::WaitForRelease() {
    std::unique_lock lock(m_Mutex);
    m_Wake.wait(lock, [this] { return m_Stopping || m_Released; });
}

void LocalServer::AddRoutes() {
    using httplib::Request;
    using httplib::Response;
    // Runs before a route is chosen, so requests that match none are counted as well. The path
    // excludes the query: "/echo?a=1" counts as "/echo". Unhandled lets routing go on.
    m_Server->set_pre_routing_handler([this](const Request& request, Response&) {
        std::lock_guard lock(m_Mutex);
        ++m_Counts[request.path];
        ++m_Total;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    m_Server->Get("/text", [](const Request&, Response& response) {
        response.set_content(std::string(kText), "text/plain");
    });
    m_Server->Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
        response.set_content(Pattern(0, Number(request, 1)), "application/octet-stream");
    });
    m_Server->Get(R"(/status/(\d+))", [](const Request& request, Response& response) {
        response.status = static_cast<int>(Number(request, 1));
        response.set_content("status " + request.matches[1].str(), "text/plain");
    });
    m_Server->Get(R"(/redirect/(\d+))", [](const Request& request, Response& response) {
        std::size_t hops = Number(request, 1);
        // /redirect/3 takes three redirects to reach the text: to 2, to 1, then to /text. Zero is
        // treated like 1.
        response.set_redirect(hops <= 1 ? "/text" : "/redirect/" + std::to_string(hops - 1));
    });
    m_Server->Get(R"(/slow/(\d+))", [this](const Request& request, Response& response) {
        WaitFor(std::chrono::milliseconds(Number(request, 1)));
        response.set_content("slow reply", "text/plain");
    });
    AddEchoRoutes();
    AddStreamRoutes();
}

void LocalServer::AddEchoRoutes() {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json reply;
        reply["method"] = request.method;
        reply["path"] = request.path;
        reply["headers"] = nlohmann::json::object();
        for (const auto& [name, value] : request.headers) {
            // A header sent twice keeps the value visited last.
            reply["headers"][name] = value;
        }
        reply["params"] = nlohmann::json::object();
        for (const auto& [name, value] : request.params) {
            reply["params"][name] = value;
        }
        reply["body"] = request.body;
        reply["bodyHex"] = Hex(request.body);
        response.set_header("X-Echo", "yes");
        // With the default handler dump() would throw on a body that isn't valid UTF-8.
        response.set_content(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                             "application/json");
    };
    m_Server->Get("/echo", echo);
    m_Server->Post("/echo", echo);
    m_Server->Put("/echo", echo);
    m_Server->Delete("/echo", echo);
}

void LocalServer::AddStreamRoutes() {
    using httplib::DataSink;
    m_Server->Get(R"(/drip/(\d+)/(\d+))", [this](const httplib::Request& request,
                                                 httplib::Response& response) {
        std::size_t count = Number(request, 1);
        auto gap = std::chrono::milliseconds(Number(request, 2));
        response.set_content_provider(count * kDripChunk, "application/octet-stream",
                                      [this, gap](std::size_t offset, std::size_t, DataSink& sink) {
                                          // httplib calls the provider again with the next offset
                                          // until the announced length is sent. The first chunk
                                          // goes out at once, so three chunks have two gaps.
                                          // Returning false cuts the body short when the server
                                          // stops.
                                          if (offset > 0 && !WaitFor(gap)) {
                                              return false;
                                          }
                                          return sink.write(Pattern(offset, kDripChunk).data(), kDripChunk);
                                      });
    });
    m_Server->Get(R"(/stall/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::size_t sent = Number(request, 1);
        response.set_content_provider(sent * 2, "application/octet-stream",
                                      [this, sent](std::size_t offset, std::size_t, DataSink& sink) {
                                          // /stall/100 announces 200 bytes: the call at offset 0
                                          // sends 100, the call at offset 100 blocks, and false
                                          // then ends the reply with half its body owed.
                                          if (offset < sent) {
                                              return sink.write(Pattern(offset, sent - offset).data(),
                                                                sent - offset);
                                          }
                                          WaitForRelease();
                                          return false;
                                      });
    });
}

}  // namespace TestSupport
