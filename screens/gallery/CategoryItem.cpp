/*
 * Binds one recyclable card to a picture class and keeps its cover, name and red dot in step with
 * it. OnInit finds the parts and subscribes to feature events, so it has to run before
 * SetItemData. ResetItem empties the card for reuse but keeps its parts and subscriptions, which
 * last until OnRelease.
 */
#include "screens/gallery/CategoryItem.h"

#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/LocalizationAgent.h"
#include "framework/ui/UICornerRadius_Rectangle.h"
#include "screens/flow/UIChild.h"
#include "screens/gallery/ListSizeHelper.h"

namespace PelkoParade::UI {

using KestinGame::GameResponse;
using QD::DataHelper;

void CategoryItem::OnInit() {
    scaleRoot = UIChild::Get<Engine::RectTransform>(*this, "Root");
    m_bg = UIChild::Get<NetIconBaseComp>(*this, "Root/Cover");
    tip = UIChild::Get<Engine::Text>(*this, "Root/Name");
    redTip = UIChild::Object(*this, "Root/RedDot");
    const ListAdaptType adapt = ListSizeHelper::GetListAdaptType();
    if (scaleRoot) {
        // The root keeps the design size and is scaled evenly as a whole, so its children keep
        // their design proportions.
        scaleRoot->SetSizeDelta(ListSizeHelper::Get_orgin_CategoryItem_Size(adapt));
        const float scale = ListSizeHelper::Get_Real_Item_Scale(adapt);
        scaleRoot->SetLocalScale({scale, scale, 1.0f});
    }
    if (auto* corner =
            UIChild::Optional<KavoFramWork::UICornerRadius_Rectangle>(*this, "Root/Cover/Picture")) {
        corner->SetCornerRadius(adapt == ListAdaptType::pad ? kPadCornerRadius : kPhoneCornerRadius);
    }
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Root/Button"), this, &CategoryItem::OnClick);
    m_Subscriptions.push_back(GameResponse::Data::onFeatureStateChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FeatureStateChangedArgs>& args) {
            // Other feature state changes cannot affect the dot and are skipped.
            if (args && args->stateType == KestinGame::FeatureStateType::redTip) {
                CheckRedPoint();
            }
        }));
    m_Subscriptions.push_back(GameResponse::NetLoad::onAfterFinishLoadFeatureConfig.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::FinishLoadFeatureConfigArgs>&) { CheckRedPoint(); }));
}

void CategoryItem::SetItemData(const QD::PictureClass& pictureClass,
                               std::function<void(const QD::PictureClass&)> onclick) {
    m_pictureClass = pictureClass;
    clikcHandle = std::move(onclick);
    KavoFramWork::LocalizationAgent::SetLocalizationText(tip.Get(), pictureClass.name);
    RefreshUI();
}

void CategoryItem::RefreshUI() {
    // A class without an image entry leaves the cover untouched; on a recycled card ResetItem has
    // already released the previous one.
    if (m_pictureClass) {
        if (const std::optional<QD::PicClassImage> image =
                DataHelper::GetPicClassImageById(m_pictureClass->id)) {
            LoadBg(image->imageName);
        }
    }
    CheckRedPoint();
}

void CategoryItem::LoadBg(const std::string& picName) {
    if (m_bg) {
        m_bg->LoadNetImage(picName);
    }
}

void CategoryItem::CheckRedPoint() {
    if (redTip) {
        // A card with no class, as after ResetItem, gets its dot turned off here. The theme query
        // runs only for the theme class.
        redTip->SetActive(m_pictureClass && m_pictureClass->IsFeatureClass() &&
                          DataHelper::IsExistNeedRedTipFeature());
    }
}

void CategoryItem::OnClick() {
    if (clikcHandle && m_pictureClass) {
        clikcHandle(*m_pictureClass);
    }
}

void CategoryItem::ReleaseBg() {
    if (m_bg) {
        m_bg->ReleaseTexture(true);
    }
}

// Drops the class and the handler as well as the cover, so a tap on an emptied card does nothing.
void CategoryItem::ResetItem() {
    ReleaseBg();
    m_pictureClass.reset();
    clikcHandle = nullptr;
}

void CategoryItem::OnRelease() {
    // Goes before the base release, so that feature events no longer reach a card being torn down.
    m_Subscriptions.clear();
    BaseUIComponent::OnRelease();
}

}  // namespace PelkoParade::UI
