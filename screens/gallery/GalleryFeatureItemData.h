#pragma once

#include <functional>
#include <memory>

#include "data/picture/NetFeatureConfig.h"
#include "engine/math/Vector2.h"
#include "screens/gallery/ListAdaptType.h"

namespace PelkoParade::UI {

// The data of one theme card of a gallery list.
struct GalleryFeatureItemData {
    using ConfigPtr = std::shared_ptr<const QD::NetFeatureConfig>;

    ConfigPtr config;
    std::function<void(const ConfigPtr&)> itemClickHandle;
    Engine::Vector2 itemSize;
    ListAdaptType adaptType = ListAdaptType::normal;
};

}  // namespace PelkoParade::UI
