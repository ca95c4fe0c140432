/*
 * Appends figures about the running process to a file as JSON lines, at an interval and once more
 * at the end. Start opens the file and hooks the end of each frame, OnFrame counts frames and
 * watches the clock, and Stop writes the last line and unhooks. A non-null m_Runtime means the
 * hook is in place, so that Runtime must outlive it.
 */
#include "engine/host/RunStats.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0;
    }
    // The file counts in pages: with pages of 4096 bytes, 1000 resident pages give 4000 KiB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

RunStats::Figures RunStats::Read() {
    return {ResidentKiB(), Texture::LiveCount(), SceneObject::LiveCount(), Log::ErrorCount()};
}

std::string RunStats::FormatLine(double seconds, int frame, const Figures& figures) {
    char line[192];
    std::snprintf(line, sizeof line,
                  R"({"seconds":%.1f,"frame":%d,"rss_kib":%ld,"textures":%d,"scene_objects":%d,"errors":%d})",
                  seconds, frame, figures.residentKiB, figures.textures, figures.sceneObjects,
                  figures.errors);
    return line;
}

RunStats::~RunStats() {
    // The hook holds this object's address and must not outlast it.
    if (m_Runtime != nullptr) {
        m_Runtime->RemoveFrameHook(m_Hook);
    }
}

bool RunStats::Start(Runtime& runtime, const std::string& path, std::chrono::duration<double> interval) {
    m_Out.open(path, std::ios::app);
    if (!m_Out) {
        Log::Error("RunStats: the figures file cannot be opened: " + path);
        return false;
    }
    m_Runtime = &runtime;
    m_Interval = interval;
    m_Started = std::chrono::steady_clock::now();
    m_Next = m_Started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
    m_Hook = runtime.AddFrameHook(FramePhase::EndOfFrame, [this] { OnFrame(); });
    return true;
}

void RunStats::Stop() {
    if (m_Runtime == nullptr) {
        return;
    }
    WriteLine();
    m_Runtime->RemoveFrameHook(m_Hook);
    m_Runtime = nullptr;
}

void RunStats::OnFrame() {
    ++m_Frame;
    if (std::chrono::steady_clock::now() >= m_Next) {
        WriteLine();
        // Counting from the last due time avoids drift. After a long stall, one line is written
        // per frame until the schedule catches up.
        m_Next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(m_Interval);
    }
}

void RunStats::WriteLine() {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Started).count();
    // Flushing each line keeps it in the file if the process is killed later.
    m_Out << FormatLine(seconds, m_Frame, Read()) << '\n' << std::flush;
}

}  // namespace Engine
