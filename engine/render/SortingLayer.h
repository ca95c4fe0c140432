#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The sorting layers, back to front: "Default", then the layers a program adds (the game adds
// its own at start). A renderer on a later layer draws over one on an earlier layer.
class SortingLayer {
public:
    // The layer's place in the order (0 is the back); unknown names give the value of "Default".
    static int GetLayerValueFromName(std::string_view name);
    // True when the layer exists.
    static bool Exists(std::string_view name);
    // Adds a layer in front of all others (nothing when it exists); returns its value.
    static int Add(std::string_view name);
    // Every layer name, back to front.
    static const std::vector<std::string>& GetNames();
};

}  // namespace Engine
