/*
 * Raises a bar's height to suit the device, leaving its width alone.
 */
#include "screens/flow/TopBarAdapt.h"

#include "engine/core/SceneObject.h"
#include "framework/core/tools/GameUtil.h"

namespace PelkoParade::UI {

void TopBarAdapt::Grow(Engine::RectTransform* bar, const Engine::Component& window) {
    if (bar == nullptr) {
        return;
    }
    const float growth =
        KavoFramWork::GameUtil::IsIPhoneX()
            ? kNotchGrowth
            : KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(
                  static_cast<const Engine::RectTransform&>(*window.GetSceneObject()->GetTransform()));
    // Adds to the current size, so a second call grows the bar again, by 176 in total on a notched
    // phone.
    bar->SetSizeDelta(bar->GetSizeDelta() + Engine::Vector2{0.0f, growth});
}

}  // namespace PelkoParade::UI
