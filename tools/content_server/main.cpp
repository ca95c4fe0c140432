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
#include "tools/content_common/CatalogueDate.h"
#include "tools/content_common/ToolArguments.h"
#include "tools/content_server/ContentServer.h"

namespace {

using ContentTools::ServerOptions;

// The names must match those that ReadOptions and main ask the settings for, so a new option needs
// a change in both places. "Needed" is only help text here; ReadOptions is what refuses a run
// without those three.
std::vector<Engine::CommandOption> Options() {
    using Engine::CommandOption;
    // The upper bound of huge-body is the largest 32-bit int, because the value is read with
    // GetInt.
    return {
        CommandOption::Text("catalogue", "DIR", "the catalogue folder (needed)"),
        CommandOption::Text("cert", "FILE", "the server's certificate, PEM (needed)"),
        CommandOption::Text("key", "FILE", "the certificate's key, PEM (needed)"),
        CommandOption::Text("host", "ADDRESS", "the address to listen on (default 127.0.0.1)"),
        CommandOption::Number("api-port", "PORT", 0, 65535, "the HTTPS port of the methods (0: a free one)"),
        CommandOption::Number("cdn-port", "PORT", 0, 65535, "the HTTP port of the CDN (0: a free one)"),
        CommandOption::Text("ports-file", "FILE", "where the ports taken are written"),
        CommandOption::Flag("encrypt", "encrypted replies"),
        CommandOption::Text("server-aes-key", "KEY", "the key of encrypted replies"),
        CommandOption::Text("today", "yyyyMMdd", "the server's today"),
        CommandOption::Number("threads", "N", 1, 256, "worker threads"),
        CommandOption::Number("slow", "MS", 0, 600000, "hostile: every reply waits this long"),
        CommandOption::Flag("stall", "hostile: replies never finish"),
        CommandOption::Flag("truncate", "hostile: CDN files are cut short"),
        CommandOption::Flag("wrong-md5", "hostile: replies carry wrong MD5 values"),
        CommandOption::Flag("garbage-json", "hostile: replies are not JSON"),
        CommandOption::Number("huge-body", "BYTES", 0, 2147483647, "hostile: replies this large"),
        CommandOption::Flag("invalid-dates", "hostile: records carry impossible dates"),
        CommandOption::Flag("bad-ids", "hostile: ids that try to leave their folder"),
    };
}

// Gives nothing when a needed option is empty or the given day is no date; main then prints the
// usage and ends with 2. The fallbacks passed below are the values ServerOptions starts with, so
// that type holds the defaults.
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
    // Without the option, today keeps its initial value. A day that was given but cannot be parsed
    // stops the start instead of being dropped, so a test does not run on a day it did not ask
    // for.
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
    // Clamped before the cast, since a negative int turned into size_t would become an enormous
    // size.
    hostile.hugeBytes = static_cast<std::size_t>(std::max(0, settings.GetInt("huge-body", 0)));
    hostile.invalidDates = settings.GetFlag("invalid-dates");
    hostile.badIds = settings.GetFlag("bad-ids");
    return options;
}

// Writes under a temporary name and then renames, so that a script waiting for the file never
// reads half of it. Ports 8443 and 8080 give the lines "api-port=8443" and "cdn-port=8080".
bool WritePorts(const std::string& path, const ContentTools::ContentServer& server) {
    std::string partial = path + ".partial";
    {
        // The inner block closes the stream, and so flushes it, before the rename below. A partial
        // file left by an earlier run is overwritten.
        std::ofstream out(partial, std::ios::trunc);
        out << "api-port=" << server.ApiPort() << "\ncdn-port=" << server.CdnPort() << "\n";
        if (!out) {
            return false;
        }
    }
    // Both names lie in the same folder, so this is a rename within one file system and not a
    // copy. On POSIX it replaces an existing ports file in one step.
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

// Reads the options, blocks the signals, starts the server and sleeps until one of them arrives.
// Ends with 0 after such a stop, 1 when the server does not start or the ports file cannot be
// written, and 2 for unusable options.
int main(int argc, char** argv) {
    ContentTools::ToolArguments arguments =
        ContentTools::ToolArguments::Read("content_server", Options(), argc, argv);
    // No settings means that the run ends here, with the exit code that the argument reader chose.
    if (!arguments.settings) {
        return arguments.exitCode;
    }
    const Engine::Settings& settings = *arguments.settings;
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
    // Has to come before Start, because threads inherit the mask of the thread that creates them.
    // In a thread that did not block it, SIGTERM would end the process at once, without Stop. A
    // signal that arrives during the start stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ContentTools::ContentServer server(*options);
    if (!server.Start()) {
        return 1;
    }
    // Read only after Start, when a port given as 0 has become a real one. Without the option no
    // file is written.
    std::string portsFile = settings.GetString("ports-file");
    if (!portsFile.empty() && !WritePorts(portsFile, server)) {
        Engine::Log::Error("content_server: cannot write " + portsFile);
        return 1;
    }
    int received = 0;
    // The main thread does nothing else while the server runs; the set holds two signals, so
    // whatever is not SIGINT below is SIGTERM.
    sigwait(&signals, &received);
    Engine::Log::Info(std::string("content_server: ") + (received == SIGINT ? "SIGINT" : "SIGTERM") +
                      ", stopping");
    server.Stop();
    Engine::Log::Info("content_server: stopped after " + std::to_string(server.RequestCount()) + " requests");
    return 0;
}
