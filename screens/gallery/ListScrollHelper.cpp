/*
 * Brings a picture list back to its first entry and finds entries by picture name, keeping no
 * state of its own.
 */
#include "screens/gallery/ListScrollHelper.h"

#include <memory>

#include "screens/gallery/GalleryListItemData.h"

namespace PelkoParade::UI {

void ListScrollHelper::ScrollToTop(KavoFramWork::ScrollView& view, std::function<void()> onFinish) {
    view.StopMovement();
    Engine::RectTransform* content = view.GetContent();
    Engine::RectTransform* viewport = view.GetViewport();
    if (content != nullptr && viewport != nullptr) {
        // The scroll time is fixed, so the distance is capped: with a viewport 1500 high, a list
        // at 9000 jumps to 3000 and scrolls from there.
        const float limit = viewport->GetRect().height * 2.0f;
        if (content->GetAnchoredPosition().y > limit) {
            content->SetAnchoredPosition({content->GetAnchoredPosition().x, limit});
            view.Refresh();
        }
    }
    view.ScrollToItem(0, kScrollToTopSeconds, std::move(onFinish));
}

int ListScrollHelper::FindPictureEntry(const KavoFramWork::ScrollView& view, const std::string& picName) {
    if (picName.empty()) {
        return -1;
    }
    for (int i = 0; i < view.DataCount(); ++i) {
        // The pointer form of any_cast gives null for entries of another type, which are passed
        // over instead of throwing.
        const auto* data =
            std::any_cast<std::shared_ptr<GalleryListItemData>>(&view.GetDataByIndex(i)->GetData());
        if (data != nullptr && *data && (*data)->GetPicName() == picName) {
            return i;
        }
    }
    return -1;
}

}  // namespace PelkoParade::UI
