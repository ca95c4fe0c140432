/*
 * Swaps the engine's log sink for one that stores messages under a mutex, and puts the former sink
 * back on destruction.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace TestSupport {

// Takes the engine's log for the life of the object and keeps every message, from any thread.
class LogCapture {
public:
    struct Entry {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        // The sink holds this object's address, so the object can't be copied. Messages are not
        // passed on to the former sink meanwhile.
        m_Previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            // The view is copied into a string, as its characters need not outlive the call.
            m_Entries.push_back({level, std::string(text)});
        });
    }
    // Nested captures must end in reverse order, or an ended one's sink is installed again.
    ~LogCapture() { Engine::Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> Entries() const {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        // Returns a copy, so the caller can walk it while other threads keep logging.
        return m_Entries;
    }
    bool Contains(Engine::LogLevel level, const std::string& part) const {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        for (const Entry& entry : m_Entries) {
            if (entry.level == level && entry.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    Engine::Log::Sink m_Previous;
    mutable std::mutex m_Mutex;
    std::vector<Entry> m_Entries;
};

}  // namespace TestSupport
