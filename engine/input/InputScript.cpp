/*
 * Turns script text into ScriptCommand values and a list of errors. Parse splits the text into
 * lines and words; ParseArguments then picks the command by its first word and checks the rest
 * with Number and ParseKey. A wrong line yields an error in place of a command, and parsing goes
 * on with the next line. Nothing is played here.
 */
#include "engine/input/InputScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Engine {

namespace {

// Frame counts from here on do not fit an int.
constexpr float kFramesLimit = 2147483648.0f;

// The cast to unsigned char is needed because std::tolower is undefined for most negative values,
// which a plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// from_chars stops at the first character it cannot use, so "540px" fails because stop falls short
// of the end. It does accept "inf" and "nan", which isfinite then refuses.
bool Number(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && stop == end && std::isfinite(out);
}

// Callers check the word count first, since words[first + i] has no bounds check; out needs room
// for count floats.
bool Numbers(const std::vector<std::string>& words, std::size_t first, std::size_t count, float* out) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!Number(words[first + i], out[i])) {
            return false;
        }
    }
    return true;
}

// Fills the command from the words after its name; the reason when they do not fit.
std::string ParseArguments(const std::vector<std::string>& words, ScriptCommand& command) {
    const std::string name = Lower(words[0]);
    const std::size_t count = words.size() - 1;
    float v[5] = {};
    if (name == "tap") {
        if (count != 2 || !Numbers(words, 1, 2, v)) {
            return "tap needs X Y";
        }
        command.kind = ScriptCommand::Kind::Tap;
        command.from = {v[0], v[1]};
    } else if (name == "drag" || name == "pinch") {
        bool drag = name == "drag";
        // v starts zeroed, so v[4] is 0 and passes the sign test when the optional time is left
        // out.
        if ((count != 4 && count != 5) || !Numbers(words, 1, count, v) || v[4] < 0.0f) {
            return drag ? "drag needs X1 Y1 X2 Y2 [SECONDS >= 0]" : "pinch needs X Y FROM TO [SECONDS >= 0]";
        }
        command.kind = drag ? ScriptCommand::Kind::Drag : ScriptCommand::Kind::Pinch;
        command.from = {v[0], v[1]};
        command.to = drag ? Vector2{v[2], v[3]} : Vector2{v[0], v[1]};
        command.startDistance = drag ? 0.0f : v[2];
        command.endDistance = drag ? 0.0f : v[3];
        command.seconds = count == 5 ? v[4] : InputScript::kDefaultSeconds;
        if (!drag && (v[2] <= 0.0f || v[3] <= 0.0f)) {
            return "pinch distances must be above 0";
        }
    } else if (name == "key") {
        if (count != 1 || !InputScript::ParseKey(words[1], command.key)) {
            return "key needs a key name (escape, back, return, space, a-z, 0-9, f1-f12, arrows)";
        }
        command.kind = ScriptCommand::Kind::Key;
    } else if (name == "wait") {
        // "1.5s" loses its suffix and becomes 1.5 seconds, while "30" stays a frame count. A lone
        // "s" leaves an empty word, which Number refuses.
        std::string amount = count == 1 ? Lower(words[1]) : std::string();
        bool seconds = !amount.empty() && amount.back() == 's';
        if (seconds) {
            amount.pop_back();
        }
        float value = 0.0f;
        // The limit must be tested before the cast to int below, because converting a float of
        // 2^31 or more is undefined. "wait 2.5" fails the floor test, as only times may have a
        // fraction.
        if (count != 1 || !Number(amount, value) || value < 0.0f ||
            (!seconds && (value != std::floor(value) || value >= kFramesLimit))) {
            return "wait needs a whole number of frames or SECONDSs (\"wait 30\", \"wait 1.5s\")";
        }
        command.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
        command.seconds = seconds ? value : 0.0f;
        command.frames = seconds ? 0 : static_cast<int>(value);
    } else if (name == "screenshot") {
        if (count != 1) {
            return "screenshot needs one file name";
        }
        command.kind = ScriptCommand::Kind::Screenshot;
        command.file = words[1];
    } else {
        return "unknown command '" + words[0] + "'";
    }
    return {};
}

}  // namespace

bool InputScript::ParseKey(std::string_view name, KeyCode& key) {
    static const std::map<std::string, KeyCode> kNames = {
        {"escape", KeyCode::Escape},    {"back", KeyCode::Escape},   {"return", KeyCode::Return},
        {"enter", KeyCode::Return},     {"space", KeyCode::Space},   {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},          {"delete", KeyCode::Delete}, {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow}, {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow},
    };
    std::string lower = Lower(name);
    if (auto found = kNames.find(lower); found != kNames.end()) {
        key = found->second;
        return true;
    }
    // Letters and digits are found by offset, which relies on KeyCode keeping A to Z and the ten
    // digits from Alpha0 consecutive: "c" gives A + 2.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
        return true;
    }
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[0] - '0'));
        return true;
    }
    // This stays 0 when the digits overflow an int, so the range test refuses "f99999999999"
    // although every digit was consumed. "f12" gives F1 + 11.
    int function = 0;
    if (lower.size() >= 2 && lower[0] == 'f' &&
        std::from_chars(lower.data() + 1, lower.data() + lower.size(), function).ptr ==
            lower.data() + lower.size() &&
        function >= 1 && function <= 12) {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + function - 1);
        return true;
    }
    return false;
}

bool InputScript::Parse(std::string_view text, std::vector<ScriptCommand>& commands,
                        std::vector<Error>& errors) {
    std::istringstream lines{std::string(text)};
    std::string line;
    // The number also counts blank and comment lines, so it matches the line an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) {
            parts.push_back(word);
        }
        if (parts.empty() || parts[0].starts_with('#')) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        if (std::string error = ParseArguments(parts, command); !error.empty()) {
            errors.push_back(Error{number, error});
        } else {
            commands.push_back(std::move(command));
        }
    }
    // Neither list is cleared here: commands are appended, and an error already in the list makes
    // the result false.
    return errors.empty();
}

}  // namespace Engine
