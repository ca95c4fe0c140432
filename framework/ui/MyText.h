#pragma once

#include "engine/ui/Text.h"
#include "framework/core/kernel/Action.h"

namespace KavoFramWork {

// A text label that reports its preferred width (its text laid out without limits) every time it
// rebuilds its mesh.
class MyText final : public Engine::Text {
public:
    Action<float> onWidthChange;

protected:
    void OnPopulateMesh(Engine::VertexHelper& vertices) override;
};

}  // namespace KavoFramWork
