// The local content server: HTTPS content methods and the plain HTTP CDN of a catalogue folder.
//
//   content_server --catalogue DIR --cert FILE --key FILE [--host 127.0.0.1] [--api-port 8443]
//                  [--cdn-port 8080] [--ports-file FILE] [--encrypt] [--server-aes-key KEY]
//                  [--today yyyyMMdd] [--threads N]
//                  [--slow MS] [--stall] [--truncate] [--wrong-md5] [--garbage-json]
//                  [--huge-body BYTES] [--invalid-dates] [--bad-ids]
//
// Port 0 takes a free port; --ports-file then tells which ("api-port=N" and "cdn-port=N" lines,
// written once both listen). Stops cleanly on SIGINT and SIGTERM.
#include <csignal>
#include <cstdio>
#include <fstream>

#include <pthread.h>

#include "engine/log/Log.h"
#include "engine/platform/Settings.h"
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_server/ContentServer.h"

namespace {

using ContentTools::ServerOptions;

std::optional<ServerOptions> ReadOptions(const Engine::Settings& settings) {
    ServerOptions options;
    options.catalogue = settings.GetString("catalogue");
    options.certFile = settings.GetString("cert");
    options.keyFile = settings.GetString("key");
    if (options.catalogue.empty() || options.certFile.empty() || options.keyFile.empty()) {
        return std::nullopt;
    }
    options.host = settings.GetString("host", options.host);
    options.apiPort = settings.GetInt("api-port", options.apiPort);
    options.cdnPort = settings.GetInt("cdn-port", options.cdnPort);
    options.encrypt = settings.GetFlag("encrypt");
    options.aesKey = settings.GetString("server-aes-key", options.aesKey);
    options.threads = settings.GetInt("threads", options.threads);
    if (settings.Has("today")) {
        options.today = ContentTools::CatalogueDate::Parse(settings.GetString("today"));
        if (!options.today) {
            return std::nullopt;
        }
    }
    ContentTools::HostileModes& hostile = options.hostile;
    hostile.slowMs = settings.GetInt("slow", 0);
    hostile.stall = settings.GetFlag("stall");
    hostile.truncate = settings.GetFlag("truncate");
    hostile.wrongMd5 = settings.GetFlag("wrong-md5");
    hostile.garbageJson = settings.GetFlag("garbage-json");
    hostile.hugeBytes = static_cast<std::size_t>(std::max(0, settings.GetInt("huge-body", 0)));
    hostile.invalidDates = settings.GetFlag("invalid-dates");
    hostile.badIds = settings.GetFlag("bad-ids");
    return options;
}

bool WritePorts(const std::string& path, const ContentTools::ContentServer& server) {
    std::string partial = path + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << "api-port=" << server.ApiPort() << "\ncdn-port=" << server.CdnPort() << "\n";
        if (!out) {
            return false;
        }
    }
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Settings settings = Engine::Settings::FromCommandLine(argc, argv);
    std::optional<ServerOptions> options = ReadOptions(settings);
    if (!options) {
        std::fprintf(stderr,
                     "usage: content_server --catalogue DIR --cert FILE --key FILE [options]; "
                     "see tools/content_server/main.cpp\n");
        return 2;
    }
    // The signals are taken by sigwait below; every thread started from here on blocks them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ContentTools::ContentServer server(*options);
    if (!server.Start()) {
        return 1;
    }
    std::string portsFile = settings.GetString("ports-file");
    if (!portsFile.empty() && !WritePorts(portsFile, server)) {
        Engine::Log::Error("content_server: cannot write " + portsFile);
        return 1;
    }
    int received = 0;
    sigwait(&signals, &received);
    Engine::Log::Info(std::string("content_server: ") + (received == SIGINT ? "SIGINT" : "SIGTERM") +
                      ", stopping");
    server.Stop();
    Engine::Log::Info("content_server: stopped after " + std::to_string(server.RequestCount()) + " requests");
    return 0;
}
