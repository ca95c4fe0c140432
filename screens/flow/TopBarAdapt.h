#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace PelkoParade::UI {

// The top bar of a full-screen window, made taller for the phone's notch or status bar.
class TopBarAdapt {
public:
    static constexpr float kNotchGrowth = 88.0f;

    // The bar grows by 88 on the notched-phone layout, else by the safe area's inset at the top of
    // the window's root; call it once the window is laid out. Nothing without a bar.
    static void Grow(Engine::RectTransform* bar, const Engine::Component& window);
};

}  // namespace PelkoParade::UI
