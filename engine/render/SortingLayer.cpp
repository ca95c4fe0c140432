/*
 * A layer's value is its index in one process-wide list that starts with "Default" and only grows
 * at the end, so a value stays right once given.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

}  // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const std::vector<std::string>& names = Names();
    auto found = std::find(names.begin(), names.end(), name);
    // "Default" is always in the list, so this second search succeeds and an unknown name gives 0.
    if (found == names.end()) {
        found = std::find(names.begin(), names.end(), "Default");
    }
    return static_cast<int>(found - names.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const std::vector<std::string>& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// On a fresh list the first new name gets 1; adding it again changes nothing and returns 1.
int SortingLayer::Add(std::string_view name) {
    if (!Exists(name)) {
        Names().emplace_back(name);
    }
    return GetLayerValueFromName(name);
}

const std::vector<std::string>& SortingLayer::GetNames() {
    return Names();
}

}  // namespace Engine
