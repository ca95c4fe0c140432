/*
 * Fills a reusable list cell with one theme's data. OnRefreshData stores the record and Redraw
 * rebuilds the whole look from it, as OnRefresh does again for the record already held. OnRecycle
 * drops the record and the cover texture, so a cell waiting for reuse holds neither.
 */
#include "screens/gallery/GalleryFeatureListItem.h"

#include <algorithm>
#include <string>

#include "data/manager/DataHelper.h"
#include "engine/ui/Button.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListSizeHelper.h"

namespace PelkoParade::UI {

using QD::DataHelper;

void GalleryFeatureListItem::OnInit() {
    ScrollViewItem::OnInit();
    scaleRoot = UIChild::Get<Engine::RectTransform>(*this, "Root");
    coverComp = UIChild::Get<NetIconBaseComp>(*this, "Root/Cover");
    featureTitle = UIChild::Get<Engine::Text>(*this, "Root/Title");
    newTag = UIChild::Object(*this, "Root/New");
    lockTag = UIChild::Object(*this, "Root/Lock");
    progressObj = UIChild::Object(*this, "Root/Count");
    progressTxt = UIChild::Get<Engine::Text>(*this, "Root/Count/Text");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Root/Button"), this,
                     &GalleryFeatureListItem::OnClick);
}

void GalleryFeatureListItem::OnClick() {
    // A recycled cell has no record, and a record may come without a handler; the tap is ignored
    // in both cases.
    if (itemData && itemData->itemClickHandle) {
        itemData->itemClickHandle(itemData->config);
    }
}

void GalleryFeatureListItem::OnRefreshData(int index, const std::any& data) {
    ScrollViewItem::OnRefreshData(index, data);
    // The pointer form of any_cast gives null rather than throwing when the value has another
    // type. The type must match exactly: a shared_ptr to GalleryFeatureItemData, not the bare
    // record.
    const auto* record = std::any_cast<std::shared_ptr<GalleryFeatureItemData>>(&data);
    itemData = record != nullptr ? *record : nullptr;
    Redraw();
}

void GalleryFeatureListItem::OnRefresh() {
    ScrollViewItem::OnRefresh();
    Redraw();
}

void GalleryFeatureListItem::OnRecycle() {
    ScrollViewItem::OnRecycle();
    itemData = nullptr;
    if (coverComp) {
        coverComp->ReleaseTexture(false);
    }
}

void GalleryFeatureListItem::Redraw() {
    if (!scaleRoot) {
        return;
    }
    float scale = 1.0f;
    if (itemData) {
        const Engine::Vector2 size = ListSizeHelper::Get_Orgin_Gallery_Feature_Item_Size(itemData->adaptType);
        scaleRoot->SetSizeDelta(size);
        // The larger ratio is used for both axes, so the card covers the cell without distortion
        // and may reach past it on one side. A 500x400 card in a 250x300 cell has ratios 0.5 and
        // 0.75, so it is drawn at 0.75, or 375x300.
        scale = std::max(itemData->itemSize.x / size.x, itemData->itemSize.y / size.y);
    }
    scaleRoot->SetLocalScale({scale, scale, 1.0f});
    const QD::NetFeatureConfig* config = itemData ? itemData->config.get() : nullptr;
    if (config == nullptr) {
        return;
    }
    KavoFramWork::LocalizationAgent::SetLocalizationText(featureTitle.Get(), config->title);
    newTag->SetActive(DataHelper::HasNewTag(config));
    lockTag->SetActive(DataHelper::GetFeatureUnlokData(config).unlockType !=
                       QD::FeatureUnlockData::UnlockType::notLock);
    if (coverComp) {
        coverComp->LoadNetImage(config->listPic);
    }
    // Only the total of the finished/total pair is shown here, and the count is hidden when that
    // total is 0.
    const int total = DataHelper::GetFeatureFinishProgress(config, true).second;
    progressObj->SetActive(total >= 1);
    if (total >= 1 && progressTxt) {
        progressTxt->SetText(std::to_string(total));
    }
}

}  // namespace PelkoParade::UI
