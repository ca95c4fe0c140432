/*
 * Multiplies the spacing in place, so the flag must stop a second pass: at a ratio of 1.5, 10
 * becomes 15 and would next become 22.5.
 */
#include "framework/ui/AutoAdjust.h"

#include "framework/ui/GameHelper.h"

namespace KavoFramWork {

void AutoAdjust::OnEnable() {
    if (HaveInit) {
        return;
    }
    if (curType == AutoAdjustType::HorizontalLayoutGroup_Space) {
        if (!horizontalLayout) {
            horizontalLayout = GetComponent<Engine::HorizontalLayoutGroup>();
        }
        Engine::HorizontalLayoutGroup* group = horizontalLayout.Get();
        if (group == nullptr) {
            // Leaves the flag unset, so the next enable tries again.
            return;
        }
        group->SetSpacing(group->GetSpacing() * GameHelper::GetCanvasRatio().x);
    }
    HaveInit = true;
}

}  // namespace KavoFramWork
