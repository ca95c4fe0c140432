/*
 * Runs two HTTP servers over one loaded catalogue: an HTTPS side that answers method calls with
 * JSON, and a plain one that hands out files. Start loads the catalogue, adds the routes and then
 * listens, each side on its own thread with a pool of workers. Both kinds of answer end in Send,
 * which can delay, cut or stall them as the hostile modes ask. The mutex guards those modes, the
 * recorded bodies and the stopping flag. Stop sets the flag and wakes waiting workers before it
 * joins the threads, since a held reply would otherwise block the join.
 */
#include "tools/content_server/ContentServer.h"

#include <sys/socket.h>

#include "engine/log/Log.h"
#include "tools/content_common/CatalogueDate.h"

namespace ContentTools {

namespace {

constexpr int kListenBacklog = 256;
constexpr const char* kJson = "application/json";
// Broken from its first character as JSON, and left unclosed at the end.
constexpr const char* kGarbage = "<html><body>502 Bad Gateway</body></html> {\"gallery\": [";

const char* FileType(const std::string& path) {
    auto ends = [&path](const char* suffix) {
        std::string s(suffix);
        // The length test comes first, because the subtraction would wrap round for a path shorter
        // than the suffix. "pics/a.jpic" matches neither suffix and goes out as plain bytes.
        return path.size() >= s.size() && path.compare(path.size() - s.size(), s.size(), s) == 0;
    };
    if (ends(".jpg")) {
        return "image/jpeg";
    }
    return ends(".png") ? "image/png" : "application/octet-stream";
}

}  // namespace

ContentServer::~ContentServer() {
    Stop();
}

bool ContentServer::Start() {
    int today = m_Options.today.value_or(CatalogueDate::Today());
    m_Catalogue = Catalogue::Load(m_Options.catalogue, today);
    if (!m_Catalogue) {
        return false;
    }
    // Built only after the load has succeeded, since it works from the catalogue.
    m_Replies = std::make_unique<ReplyBuilder>(*m_Catalogue);
    m_Api = std::make_unique<httplib::SSLServer>(m_Options.certFile.c_str(), m_Options.keyFile.c_str());
    m_Cdn = std::make_unique<httplib::Server>();
    if (!m_Api->is_valid()) {
        Engine::Log::Error("content_server: the certificate " + m_Options.certFile +
                           " or its key is unusable");
        return false;
    }
    AddApiRoutes();
    AddCdnRoutes();
    // If the second side cannot listen, the first is already running, so Stop has to end it. The
    // earlier failures return before any thread exists.
    if (!Listen(*m_Api, m_Options.apiPort, m_ApiPort, m_ApiThread) ||
        !Listen(*m_Cdn, m_Options.cdnPort, m_CdnPort, m_CdnThread)) {
        Stop();
        return false;
    }
    Engine::Log::Info("content_server: " + std::to_string(m_Catalogue->Gallery().size()) +
                      " gallery items, " + std::to_string(m_Catalogue->FileCount()) + " files; API https://" +
                      m_Options.host + ":" + std::to_string(m_ApiPort) + ", CDN http://" + m_Options.host +
                      ":" + std::to_string(m_CdnPort));
    return true;
}

bool ContentServer::Listen(httplib::Server& server, int port, int& bound, std::thread& thread) {
    // The server takes ownership of the pool. A slow or stalled reply occupies one of its workers
    // for as long as it lasts.
    server.new_task_queue = [threads = m_Options.threads] { return new httplib::ThreadPool(threads); };
    // Each reply closes its connection, so that no idle connection holds a stop up.
    server.set_keep_alive_max_count(1);
    int listening = -1;
    // The library keeps its socket to itself; this callback runs while the port is being bound and
    // notes the descriptor for the listen call below.
    server.set_socket_options([&listening](socket_t socket) {
        httplib::default_socket_options(socket);
        listening = socket;
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        Log(request, response);
    });
    // Port 0 yields the port the system picked, a fixed port yields itself, and a failure yields
    // -1, so the caller reads the real port from bound.
    bound = port == 0 ? server.bind_to_any_port(m_Options.host)
                      : (server.bind_to_port(m_Options.host, port) ? port : -1);
    if (bound <= 0) {
        Engine::Log::Error("content_server: cannot listen on " + m_Options.host + ":" + std::to_string(port));
        return false;
    }
    ::listen(listening, kListenBacklog);  // the library's own backlog is 5
    thread = std::thread([&server] { server.listen_after_bind(); });
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the accept loop to run, because a stop call has nothing to act on before that.
    while (!server.is_running() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::yield();
    }
    return true;
}

void ContentServer::Stop() {
    {
        std::lock_guard lock(m_Mutex);
        // Changed under the mutex so that a worker between testing the flag and going to sleep
        // cannot miss the wake-up.
        m_Stopping = true;
    }
    m_Wake.notify_all();
    for (auto [server, thread] :
         {std::pair{m_Api.get(), &m_ApiThread}, std::pair{m_Cdn.get(), &m_CdnThread}}) {
        // Skips a side that was never started, whose server may still be null, and makes a second
        // Stop do nothing here.
        if (thread->joinable()) {
            server->stop();
            thread->join();
        }
    }
}

void ContentServer::SetHostile(const HostileModes& hostile) {
    std::lock_guard lock(m_Mutex);
    m_Options.hostile = hostile;
}

// Returns a copy, so a request works with one set of modes from start to end even if SetHostile
// runs meanwhile.
HostileModes ContentServer::Hostile() const {
    std::lock_guard lock(m_Mutex);
    return m_Options.hostile;
}

bool ContentServer::WaitFor(std::chrono::milliseconds duration) {
    std::unique_lock lock(m_Mutex);
    // The wait yields the flag's value, hence the negation: true means the full time passed, false
    // that a stop cut it short. The mutex is released during the wait, so other requests go on.
    return !m_Wake.wait_for(lock, duration, [this] { return m_Stopping; });
}

void ContentServer::WaitForStop() {
    std::unique_lock lock(m_Mutex);
    m_Wake.wait(lock, [this] { return m_Stopping; });
}

void ContentServer::Log(const httplib::Request& request, const httplib::Response& response) {
    // Workers of both sides come through here at once, so the counter is atomic. A request counts
    // when its reply is finished, and a stalled one only after it is let go.
    ++m_Requests;
    // Replies sent through a content provider leave the body empty, so the declared length is
    // logged, even when only half was sent.
    std::string size = response.body.empty() ? response.get_header_value("Content-Length")
                                             : std::to_string(response.body.size());
    Engine::Log::Info("content_server: " + request.method + " " + request.path + " " +
                      std::to_string(response.status) + " " + (size.empty() ? "0" : size) + " bytes");
}

void ContentServer::AddApiRoutes() {
    m_Api->Post(R"(/lumo/([A-Za-z0-9_]+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    AnswerMethod(request, response);
                });
}

