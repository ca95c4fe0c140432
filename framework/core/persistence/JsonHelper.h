#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

// A JSON tree; objects keep their keys in insertion order.
using JsonData = nlohmann::ordered_json;

// The one JSON facade. Both writers are nlohmann-json: the light one writes compact text, the
// full one indented text. Records convert through KAVO_JSON_RECORD (JsonRecord.h) or any
// nlohmann to_json/from_json pair. Nothing here throws.
class JsonHelper {
public:
    enum class JsonLib { LightMapper = 0, FullLibrary = 1 };

    // The JSON text of the object: compact, or indented with FullLibrary. Text that is not UTF-8
    // is written with replacement characters.
    template <class T>
    static std::string ToJson(const T& object, JsonLib library = JsonLib::LightMapper) {
        return Dump(JsonData(object), library);
    }
    // The same for an object that may be missing; none for null.
    template <class T>
    static std::optional<std::string> ToJson(const T* object, JsonLib library = JsonLib::LightMapper) {
        return object == nullptr ? std::nullopt : std::optional<std::string>(ToJson(*object, library));
    }
    // The object of type T read from the text; null for empty text, and null with an error in
    // error (when given) for malformed text or values of the wrong type.
    template <class T>
    static std::unique_ptr<T> ToObject(const std::string& text, JsonLib library = JsonLib::LightMapper,
                                       std::string* error = nullptr) {
        (void)library;  // one reader serves both
        if (text.empty()) {
            return nullptr;
        }
        try {
            auto object = std::make_unique<T>();
            JsonData::parse(text).get_to(*object);
            return object;
        } catch (const std::exception& e) {
            if (error != nullptr) {
                *error = e.what();
            }
            return nullptr;
        }
    }
    // The same with the light reader; malformed text is logged with the type.
    template <class T>
    static std::unique_ptr<T> ToObjectLogged(const std::string& text) {
        if (text.empty()) {
            return nullptr;
        }
        std::string error;
        std::unique_ptr<T> object = ToObject<T>(text, JsonLib::LightMapper, &error);
        if (!object) {
            Engine::Log::Error("Str " + text + " Serialize <" + TypeName::Short<T>() +
                               "> ToObject Error: " + error);
        }
        return object;
    }
    // The text of a tree: compact, or indented with FullLibrary.
    static std::string Dump(const JsonData& json, JsonLib library = JsonLib::LightMapper) {
        return json.dump(library == JsonLib::FullLibrary ? 4 : -1, ' ', false,
                         nlohmann::detail::error_handler_t::replace);
    }
};

}  // namespace KavoFramWork
