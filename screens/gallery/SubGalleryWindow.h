#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/globals/PictureClass.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/events/PicViewType.h"
#include "framework/ui/MyScrollRect.h"
#include "framework/ui/PageViewItem.h"
#include "framework/ui/ScrollRectListener.h"

namespace PelkoParade::UI {

// A page of a pager of category galleries: the category's name ("Name") over a picture list
// ("List", with its scroll listener) and a button ("Button"). The list is not filled: it has no
// category list and loads nothing; the list's triggers and the button do nothing.
class SubGalleryWindow final : public KavoFramWork::PageViewItem {
public:
    const std::string& CategoryName() const { return categoryName; }
    // Always none.
    std::optional<std::vector<QD::PictureClass>> GetData_Category() const { return std::nullopt; }
    void LoadCategory() {}
    // Not a picture window: these answer nothing and the default view type.
    Engine::RectTransform* GetPictureRect(const std::string&) const { return nullptr; }
    PicViewType GetPicViewType() const { return PicViewType{}; }

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;

private:
    std::string categoryName;
    Engine::Ref<Engine::Text> txt_name;
    Engine::Ref<Engine::Button> btn_subGallery;
    Engine::Ref<KavoFramWork::MyScrollRect> scrollView;
    Engine::Ref<KavoFramWork::ScrollRectListener> srListener;
};

}  // namespace PelkoParade::UI