void ContentServer::AddCdnRoutes() {
    m_Cdn->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerFile(request, response);
    });
}

std::vector<std::string> ContentServer::Bodies(const std::string& method) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_Bodies.find(method);
    return found != m_Bodies.end() ? found->second : std::vector<std::string>{};
}

void ContentServer::AnswerMethod(const httplib::Request& request, httplib::Response& response) {
    HostileModes hostile = Hostile();
    {
        std::lock_guard lock(m_Mutex);
        // Recorded before the method is looked up, so bodies sent to unknown methods are kept too.
        m_Bodies[request.matches[1].str()].push_back(request.body);
    }
    std::optional<KavoFramWork::JsonData> reply =
        m_Replies->Reply(request.matches[1].str(), request.params, hostile);
    if (!reply) {
        response.status = 404;
        response.set_content("unknown method", "text/plain");
        return;
    }
    // The padding is an ordinary key, so the reply stays valid JSON and grows by a little more
    // than hugeBytes. It has no effect when the garbage text replaces the reply.
    if (hostile.hugeBytes > 0) {
        (*reply)["padding"] = std::string(hostile.hugeBytes, 'x');
    }
    std::string body = hostile.garbageJson ? std::string(kGarbage) : KavoFramWork::JsonHelper::Dump(*reply);
    // Garbage is encrypted as well, so the client can decrypt it and fails only when parsing.
    if (m_Options.encrypt) {
        std::optional<std::string> encrypted = KavoFramWork::AESCenter::Encrypt(body, m_Options.aesKey);
        if (!encrypted) {
            Engine::Log::Error("content_server: the reply key is no AES key (16, 24 or 32 bytes)");
            response.status = 500;
            return;
        }
        body = std::move(*encrypted);
        response.set_header("is-encryption", "true");
    }
    Send(response, std::make_shared<const std::string>(std::move(body)), kJson, false, hostile);
}

void ContentServer::AnswerFile(const httplib::Request& request, httplib::Response& response) {
    std::string path = request.path;
    // A path of slashes alone becomes empty and ends in the 404 below. What remains is only a key
    // into the files in memory; the disk is not read here.
    path.erase(0, path.find_first_not_of('/'));
    const std::string* file = m_Catalogue->File(path);
    if (file == nullptr) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    HostileModes hostile = Hostile();
    auto body = std::shared_ptr<const std::string>(file, [](const std::string*) {});  // the catalogue owns it
    // A file of 300 bytes with hugeBytes at 1000 gets 700 zero bytes appended to a copy, so the
    // catalogue's own bytes stay unchanged. A file already that large is sent as it is.
    if (hostile.hugeBytes > file->size()) {
        auto padded = std::make_shared<std::string>(*file);
        padded->resize(hostile.hugeBytes, '\0');
        body = std::move(padded);
    }
    Send(response, std::move(body), FileType(path), true, hostile);
}

void ContentServer::Send(httplib::Response& response, std::shared_ptr<const std::string> body,
                         const char* type, bool file, const HostileModes& hostile) {
    if (hostile.slowMs > 0 && !WaitFor(std::chrono::milliseconds(hostile.slowMs))) {
        response.status = 503;
        return;
    }
    // Stalled and truncated replies send their first half and then hold or drop the connection.
    bool cut = hostile.stall || (hostile.truncate && file);
    // Truncation applies to files only, a stall to both sides. Of a 1000-byte body, 500 bytes go
    // out.
    std::size_t sent = cut ? body->size() / 2 : body->size();
    bool hold = hostile.stall;
    response.set_content_provider(
        body->size(), type,
        [this, body, sent, hold](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset < sent) {
                // Never writes past the cut, even when the library asks for more. The next call
                // then starts at sent and falls through.
                return sink.write(body->data() + offset, std::min(length, sent - offset));
            }
            if (hold) {
                WaitForStop();
            }
            // Reached only by cut replies, since a whole body is complete before the offset gets
            // here. Returning false makes the library drop the connection.
            return false;
        });
}

}  // namespace ContentTools
