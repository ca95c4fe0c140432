#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace TestSupport {

// Takes the engine's log for the life of the object and keeps every message.
class LogCapture {
public:
    struct Entry {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        m_Previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            m_Entries.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(std::move(m_Previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Contains(Engine::LogLevel level, const std::string& part) const {
        for (const Entry& entry : m_Entries) {
            if (entry.level == level && entry.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    Engine::Log::Sink m_Previous;
    std::vector<Entry> m_Entries;
};

}  // namespace TestSupport
