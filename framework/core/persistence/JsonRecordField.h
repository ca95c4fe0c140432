#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/platform/JsonNumber.h"
#include "framework/core/persistence/JsonOptional.h"

namespace KavoFramWork {

// One saved field of a record (JsonRecord.h), written so that it always reads back and read so
// that a bad number costs that field only. JSON has no form for a non-finite float (it would be
// written as null), so a field holding one is written as its default, logged. A field that
// reads as null where a number belongs, or as a number its type cannot hold (which the JSON
// library would convert with undefined or wrapped results), keeps the value the record was
// constructed with, logged; any other mismatch still fails the whole record.
class JsonRecordField {
public:
    template <class Json, class Record, class Owner, class Field>
    static void Write(Json& json, const char* name, const Record& record, Field Owner::*member) {
        Json value = record.*member;
        if (HasNonFinite(value)) {
            Engine::Log::Warning(std::string("JsonRecord: the field ") + name +
                                 " is not finite; its default is stored");
            value = DefaultOf<Record>(member);
        }
        json[name] = std::move(value);
    }

    template <class Json, class Field>
    static void Read(const Json& json, const char* name, Field& field) {
        auto found = json.find(name);
        if (found == json.end()) {
            return;
        }
        if (HoldsBadNumber<Field>(*found)) {
            Engine::Log::Warning(std::string("JsonRecord: the field ") + name +
                                 " holds null or a number out of its range; it keeps its default");
            return;
        }
        found->get_to(field);
    }

private:
    template <class T>
    static constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    template <class T>
    static constexpr bool kIsMap = requires {
        typename T::key_type;
        typename T::mapped_type;
    };
    template <class T>
    static constexpr bool kIsOptional = requires {
        typename T::value_type;
        requires std::is_same_v<T, std::optional<typename T::value_type>>;
    };
    template <class T>
    static constexpr bool kIsSequence = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>;

    template <class Json>
    static bool HasNonFinite(const Json& value) {
        if (value.is_number_float()) {
            return !std::isfinite(value.template get<double>());
        }
        return value.is_structured() &&
               std::any_of(value.begin(), value.end(), [](const Json& item) { return HasNonFinite(item); });
    }

    template <class Record, class Owner, class Field>
    static Field DefaultOf(Field Owner::*member) {
        if constexpr (std::is_default_constructible_v<Record>) {
            return Record{}.*member;
        } else {
            return Field{};
        }
    }

    // Whether reading the value as a T would meet a null where a number belongs, or a number out
    // of its type's range.
    template <class T, class Json>
    static bool HoldsBadNumber(const Json& value) {
        if constexpr (nlohmann::detail::is_basic_json<T>::value) {
            return false;
        } else if constexpr (kIsOptional<T>) {
            return !value.is_null() && HoldsBadNumber<typename T::value_type>(value);
        } else if constexpr (std::is_enum_v<T>) {
            return HoldsBadNumber<std::underlying_type_t<T>>(value);
        } else if constexpr (kIsNumber<T>) {
            return value.is_null() || (value.is_number() && !Engine::JsonNumber::Fits<T>(value));
        } else if constexpr (kIsMap<T>) {
            return MapHoldsBadNumber<typename T::key_type, typename T::mapped_type>(value);
        } else if constexpr (kIsSequence<T>) {
            return value.is_array() && std::any_of(value.begin(), value.end(), [](const Json& item) {
                       return HoldsBadNumber<std::ranges::range_value_t<T>>(item);
                   });
        } else {
            return false;
        }
    }

    // A map is read from an object of values or from an array of [key, value] pairs. The JSON
    // library converts a pair's first item before it finds the pair short or long, so a pair of
    // any length is checked for the items it has.
    template <class Key, class Value, class Json>
    static bool MapHoldsBadNumber(const Json& value) {
        if (value.is_object()) {
            return std::any_of(value.begin(), value.end(),
                               [](const Json& item) { return HoldsBadNumber<Value>(item); });
        }
        return value.is_array() && std::any_of(value.begin(), value.end(), [](const Json& pair) {
                   return pair.is_array() && ((!pair.empty() && HoldsBadNumber<Key>(pair[0])) ||
                                              (pair.size() > 1 && HoldsBadNumber<Value>(pair[1])));
               });
    }
};

}  // namespace KavoFramWork
