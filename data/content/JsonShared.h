#pragma once

// The JSON form of a record held by a shared handle (std::shared_ptr): null, or the record's
// own form. The content caches keep their picture records this way, so that a list and the
// lookup maps share one record.

#include <memory>

#include <nlohmann/json.hpp>

namespace nlohmann {

template <class T>
struct adl_serializer<std::shared_ptr<T>> {
    template <class Json>
    static void to_json(Json& json, const std::shared_ptr<T>& value) {
        if (value) {
            json = *value;
        } else {
            json = nullptr;
        }
    }
    template <class Json>
    static void from_json(const Json& json, std::shared_ptr<T>& value) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto read = std::make_shared<T>();
        json.get_to(*read);
        value = std::move(read);
    }
};

}  // namespace nlohmann
