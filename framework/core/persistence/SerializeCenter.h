#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/crypto/Bytes.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/JsonHelper.h"

namespace KavoFramWork {

// A type "marked serializable": it converts to a JSON tree and back (records declared with
// KAVO_JSON_RECORD, numbers, texts, containers of such).
template <class T>
concept SerializableType = std::default_initializable<T> && requires(JsonData& json, const T& value, T& out) {
    json = value;
    json.get_to(out);
};

// Byte snapshots of objects. A snapshot is the CBOR form of the object's JSON tree, tagged with
// its type, so that reading it as another type fails. Stateless; any thread.
class SerializeCenter {
public:
    // The snapshot of the object; none for a null object or a type that is not serializable (no
    // log), and none (logged) when the object cannot be written.
    template <class T>
    static std::optional<Bytes> SerializeObject(const T* object) {
        if constexpr (SerializableType<T>) {
            if (object == nullptr) {
                return std::nullopt;
            }
            return Pack(typeid(T).name(), [object] { return JsonData(*object); });
        } else {
            return std::nullopt;
        }
    }
    // The object of a snapshot; null for no bytes, and null (logged) for a damaged snapshot or
    // one of another type.
    template <SerializableType T>
    static std::unique_ptr<T> DeSerializeObject(const Bytes& bytes) {
        if (bytes.empty()) {
            return nullptr;
        }
        std::optional<JsonData> data = Unpack(bytes, typeid(T).name(), TypeName::Short<T>());
        if (!data) {
            return nullptr;
        }
        return Read<T>(*data);
    }

private:
    static std::optional<Bytes> Pack(const std::string& typeKey, const std::function<JsonData()>& tree);
    static std::optional<JsonData> Unpack(const Bytes& bytes, const std::string& typeKey,
                                          const std::string& typeName);
    static void LogError(const std::string& message);
    template <class T>
    static std::unique_ptr<T> Read(const JsonData& data) {
        try {
            auto object = std::make_unique<T>();
            data.get_to(*object);
            return object;
        } catch (const std::exception& e) {
            LogError(e.what());
            return nullptr;
        }
    }
};

}  // namespace KavoFramWork
