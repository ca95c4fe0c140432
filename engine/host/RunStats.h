#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"

namespace Engine {

// The figures of a long run, appended to a file as one JSON line each interval of real time and
// once more when the run ends: resident memory, live textures and scene objects, errors logged.
class RunStats {
public:
    struct Figures {
        long residentKiB = 0;
        int textures = 0;
        int sceneObjects = 0;
        int errors = 0;
    };

    static constexpr const char* kSetting = "stats";
    static constexpr const char* kIntervalSetting = "stats-interval";

    // The process's figures now; resident memory 0 where /proc cannot be read.
    static Figures Read();
    static std::string FormatLine(double seconds, int frame, const Figures& figures);

    ~RunStats();
    // Appends to the file from the next frame on; false (logged) when it cannot be opened.
    bool Start(Runtime& runtime, const std::string& path, std::chrono::duration<double> interval);
    // Writes the last line and stops; nothing when not started.
    void Stop();

private:
    void OnFrame();
    void WriteLine();

    Runtime* m_Runtime = nullptr;
    Runtime::HookId m_Hook{};
    std::ofstream m_Out;
    std::chrono::duration<double> m_Interval{};
    std::chrono::steady_clock::time_point m_Started;
    std::chrono::steady_clock::time_point m_Next;
    int m_Frame = 0;
};

}  // namespace Engine
