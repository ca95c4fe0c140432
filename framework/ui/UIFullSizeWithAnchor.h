#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace KavoFramWork {

// Keeps its rectangle at the aspect of a base size: one frame after it starts, a horizontal
// resizer sets its height from its width (as its anchors make it) and the base's aspect.
class UIFullSizeWithAnchor final : public Engine::Behaviour {
public:
    enum class ResizeBase { Vertical = 0, Horizontal = 1 };

    Engine::Vector2 sizeBase;
    ResizeBase resizeBase = ResizeBase::Horizontal;

    void ResetUISize();

protected:
    void Start() override;

private:
    Engine::Routine ResizeNextFrame();

    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace KavoFramWork
