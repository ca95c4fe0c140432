/*
 * Runs BrowserLauncher against small scripts and checks the answer its callback gets, the argument
 * the script received and that no process stays counted. A script writes its arguments to a file
 * in the temporary folder and then ends, dies or sleeps. The launcher only moves on when polled,
 * so the tests poll it while they wait.
 */
#include "engine/platform/BrowserLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/TempFolder.h"
#include "tests/support/WaitInRealTime.h"

namespace {

using Engine::BrowserLauncher;

// Stand-in openers: shell scripts that record their arguments and end as told.
class BrowserLauncherTest : public ::testing::Test {
protected:
    // The unnamed stream closes at the end of its statement. Linux refuses to execute a file that
    // is still open for writing, so the script must be closed before it is launched.
    std::string Opener(const std::string& name, const std::string& body) {
        const std::filesystem::path path = m_Folder / name;
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (m_Folder.Path() / "args").string()
                            << "\"\n"
                            << body << "\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path.string();
    }
    // Polls the openers, as a frame would, between looks at the processes.
    static void Poll(BrowserLauncher& launcher) {
        launcher.Poll();
        TestSupport::LookAgain();
    }
    // Polls until the opener answered (bounded in real time).
    static std::optional<bool> Answer(BrowserLauncher& launcher, const std::string& url) {
        // Stays nullopt when the opener gives no answer in time, which equals neither true nor
        // false, so the caller's comparison fails.
        std::optional<bool> answer;
        launcher.Open(url, [&answer](bool opened) { answer = opened; });
        TestSupport::WaitInRealTime([&answer] { return answer.has_value(); },
                                    [&launcher] { Poll(launcher); });
        return answer;
    }
    std::string Arguments() const {
        std::ifstream in(m_Folder / "args");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TestSupport::TempFolder m_Folder;
};

TEST_F(BrowserLauncherTest, TheOpenersExitStatusTellsWhetherThePageOpened) {
    struct Case {
        const char* name;
        const char* body;
        bool opened;
    };
    for (const Case& c : {Case{"opens", "exit 0", true}, Case{"no-browser", "exit 3", false},
                          Case{"killed", "kill -9 $$", false}}) {
        BrowserLauncher launcher(Opener(c.name, c.body));
        // A shell would split this address at the space and the semicolon and run $(x). The
        // script's printf writes one line per argument, so a split address would show as several
        // lines.
        EXPECT_EQ(Answer(launcher, "https://pelko.example/a b;$(x)"), c.opened) << c.name;
        EXPECT_EQ(launcher.RunningCount(), 0u) << c.name;
        EXPECT_EQ(Arguments(), "https://pelko.example/a b;$(x)\n") << c.name << ": one argument, no shell";
    }
}

TEST_F(BrowserLauncherTest, AMissingOpenerAnswersAtOnce) {
    BrowserLauncher launcher((m_Folder.Path() / "no-such-opener").string());
    std::optional<bool> answer;
    // Nothing polls between this call and the checks, so the answer has to come from within Open.
    launcher.Open("https://pelko.example/", [&answer](bool opened) { answer = opened; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(launcher.RunningCount(), 0u);
}

// An opener that stays (a browser started in the foreground) counts as opened once it settled,
// and is still reaped when it ends.
TEST_F(BrowserLauncherTest, AnOpenerThatStaysCountsAsOpened) {
    BrowserLauncher launcher(Opener("stays", "sleep 7"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Answer(launcher, "https://pelko.example/"), true);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
              BrowserLauncher::kSettleSeconds);
    // The answer came while the script was still sleeping, so polling goes on until the process
    // itself has ended.
    EXPECT_TRUE(TestSupport::WaitInRealTime([&launcher] { return launcher.RunningCount() == 0; },
                                            [&launcher] { Poll(launcher); }));
}

}  // namespace
