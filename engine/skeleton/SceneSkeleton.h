#pragma once

#include <string>

#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace Engine {

// A skeleton drawn in the scene by the skeleton renderer on its object (added with it), whose
// sorting layer and order place it among the scene's renderers.
class SceneSkeleton final : public SkeletonComponent {
public:
    // The renderer that draws it; made on first use.
    SkeletonRenderer* GetRenderer();
    int GetSortingOrder();
    void SetSortingOrder(int order) { GetRenderer()->SetSortingOrder(order); }

protected:
    void Awake() override;
};

}  // namespace Engine
