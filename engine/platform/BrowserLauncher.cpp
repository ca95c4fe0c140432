#include "engine/platform/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

extern char** environ;

namespace Engine {

BrowserLauncher::BrowserLauncher(std::string program)
    : m_Program(std::move(program)), m_Runtime(Runtime::CurrentOrNull()) {
    if (m_Runtime != nullptr) {
        m_Hook = m_Runtime->AddFrameHook(FramePhase::BeforeUpdate, [this] { Poll(); });
    }
}

BrowserLauncher::~BrowserLauncher() {
    if (m_Runtime != nullptr) {
        m_Runtime->RemoveFrameHook(m_Hook);
    }
    // Openers still running are left to finish on their own; their exit is no longer awaited.
    for (const Opener& opener : m_Running) {
        waitpid(opener.pid, nullptr, WNOHANG);
    }
}

void BrowserLauncher::Open(const std::string& url, Callback done) {
    std::vector<char*> argv{m_Program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, m_Program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        Log::Warning("BrowserLauncher: " + m_Program + " could not be started: " + std::strerror(failed));
        if (done) {
            done(false);
        }
        return;
    }
    m_Running.push_back(Opener{pid, std::chrono::steady_clock::now(), std::move(done)});
}

void BrowserLauncher::Poll() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<Callback, bool>> answers;
    std::erase_if(m_Running, [&](Opener& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.pid, &status, WNOHANG);
        if (ended == 0) {
            if (opener.done && std::chrono::duration<double>(now - opener.started).count() > kSettleSeconds) {
                answers.emplace_back(std::move(opener.done), true);
                opener.done = nullptr;
            }
            return false;
        }
        const bool opened = ended == opener.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened) {
            Log::Warning("BrowserLauncher: " + m_Program + " could not open the address (status " +
                         std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
        }
        if (opener.done) {
            answers.emplace_back(std::move(opener.done), opened);
        }
        return true;
    });
    for (auto& [done, opened] : answers) {
        done(opened);
    }
}

}  // namespace Engine
