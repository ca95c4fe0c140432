#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace KavoFramWork {

// Scales a horizontal layout group's spacing once by the canvas width over the 1080 design width,
// the first time it is enabled with a layout group to scale.
class AutoAdjust final : public Engine::Behaviour {
public:
    enum class AutoAdjustType { none = 0, HorizontalLayoutGroup_Space = 1 };

    AutoAdjustType curType = AutoAdjustType::none;
    // The group to scale; the one on the same object when empty.
    Engine::Ref<Engine::HorizontalLayoutGroup> horizontalLayout;

    bool HasAdjusted() const { return HaveInit; }

protected:
    void OnEnable() override;

private:
    bool HaveInit = false;
};

}  // namespace KavoFramWork
