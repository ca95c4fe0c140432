/*
 * Shows one picture in a reusable list cell and handles taps on it. New data and plain refreshes
 * both end in RedrawCell, which looks up the player's record of the picture and passes the result
 * to the thumbnail, tags and frame. OnInitCell and OnRedrawCell let derived cells add parts of
 * their own after the shared work.
 */
#include "screens/gallery/GalleryMainListItem.h"

#include "data/manager/DataHelper.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

namespace {

constexpr const char* kWaitingKey = "Puzzle waiting";

}  // namespace

void GalleryMainListItem::OnInit() {
    ScrollViewItem::OnInit();
    scaleRoot = UIChild::Get<Engine::RectTransform>(*this, "Root");
    pictureComp = UIChild::Get<BasePictureComp>(*this, "Root/Thumb");
    picTagComp = UIChild::Get<GalleryPicTagComp>(*this, "Root/Tags");
    picProgress = UIChild::OptionalObject(*this, "Root/Frame");
    if (picTagComp) {
        picTagComp->Init();
    }
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Root/Button"), this, &GalleryMainListItem::OnClick);
    // Called last, so a derived cell finds the shared parts already bound.
    OnInitCell();
}

void GalleryMainListItem::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    const auto* record = std::any_cast<std::shared_ptr<GalleryListItemData>>(&data);
    itemData = record != nullptr ? *record : nullptr;
    if (itemData && scaleRoot) {
        const Engine::Rect rect = scaleRoot->GetRect();
        // A rectangle not yet laid out has no size and would divide by zero; the scale then stays
        // as it was. Each axis has its own factor: a 400x400 root for a 300x200 cell gets 0.75 and
        // 0.5.
        if (rect.width > 0.0f && rect.height > 0.0f) {
            scaleRoot->SetLocalScale(
                {itemData->itemSize.x / rect.width, itemData->itemSize.y / rect.height, 1.0f});
        }
    }
    RedrawCell();
}

void GalleryMainListItem::OnRefresh() {
    ScrollViewItem::OnRefresh();
    RedrawCell();
}

void GalleryMainListItem::OnRecycle() {
    ScrollViewItem::OnRecycle();
    itemData = nullptr;
    if (pictureComp) {
        pictureComp->ReleaseTexture(false);
    }
}

std::optional<QD::MyPictureInfo> GalleryMainListItem::ShownRecord(const std::string& picName) const {
    return QD::DataHelper::GetMyPic(picName);
}

void GalleryMainListItem::RedrawCell() {
    if (!scaleRoot || !pictureComp) {
        return;
    }
    if (!itemData) {
        scaleRoot->GetSceneObject()->SetActive(false);
        pictureComp->ReleaseTexture(false);
        // The hook runs for an empty cell too, so derived cells must cope with null item data and
        // can clear their parts here.
        OnRedrawCell();
        return;
    }
    const std::string picName = itemData->GetPicName();
    const std::optional<QD::MyPictureInfo> record = ShownRecord(picName);
    // No record counts as unfinished, so a picture never started shows the frame.
    const bool finished = record && record->isFinished;
    scaleRoot->GetSceneObject()->SetActive(true);
    pictureComp->LoadPicture(picName, finished);
    if (picTagComp) {
        picTagComp->SetLeftTopTag(itemData->picData.get(), itemData->GetPicViewType(), itemData->mixinType);
        picTagComp->SetRightDownTag(itemData->picData.get(), record);
    }
    if (picProgress) {
        picProgress->SetActive(!finished);
    }
    OnRedrawCell();
}

std::string GalleryMainListItem::GetPictureName() const {
    return itemData ? itemData->GetPicName() : std::string();
}

bool GalleryMainListItem::IsMatch(const std::any& para) const {
    const auto* picName = std::any_cast<std::string>(&para);
    // The value must hold a std::string; a character pointer does not match. An empty name is
    // refused because a placeholder's name is empty as well and would otherwise match.
    return picName != nullptr && !picName->empty() && *picName == GetPictureName();
}

void GalleryMainListItem::OnClick() {
    // The touch count is tested first, so a tap with several fingers never reaches the click
    // cooldown check.
    if (Engine::Input::GetTouchCount() > 1 || !QD::DataHelper::CheckAndSetClickGolalCD()) {
        return;
    }
    // A picture opens only once its thumbnail is ready. Until then a tap gives the no-network tip
    // or, if that was not shown, the waiting tip.
    if (pictureComp && pictureComp->TextureIsReady()) {
        if (itemData && itemData->itemClickHandle) {
            itemData->itemClickHandle(itemData->picData, dataIndex());
        }
        return;
    }
    if (!PanelView_CommonTipView::CheckToShowNoNetWorkTip()) {
        PanelView_CommonTipView::CheckToShowView(kWaitingKey);
    }
}

}  // namespace PelkoParade::UI
