#pragma once

// The JSON form of a value that may be missing (std::optional): null, or the value's own form.
// Included by JsonRecordField, so every record may hold optional fields.

#include <optional>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <class T>
struct adl_serializer<std::optional<T>> {
    template <class Json>
    static void to_json(Json& json, const std::optional<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    template <class Json>
    static void from_json(const Json& json, std::optional<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T read = value.value_or(T{});
        json.get_to(read);
        value = std::move(read);
    }
};

}  // namespace nlohmann
