/*
 * Keeps one table of layer names, shared by all callers, and looks up layers and builds masks from
 * it. An empty string marks an unnamed layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace Engine {

namespace {

constexpr int kFirstUserLayer = 8;

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> table;
        table[0] = "Default";
        table[1] = "TransparentFX";
        table[2] = "Ignore Raycast";
        table[4] = "Water";
        table[5] = "UI";
        return table;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, such as 3.
    if (name.empty()) {
        return -1;
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (Names()[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" give 1 | 32 = 33. The unsigned 1 keeps the shift valid for layer
            // 31, whose mask comes back as a negative int.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount || name.empty()) {
        return false;
    }
    Names()[layer] = std::string(name);
    return true;
}

int LayerMask::AddLayer(std::string_view name) {
    int existing = NameToLayer(name);
    // For an empty name existing is already -1, so that is what returns.
    if (existing >= 0 || name.empty()) {
        return existing;
    }
    // Unnamed layers below 8 are passed over; only SetLayerName can name them.
    for (int layer = kFirstUserLayer; layer < kLayerCount; ++layer) {
        if (Names()[layer].empty()) {
            Names()[layer] = std::string(name);
            return layer;
        }
    }
    return -1;
}

}  // namespace Engine
