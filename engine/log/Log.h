#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's log: three levels to stderr, a filter, a switch, and a sink that tests can take.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Writes one line: control characters are escaped (\n, \r, \t, else \xNN).
    static void Write(LogLevel level, std::string_view message);
    // The text with its control characters escaped as Write writes them.
    static std::string EscapeControls(std::string_view text);
    // A warning that the person at the machine must see (a feature the run goes without): written
    // even while the log is switched off or filtered above warnings.
    static void Notice(std::string_view message);
    // How many errors were written since the start, muted or not.
    static int ErrorCount();

    // Messages below the level are dropped.
    static void SetFilter(LogLevel minimum);
    static LogLevel GetFilter();
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Replaces where messages go (null: stderr); returns the sink it replaced.
    static Sink SetSink(Sink sink);
    // Adds a listener that hears every message that is written, from any thread, after the sink;
    // returns the id that removes it. A listener must not write to the log itself.
    static int AddListener(Sink listener);
    static void RemoveListener(int id);
};

}  // namespace Engine
