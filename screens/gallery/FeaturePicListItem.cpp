/*
 * Adds a tag to the base picture cell, switched on or off at each redraw.
 */
#include "screens/gallery/FeaturePicListItem.h"

#include "screens/flow/UIChild.h"
#include "screens/gallery/Feature_ScrollViewCustomItemData.h"

namespace PelkoParade::UI {

void FeaturePicListItem::OnInitCell() {
    freeTag = UIChild::Object(*this, "Root/Free");
}

void FeaturePicListItem::OnRedrawCell() {
    if (!freeTag) {
        return;
    }
    // Null for an empty cell or plain picture data, so the tag is hidden then.
    const auto* data = dynamic_cast<const Feature_ScrollViewCustomItemData*>(ItemData().get());
    freeTag->SetActive(data != nullptr && data->showFree);
}

}  // namespace PelkoParade::UI
