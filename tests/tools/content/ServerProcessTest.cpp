/*
 * Runs the content server as a separate program and follows it from start to exit. The test spawns
 * it with its log going to a file, waits for the ports file, downloads one picture through the
 * game's own client, then sends SIGTERM and reads the log. The order matters: the port is known
 * only once the program has written it, and the log is complete only after the process has ended.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/WaitInRealTime.h"
#include "tests/tools/content/ContentFixture.h"

extern char** environ;

namespace {

using ContentTests::ContentServerFixture;
using ContentTests::FixtureCatalogue;

class ServerProcessTest : public ContentServerFixture {};

// A file that does not exist yet reads as an empty string, so this can be polled before the
// program has written anything.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(ServerProcessTest, TheProgramLogsEachRequestAndStopsCleanlyOnSigterm) {
    std::string ports = m_CertFolder / "ports.txt";
    std::string log = m_CertFolder / "server.log";
    std::vector<std::string> args = {CONTENT_SERVER_PATH,
                                     "--catalogue",
                                     FixtureCatalogue::Folder().string(),
                                     "--cert",
                                     Options().certFile,
                                     "--key",
                                     Options().keyFile,
                                     "--api-port",
                                     "0",
                                     "--cdn-port",
                                     "0",
                                     "--ports-file",
                                     ports,
                                     "--today",
                                     FixtureCatalogue::kAnchor};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn. The
    // list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is standard error, so what the program writes there lands in the log file.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    TestSupport::WaitInRealTime([&ports] { return ReadAll(ports).find("cdn-port=") != std::string::npos; });
    std::string text = ReadAll(ports);
    ASSERT_NE(text.find("cdn-port="), std::string::npos) << ReadAll(log);
    // Skips the nine characters of "cdn-port=" and keeps the rest of that line: "cdn-port=40123"
    // gives "40123". Port 0 on the command line lets the system choose, so the number differs
    // between runs.
    std::string cdnPort = text.substr(text.find("cdn-port=") + 9);
    cdnPort = cdnPort.substr(0, cdnPort.find('\n'));
    GetRuntime().GetSettings().Set("cdn-base", "127.0.0.1:" + cdnPort);
    std::string thumb = FixtureCatalogue::Records()["pictures"][0]["puzzleRes"]["thum"]["url"];
    auto request = Download(thumb);
    EXPECT_TRUE(request && request->IsSuccess());

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    int status = 0;
    // Waiting also reaps the child, and it must come before the log is read for the closing lines.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(log);
    std::string lines = ReadAll(log);
    EXPECT_NE(lines.find("GET //" + thumb + " 200"), std::string::npos) << lines;
    EXPECT_NE(lines.find("SIGTERM, stopping"), std::string::npos) << lines;
    // The count covers the single download above; another request in this test would change the
    // expected line.
    EXPECT_NE(lines.find("stopped after 1 requests"), std::string::npos) << lines;
}

}  // namespace
