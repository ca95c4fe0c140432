#include "framework/core/persistence/SerializeCenter.h"

#include <exception>

#include "engine/log/Log.h"

namespace KavoFramWork {

namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kDataField = "data";

}  // namespace

std::optional<Bytes> SerializeCenter::Pack(const std::string& typeKey,
                                           const std::function<JsonData()>& tree) {
    try {
        JsonData snapshot = JsonData::object();
        snapshot[kTypeField] = typeKey;
        snapshot[kDataField] = tree();
        return JsonData::to_cbor(snapshot);
    } catch (const std::exception& e) {
        LogError(e.what());
        return std::nullopt;
    }
}

std::optional<JsonData> SerializeCenter::Unpack(const Bytes& bytes, const std::string& typeKey,
                                                const std::string& typeName) {
    JsonData snapshot = JsonData::from_cbor(bytes, true, false);
    if (snapshot.is_discarded() || !snapshot.is_object() || !snapshot.contains(kDataField)) {
        LogError("the bytes are not an object snapshot");
        return std::nullopt;
    }
    auto type = snapshot.find(kTypeField);
    if (type == snapshot.end() || !type->is_string() || type->get<std::string>() != typeKey) {
        LogError("the snapshot is not of type " + typeName);
        return std::nullopt;
    }
    return std::move(snapshot[kDataField]);
}

void SerializeCenter::LogError(const std::string& message) {
    Engine::Log::Error("SerializeCenter: " + message);
}

}  // namespace KavoFramWork
