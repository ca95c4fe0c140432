// Feeds arbitrary text to the input-script parser.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"

namespace {

// Tells whether a command's values can be played: finite numbers, a duration and a frame count not
// below zero, and what its own kind needs. Each condition is computed for every command, whatever
// its kind.
bool Sound(const Engine::ScriptCommand& command) {
    using Kind = Engine::ScriptCommand::Kind;
    bool finite = std::isfinite(command.from.x) && std::isfinite(command.from.y) &&
                  std::isfinite(command.to.x) && std::isfinite(command.to.y) &&
                  std::isfinite(command.seconds);
    // Reads as "if it is a pinch, both distances are above zero"; a command of another kind passes
    // whatever its distances hold. The file condition below works the same way.
    bool pinch = command.kind != Kind::Pinch || (command.startDistance > 0.0f && command.endDistance > 0.0f);
    bool file = command.kind != Kind::Screenshot || !command.file.empty();
    return finite && pinch && file && command.seconds >= 0.0f && command.frames >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<Engine::ScriptCommand> commands;
    std::vector<Engine::InputScript::Error> errors;
    bool ok = Engine::InputScript::Parse(text, commands, errors);
    // Parse must return true exactly when it lists no error, so both true with errors and false
    // without any abort.
    if (ok != errors.empty()) {
        std::abort();  // the answer disagrees with the errors listed
    }
    // Counting starts at 1 because text without a newline is still one line. "a\nb\n" counts as 3,
    // the empty end included, which makes this an upper bound.
    int lines = 1;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    if (commands.size() + errors.size() > static_cast<std::size_t>(lines)) {
        std::abort();  // more results than lines
    }
    // Line numbers start at 1, so 0 lets the first command sit on the first line. The comparison
    // is strict: two commands from the same line abort.
    int previous = 0;
    for (const Engine::ScriptCommand& command : commands) {
        if (!Sound(command) || command.line <= previous || command.line > lines) {
            std::abort();  // a command out of order, or with values the runner cannot play
        }
        previous = command.line;
    }
    for (const Engine::InputScript::Error& error : errors) {
        if (error.line < 1 || error.line > lines || error.message.empty()) {
            std::abort();
        }
    }
    return 0;
}
