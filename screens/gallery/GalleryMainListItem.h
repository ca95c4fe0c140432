#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScrollViewItem.h"
#include "screens/gallery/BasePictureComp.h"
#include "screens/gallery/GalleryListItemData.h"
#include "screens/gallery/GalleryPicTagComp.h"

namespace PelkoParade::UI {

// The picture cell of the gallery and category lists: a thumbnail ("Root/Thumb") with its tags
// ("Root/Tags") in a rectangle ("Root") scaled to the cell size, a frame shown while the picture
// is unfinished ("Root/Frame") and a tap area ("Root/Button"). A tap with more than one finger,
// or within the app-wide tap cool-down, is ignored; a tap before the thumbnail is ready shows
// the waiting toast instead.
class GalleryMainListItem : public KavoFramWork::ScrollViewItem {
public:
    static constexpr const char* kTemplateName = "GalleryMainListItem";

    // The picture id of the cell's record; empty without one.
    std::string GetPictureName() const;
    const std::shared_ptr<GalleryListItemData>& ItemData() const { return itemData; }
    BasePictureComp* PictureComp() const { return pictureComp.Get(); }
    GalleryPicTagComp* PicTagComp() const { return picTagComp.Get(); }
    // The tap rules, then the record's handler or the waiting toast.
    void OnClick();
    bool IsMatch(const std::any& para) const override;

protected:
    void OnInit() override;
    void OnRefreshData(int index, const std::any& data) override;
    void OnRefresh() override;
    void OnRecycle() override;
    // Further parts of a derived cell: found once at init, redrawn after the picture.
    virtual void OnInitCell() {}
    virtual void OnRedrawCell() {}
    // The player's record of the picture as the cell shows it (its finished mark or progress).
    virtual std::optional<QD::MyPictureInfo> ShownRecord(const std::string& picName) const;
    Engine::SceneObject* ScaleRootObject() const { return scaleRoot ? scaleRoot->GetSceneObject() : nullptr; }

private:
    void RedrawCell();

    Engine::Ref<Engine::RectTransform> scaleRoot;
    Engine::Ref<BasePictureComp> pictureComp;
    Engine::Ref<GalleryPicTagComp> picTagComp;
    Engine::Ref<Engine::SceneObject> picProgress;
    std::shared_ptr<GalleryListItemData> itemData;
};

}  // namespace PelkoParade::UI
