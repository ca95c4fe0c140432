#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

// Opens addresses with the desktop's opener program (xdg-open), run without a shell with the
// address as its one argument, and tells whether it did: an opener that cannot be started or ends
// with a failure status did not; one that ends well, or is still running after kSettleSeconds (a
// browser it started in the foreground), did. Poll reaps the openers and calls back; made while
// an engine runs, the launcher polls before each frame's update. Main thread only.
class BrowserLauncher {
public:
    using Callback = std::function<void(bool opened)>;
    static constexpr const char* kDefaultProgram = "xdg-open";
    static constexpr double kSettleSeconds = 5.0;

    explicit BrowserLauncher(std::string program = kDefaultProgram);
    ~BrowserLauncher();
    BrowserLauncher(const BrowserLauncher&) = delete;
    BrowserLauncher& operator=(const BrowserLauncher&) = delete;

    // Starts the opener for the address; done runs from a later Poll, or at once when the opener
    // cannot be started.
    void Open(const std::string& url, Callback done);
    // Reaps the openers that ended and answers those that ended or settled.
    void Poll();
    // Openers not reaped yet.
    std::size_t RunningCount() const { return m_Running.size(); }

private:
    struct Opener {
        pid_t pid;
        std::chrono::steady_clock::time_point started;
        Callback done;  // empty once answered
    };

    std::string m_Program;
    std::vector<Opener> m_Running;
    Runtime* m_Runtime;
    std::uint64_t m_Hook = 0;
};

}  // namespace Engine
