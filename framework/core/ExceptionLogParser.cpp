/*
 * Splits exception log text into a type, a reason and, for unhandled exceptions, extra stack
 * lines. Text that does not match the expected shape gives a default ParsedLogMessage.
 */
#include "framework/core/ExceptionLogParser.h"

#include <regex>

namespace GameException {

ParsedLogMessage ExceptionLogParser::ParseUnhandled(const std::string& message) {
    static const std::regex kUnhandled(R"(^Unhandled\s+Exception:\s*(\S+):\s*([\s\S]*))");
    ParsedLogMessage parsed;
    std::smatch match;
    if (!std::regex_search(message, match, kUnhandled)) {
        return parsed;
    }
    parsed.type = Trim(match.str(1));
    // Keeps the part after the last dot: "System.IO.IOException" becomes "IOException".
    std::size_t dot = parsed.type.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        parsed.type = parsed.type.substr(dot + 1);
    }
    std::string detail = Trim(match.str(2));
    parsed.reason = detail;
    std::size_t at = detail.find(" at ");
    if (at != std::string::npos && at > 0) {
        parsed.reason = detail.substr(0, at);
        // Starting at +3 keeps the space after "at". "Bad value at A.B () at C.D ()" gives the
        // reason "Bad value" and, once trimmed, the frames "A.B ()" and "C.D ()" on separate
        // lines.
        std::string frames = ReplaceAll(detail.substr(at + 3), " at ", "\n");
        frames = ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
        parsed.extraStack = Trim(frames);
    }
    std::size_t lua = detail.find(".lua");
    std::size_t traceback = detail.find("stack traceback:");
    if (parsed.type == "LuaScriptException" && lua != std::string::npos && lua > 0 &&
        traceback != std::string::npos && traceback > 0) {
        // Replaces the reason cut at " at ", since a Lua message may contain that text itself;
        // everything before the traceback is kept.
        parsed.reason = detail.substr(0, traceback);
        // 16 is the length of "stack traceback:". A line break goes in before each " [" so that
        // every such entry starts its own line.
        std::string lines = Trim(ReplaceAll(detail.substr(traceback + 16), " [", " \n["));
        parsed.extraStack = parsed.extraStack.empty() ? lines : parsed.extraStack + "\n" + lines;
    }
    return parsed;
}

ParsedLogMessage ExceptionLogParser::ParseException(const std::string& message) {
    static const std::regex kException(R"(^(\S+):\s*([\s\S]*))");
    ParsedLogMessage parsed;
    std::smatch match;
    if (std::regex_search(message, match, kException)) {
        parsed.type = Trim(match.str(1));
        parsed.reason = Trim(match.str(2));
    }
    return parsed;
}

std::string ExceptionLogParser::Trim(const std::string& text) {
    const char* kSpace = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The search resumes after the inserted text, so a replacement containing the searched text is not
// replaced again. The searched text must not be empty, as an empty one matches at every position.
std::string ExceptionLogParser::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace GameException
