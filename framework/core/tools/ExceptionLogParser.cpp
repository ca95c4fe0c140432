/*
 * Splits engine messages into a type, a reason and extra stack text. Both parse methods use
 * ReadToken to take the type before a colon and then trim what follows. ParseUnhandled also cuts
 * the type to its last dotted part and moves stack frames, or a Lua traceback, out of the reason.
 */
#include "framework/core/tools/ExceptionLogParser.h"

#include <cctype>

namespace GameException {

namespace {

bool IsSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, and a plain char can be
    // negative for non-ASCII bytes, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t SkipSpace(const std::string& text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// Reads "token:" at `at` (a token without blanks); the position after the colon, or npos.
std::size_t ReadToken(const std::string& text, std::size_t at, std::string& token) {
    std::size_t end = at;
    while (end < text.size() && !IsSpace(text[end])) {
        ++end;
    }
    // The token ends at the last colon before the first blank, as a greedy match would take it.
    std::size_t colon = text.rfind(':', end == 0 ? 0 : end - 1);
    // rfind can run back past at, for example to the colon of "Exception:", so a colon before the
    // token is refused, as is an empty token. "A::B: text" gives A::B.
    if (colon == std::string::npos || colon < at || colon == at) {
        return std::string::npos;
    }
    token = text.substr(at, colon - at);
    return colon + 1;
}

}  // namespace

ParsedLogMessage ExceptionLogParser::ParseUnhandled(const std::string& message) {
    // "Unhandled" blanks "Exception:" blanks type ":" blanks detail; plain scanning, so that a
    // long message cannot exhaust the stack the way a backtracking expression can.
    ParsedLogMessage parsed;
    const std::string kHead = "Unhandled";
    if (message.rfind(kHead, 0) != 0 || kHead.size() >= message.size() || !IsSpace(message[kHead.size()])) {
        return parsed;
    }
    std::size_t at = SkipSpace(message, kHead.size());
    const std::string kException = "Exception:";
    // SkipSpace stops at the text's size at the latest, so compare cannot throw for a position out
    // of range.
    if (message.compare(at, kException.size(), kException) != 0) {
        return parsed;
    }
    at = SkipSpace(message, at + kException.size());
    std::string type;
    std::size_t after = ReadToken(message, at, type);
    if (after == std::string::npos) {
        return parsed;
    }
    parsed.type = Trim(type);
    std::size_t dot = parsed.type.rfind('.');
    // System.IO.IOException becomes IOException.
    if (dot != std::string::npos && dot > 0) {
        parsed.type = parsed.type.substr(dot + 1);
    }
    std::string detail = Trim(message.substr(SkipSpace(message, after)));
    parsed.reason = detail;
    std::size_t frameStart = detail.find(" at ");
    if (frameStart != std::string::npos && frameStart > 0) {
        parsed.reason = detail.substr(0, frameStart);
        // Adding 3 skips " at" but keeps its last blank. "Bad index at A.Run() at B.Go()" gives
        // the reason "Bad index" and the two frames on separate lines.
        std::string frames = ReplaceAll(detail.substr(frameStart + 3), " at ", "\n");
        frames = ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
        parsed.extraStack = Trim(frames);
    }
    std::size_t lua = detail.find(".lua");
    std::size_t traceback = detail.find("stack traceback:");
    if (parsed.type == "LuaScriptException" && lua != std::string::npos && lua > 0 &&
        traceback != std::string::npos && traceback > 0) {
        // The reason is cut again from the full detail, replacing the cut at " at ". The 16 below
        // is the length of "stack traceback:", and each " [" then starts a new line.
        parsed.reason = detail.substr(0, traceback);
        std::string lines = Trim(ReplaceAll(detail.substr(traceback + 16), " [", " \n["));
        parsed.extraStack = parsed.extraStack.empty() ? lines : parsed.extraStack + "\n" + lines;
    }
    return parsed;
}

ParsedLogMessage ExceptionLogParser::ParseException(const std::string& message) {
    ParsedLogMessage parsed;
    std::string type;
    std::size_t after = ReadToken(message, 0, type);
    if (after != std::string::npos) {
        // "System.IOException: disk full" gives the reason "disk full"; unlike ParseUnhandled,
        // this keeps the dotted prefix of the type.
        parsed.type = Trim(type);
        parsed.reason = Trim(message.substr(SkipSpace(message, after)));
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

std::string ExceptionLogParser::ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that contains from is not
    // replaced again. from must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace GameException
