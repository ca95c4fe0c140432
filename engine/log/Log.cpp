/*
 * Passes messages through a filter and a switch, then writes each as one line to the sink or
 * stderr and after that to the listeners. Write is the filtered way in, while Notice goes straight
 * to Deliver. All of it shares one LogState: the mutex guards the sink, the listeners and the next
 * id, and the atomics can be read without it.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::vector<std::pair<int, Log::Sink>> listeners;
    int nextListener = 1;
    std::atomic<int> filter{static_cast<int>(LogLevel::Info)};
    std::atomic<bool> enabled{true};
    std::atomic<int> errors{0};
};

LogState& State() {
    // Built on the first call, which the language makes thread-safe, so other static objects can
    // log while they are being constructed.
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

bool IsControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20. The cast
    // keeps UTF-8 text from being escaped.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// One message is one line: control characters (from outside data, say) are written escaped.
void Deliver(LogLevel level, std::string_view text) {
    std::string escaped;
    std::string_view message = text;
    // Plain text is passed on without a copy. The escaped string is declared outside this block
    // because message is only a view of it.
    if (std::any_of(text.begin(), text.end(), IsControl)) {
        escaped = Log::EscapeControls(text);
        message = escaped;
    }
    LogState& state = State();
    // Held while the sink and listeners run, so messages from several threads do not mix. The
    // mutex is not recursive: a sink or listener that logs, or that adds or removes a listener,
    // would lock it twice.
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, message);
    } else {
        // The length is given because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    for (const auto& [id, listener] : state.listeners) {
        listener(level, message);
    }
}

}  // namespace

std::string Log::EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\t':
                escaped += "\\t";
                break;
            default:
                if (IsControl(c)) {
                    constexpr const char* kHex = "0123456789abcdef";
                    const auto byte = static_cast<unsigned char>(c);
                    // Two hex digits, high half first: byte 0x1B becomes \x1b.
                    escaped += "\\x";
                    escaped += kHex[byte >> 4];
                    escaped += kHex[byte & 0x0F];
                } else {
                    escaped += c;
                }
        }
    }
    return escaped;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level == LogLevel::Error) {
        ++state.errors;
    }
    // With the filter at Warning (1), Info (0) is dropped while Warning and Error pass. Errors
    // were counted above, before this test.
    if (state.enabled && static_cast<int>(level) >= state.filter) {
        Deliver(level, message);
    }
}

void Log::Notice(std::string_view message) {
    Deliver(LogLevel::Warning, message);
}

int Log::ErrorCount() {
    return State().errors.load();
}

int Log::AddListener(Sink listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextListener++;
    State().listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    // Deliver calls listeners under the same lock, so once this returns the removed listener is
    // not called again.
    std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const auto& entry) { return entry.first == id; });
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
    // The old sink is moved out and handed back, so a caller can put it back later with a second
    // SetSink.
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

}  // namespace Engine
