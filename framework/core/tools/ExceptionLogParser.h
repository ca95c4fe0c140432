#pragma once

#include <string>

namespace GameException {

// The type and reason read from an engine error message, and text to add to its stack.
struct ParsedLogMessage {
    std::string type;
    std::string reason;
    std::string extraStack;
};

// Reads "Unhandled Exception: Type: detail" errors and "Type: message" exceptions.
class ExceptionLogParser {
public:
    // The parts of an unhandled-exception error message; all empty when it does not match.
    static ParsedLogMessage ParseUnhandled(const std::string& message);
    // The parts of an exception message; all empty when it does not match.
    static ParsedLogMessage ParseException(const std::string& message);

private:
    static std::string Trim(const std::string& text);
    static std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
};

}  // namespace GameException
