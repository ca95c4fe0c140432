#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/GalleryFeatureItemData.h"
#include "screens/gallery/NetIconBaseComp.h"

namespace PelkoParade::UI {

// The theme card of the gallery list: the cover ("Root/Cover"), the title ("Root/Title"), the
// new and lock tags ("Root/New", "Root/Lock"), the picture count ("Root/Count", with its label
// "Root/Count/Text") and the tap area ("Root/Button"), in a rectangle ("Root") of the design
// card size scaled to the cell.
class GalleryFeatureListItem final : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "GalleryFeatureListItem";

    const std::shared_ptr<GalleryFeatureItemData>& ItemData() const { return itemData; }
    void OnClick();

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override;
    void OnRecycle() override;

private:
    void Redraw();

    Engine::Ref<Engine::RectTransform> scaleRoot;
    Engine::Ref<NetIconBaseComp> coverComp;
    Engine::Ref<Engine::Text> featureTitle;
    Engine::Ref<Engine::SceneObject> newTag;
    Engine::Ref<Engine::SceneObject> lockTag;
    Engine::Ref<Engine::SceneObject> progressObj;
    Engine::Ref<Engine::Text> progressTxt;
    std::shared_ptr<GalleryFeatureItemData> itemData;
};

}  // namespace PelkoParade::UI
