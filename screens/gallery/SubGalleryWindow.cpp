/*
 * Finds the page's children by name and puts the category name it receives into the title.
 */
#include "screens/gallery/SubGalleryWindow.h"

#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void SubGalleryWindow::OnInit() {
    PageViewItem::OnInit();
    txt_name = UIChild::Optional<Engine::Text>(*this, "Name");
    btn_subGallery = UIChild::Optional<Engine::Button>(*this, "Button");
    scrollView = UIChild::Optional<KavoFramWork::MyScrollRect>(*this, "List");
    srListener = UIChild::Optional<KavoFramWork::ScrollRectListener>(*this, "List");
}

void SubGalleryWindow::OnRefreshData(int index, const std::any& data) {
    PageViewItem::OnRefreshData(index, data);
    // The pointer form of any_cast gives null instead of throwing. The type must be exactly
    // std::string; for anything else the page keeps its former name.
    const auto* name = std::any_cast<std::string>(&data);
    if (name == nullptr) {
        return;
    }
    categoryName = *name;
    if (txt_name) {
        txt_name->SetText(categoryName);
    }
}

}  // namespace PelkoParade::UI
