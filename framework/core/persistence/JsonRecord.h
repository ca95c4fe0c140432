#pragma once

// Declares the saved fields of a record once: the JSON names are the member names, written in
// the order given; reading sets only the fields present, so missing ones keep the values the
// record was constructed with. A field is always written in a form that reads back, and a bad
// number read costs that field only (JsonRecordField). Use inside the record's class body:
//
//     struct PlayerSaveData : BaseSaveData {
//         int gems = 0;
//         std::string name;
//         KAVO_JSON_RECORD_DERIVED(PlayerSaveData, BaseSaveData, gems, name)
//     };

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "framework/core/persistence/JsonRecordField.h"

#define KAVO_JSON_WRITE_FIELD(field)                                     \
    ::KavoFramWork::JsonRecordField::Write(kavoJson, #field, kavoRecord, \
                                           &std::remove_cvref_t<decltype(kavoRecord)>::field);
#define KAVO_JSON_READ_FIELD(field) ::KavoFramWork::JsonRecordField::Read(kavoJson, #field, kavoRecord.field);

// The fields of a record without a base record.
#define KAVO_JSON_RECORD(Type, ...)                                                   \
    template <class KavoJson>                                                         \
    friend void to_json(KavoJson& kavoJson, const Type& kavoRecord) {                 \
        kavoJson = KavoJson::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KAVO_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                 \
    template <class KavoJson>                                                         \
    friend void from_json(const KavoJson& kavoJson, Type& kavoRecord) {               \
        if (!kavoJson.is_object()) {                                                  \
            throw std::invalid_argument("a record must be a JSON object");            \
        }                                                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KAVO_JSON_READ_FIELD, __VA_ARGS__))  \
    }

// The fields of a record whose base record declares its own; the base's fields come first.
#define KAVO_JSON_RECORD_DERIVED(Type, Base, ...)                                     \
    template <class KavoJson>                                                         \
    friend void to_json(KavoJson& kavoJson, const Type& kavoRecord) {                 \
        to_json(kavoJson, static_cast<const Base&>(kavoRecord));                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KAVO_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                 \
    template <class KavoJson>                                                         \
    friend void from_json(const KavoJson& kavoJson, Type& kavoRecord) {               \
        from_json(kavoJson, static_cast<Base&>(kavoRecord));                          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KAVO_JSON_READ_FIELD, __VA_ARGS__))  \
    }
