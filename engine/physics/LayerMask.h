#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// Names of the 32 object layers (SceneObject::SetLayer) and masks built from them. Layers 0, 1, 2,
// 4 and 5 are "Default", "TransparentFX", "Ignore Raycast", "Water" and "UI"; the game names the
// others with SetLayerName or AddLayer.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, empty when it has none or lies outside 0..31.
    static std::string LayerToName(int layer);
    // The mask with the bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (0..31); false outside that range or for an empty name.
    static bool SetLayerName(int layer, std::string_view name);
    // Gives the name to the first unnamed layer from 8 on (the existing one when it is named);
    // -1 when every layer is taken.
    static int AddLayer(std::string_view name);
};

}  // namespace Engine
