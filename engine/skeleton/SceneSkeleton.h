#pragma once

#include <string>

#include "engine/skeleton/SkeletonComponent.h"

namespace Engine {

// A skeleton drawn in the scene, ordered among the scene's renderers by layer and order.
class SceneSkeleton final : public SkeletonComponent {
public:
    const std::string& GetSortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

private:
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
};

}  // namespace Engine
