#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/math/Color.h"
#include "framework/core/crypto/Bytes.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/ParseHelper.h"
#include "framework/core/tools/GameUtil.h"

namespace KavoFramWork {

// Parse with defaults, JSON text to typed objects and back, and Base64.
class StaticTools_parse {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // A whole number, or the default.
    static std::int32_t TryParseInt(const std::optional<std::string>& text, std::int32_t defaultValue) {
        return ParseHelper::TryParseInt(text, defaultValue);
    }
    // A decimal with a point, or the default.
    static float TryParseFloat(const std::optional<std::string>& text, float defaultValue) {
        return ParseHelper::TryParseFloat(text, defaultValue);
    }
    // The local date written with a custom format.
    static std::string GetDateTimeString(TimePoint date, const std::string& format) {
        return ParseHelper::GetDateTimeString(date, format);
    }
    // The record of type T read from JSON text; null (logged with the type) for empty or
    // malformed text.
    template <class T>
    static std::unique_ptr<T> ToObject(const std::string& text) {
        return JsonHelper::ToObjectLogged<T>(text);
    }
    // The tree of a JSON text; an empty tree when it does not parse.
    static JsonData ToJsonData(const std::string& text);
    // The compact JSON text of a dictionary.
    static std::string ToString(const std::map<std::string, std::string>& dictionary) {
        return JsonHelper::ToJson(dictionary);
    }
    // The compact JSON text of a tree.
    static std::string ToString(const JsonData& json) { return JsonHelper::Dump(json); }
    // The object's text form (its ToString, else what it writes to a stream); "" for null.
    template <class T>
    static std::string ToString(const T* object) {
        if (object == nullptr) {
            return {};
        }
        if constexpr (requires { object->ToString(); }) {
            return object->ToString();
        } else {
            std::ostringstream text;
            text << *object;
            return text.str();
        }
    }
    // ParseHelper::ParseDicToUrlStr of the parameters.
    static std::string GetProtocolParamToStr(const ParseHelper::Params& params) {
        return ParseHelper::ParseDicToUrlStr(params);
    }
    // Standard Base64 of the bytes.
    static std::string EncodeBytesToBase64Str(const Bytes& bytes);
    // The bytes of a Base64 text; none when it is not Base64.
    static std::optional<Bytes> EncodeBase64StrToBytes(const std::string& text);

    // The colour as an RRGGBBAA text (ColorTools).
    static std::string ColorToStr(const Engine::Color& c);
    // The colour of an RRGGBBAA text (ColorTools).
    static Engine::Color StrToColor(const std::string& str);
    // The value of E named by the text (or its number); false with E's zero value otherwise.
    template <class E>
    static bool TryParseEnum(const std::string& value, E& result) {
        return GameUtil::TryParseEnum(value, result);
    }
    // The same, with or without letter case.
    template <class E>
    static bool TryParseEnum(const std::string& value, bool ignoreCase, E& result) {
        return GameUtil::TryParseEnum(value, ignoreCase, result);
    }
    // The value of E named by the text; E's zero value when it names none.
    template <class E>
    static E ParseEnum(const std::string& value) {
        E result{};
        return TryParseEnum(value, result) ? result : E{};
    }
};

}  // namespace KavoFramWork
