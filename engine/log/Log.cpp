#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::atomic<int> filter{static_cast<int>(LogLevel::Info)};
    std::atomic<bool> enabled{true};
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (!state.enabled || static_cast<int>(level) < state.filter) {
        return;
    }
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetFilter(LogLevel minimum) {
    State().filter = static_cast<int>(minimum);
}

LogLevel Log::GetFilter() {
    return static_cast<LogLevel>(State().filter.load());
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    return State().enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

}  // namespace Engine
