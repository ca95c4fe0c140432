/*
 * Switches one dot between its two looks and sets its preferred width to that of the look now on.
 * Bind must run first, because SetStatus and IsSelected read the references it finds.
 */
#include "screens/gallery/TopBannerLightItem.h"

#include "engine/core/SceneObject.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void TopBannerLightItem::Bind() {
    layoutElement = GetSceneObject()->GetComponent<Engine::LayoutElement>();
    selectObj = UIChild::Get<Engine::RectTransform>(*this, "Select");
    unSelectObj = UIChild::Get<Engine::RectTransform>(*this, "UnSelect");
}

void TopBannerLightItem::Show() {
    GetSceneObject()->SetActive(true);
}

void TopBannerLightItem::Hide() {
    GetSceneObject()->SetActive(false);
}

void TopBannerLightItem::SetStatus(bool selected) {
    if (selectObj) {
        selectObj->GetSceneObject()->SetActive(selected);
    }
    if (unSelectObj) {
        unSelectObj->GetSceneObject()->SetActive(!selected);
    }
    // Measured after the switch above, from the look that is now on. If that look or the layout
    // element is missing, the dot keeps its earlier width.
    Engine::RectTransform* shown = selected ? selectObj.Get() : unSelectObj.Get();
    if (layoutElement && shown) {
        layoutElement->SetPreferredWidth(shown->GetRect().width);
    }
}

bool TopBannerLightItem::IsSelected() const {
    return selectObj && selectObj->GetSceneObject()->GetActiveSelf();
}

}  // namespace PelkoParade::UI
