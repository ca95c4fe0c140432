/*
 * Sells a single feature for gems in a popup. ShowView puts the feature's config into the window's
 * context data, OnBeforeShow takes it out again, and a tap on the unlock bar runs
 * OnUnlockBtnClick, which checks the lock state and the balance, pays, records the unlock and
 * closes the window when the gem count-down reports its end. The gem counter follows the
 * prop-changed event between OnBeforeShow and OnBeforeHide, so those two calls have to stay
 * paired.
 */
#include "screens/flow/PanelView_UnlockFeatureView.h"

#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/flow/TopBarAdapt.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

using KestinGame::PropType;
using QD::DataHelper;
using QD::FeatureUnlockData;

namespace {
// The constant exists for the call in its initialiser, which ties the window type to its prefab
// path; nothing here reads the value, hence maybe_unused.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_UnlockFeatureView>("UI/Prefabs/FeatureView/Panel_UnlockFeatureView");
}  // namespace

void PanelView_UnlockFeatureView::ShowView(std::shared_ptr<const QD::NetFeatureConfig> config) {
    if (!config) {
        return;
    }
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    // The value goes in as exactly shared_ptr<const NetFeatureConfig>. OnBeforeShow casts to that
    // same type, so a change of the type here must be made there too.
    showData->Set(kConfigKey, std::move(config));
    KavoFramWork::UIManager::Instance()->ShowWindow<PanelView_UnlockFeatureView>(showData);
}

void PanelView_UnlockFeatureView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void PanelView_UnlockFeatureView::OnInit() {
    topPanel = BindField<Engine::RectTransform>("TopPanel");
    content = BindField<Engine::RectTransform>("Content");
    txt_Rect = BindField<Engine::RectTransform>("Content/Text");
    gemProp = BindField<PopBaseComponent>("TopPanel/Gems");
    unlock_btn = BindField<FeatureUnlockComp>("Content/Unlock");
    // The text's y is read once, before the first show, and serves as the resting position that
    // OnBeforeShow restores.
    if (txt_Rect) {
        orgin_txt_pos_y = txt_Rect->GetAnchoredPosition().y;
    }
    UIChild::OnClick(BindField<Engine::Button>("Content/Close"), this,
                     &PanelView_UnlockFeatureView::OnCloseClick);
    if (unlock_btn) {
        unlock_btn->Init();
        // The handler holds a Ref and tests it on each tap, so an emptied Ref makes the tap do
        // nothing.
        Engine::Ref<PanelView_UnlockFeatureView> self(this);
        unlock_btn->btnHandler = [self] {
            if (self) {
                self->OnUnlockBtnClick();
            }
        };
    }
    if (gemProp) {
        gemProp->Init();
    }
}

void PanelView_UnlockFeatureView::OnInitEnd() {
    TopBarAdapt::Grow(topPanel.Get(), *this);
}

void PanelView_UnlockFeatureView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    // The old config is dropped first, so a show without context data, or with a value of another
    // type, leaves none instead of the previous feature.
    config = nullptr;
    if (showData) {
        const std::any stored = showData->Get(kConfigKey);
        // The pointer form of any_cast gives null on a type mismatch where the reference form
        // would throw. The record points into the local copy, so the shared_ptr is copied out
        // before that copy dies.
        if (const auto* record = std::any_cast<std::shared_ptr<const QD::NetFeatureConfig>>(&stored)) {
            config = *record;
        }
    }
    m_PropChanged = KestinGame::GameResponse::Data::onPropCountChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PropCountChangedArgs>&) { ShowGems(); });
    if (gemProp) {
        gemProp->Show(false);
    }
    // The event reports only changes, so the counter needs this first fill by hand.
    ShowGems();
    if (unlock_btn) {
        // The bar must have the new config before Refresh, or it would draw itself for the feature
        // of the last show.
        unlock_btn->config = config;
        unlock_btn->Refresh();
    }
    if (txt_Rect) {
        const Engine::Vector2 position = txt_Rect->GetAnchoredPosition();
        txt_Rect->SetAnchoredPosition({position.x, orgin_txt_pos_y});
    }
}

void PanelView_UnlockFeatureView::ShowGems() {
    if (gemProp) {
        gemProp->SetShowNum(DataHelper::GetPropCount(PropType::Gem));
    }
}

// Runs the purchase in a fixed order: lock state, balance, payment, unlock, count-down. Each early
// return comes before the unlock, so a refused step leaves the feature as it was.
void PanelView_UnlockFeatureView::OnUnlockBtnClick() {
    if (IsLock()) {
        return;
    }
    const FeatureUnlockData lockState = DataHelper::GetFeatureUnlokData(config.get());
    // A feature that is not locked costs nothing: the window just closes and no gems are taken.
    if (lockState.unlockType == FeatureUnlockData::UnlockType::notLock) {
        Hide(true);
        return;
    }
    const int price = lockState.propPrice;
    // A balance equal to the price is enough: with a price of 200, 199 gems bring the toast and
    // 200 go on to the payment. The window stays open after the toast.
    if (DataHelper::GetPropCount(PropType::Gem) < price) {
        PanelView_CommonTipView::ShowView(kNeedMoreGemsKey, {}, PanelView_CommonTipView::kDefaultShowTime);
        return;
    }
    // The amount is negative because this is a spend. A false result stops here, so the feature is
    // never unlocked without the payment having gone through.
    if (!DataHelper::AddPropCount(PropType::Gem, -price, QD::PropChangedReason::unlockFeature, false,
                                  false)) {
        return;
    }
    DataHelper::UnlockFeature(config->featureId);
    DataHelper::RecordFavouriteFeature(config->featureId);
    // The balance is read after the payment, and the count-down's start is rebuilt by adding the
    // price: from 500 gems at a price of 200, now is 300 and the animation runs from 500 to 300.
    const int now = DataHelper::GetPropCount(PropType::Gem);
    Engine::Ref<PanelView_UnlockFeatureView> self(this);
    PropsReduceWindow::PlayPropReduceAni(
        QD::PropChangedReason::unlockFeature, PropType::Gem, now + price, now,
        [self] {
            if (self) {
                self->Hide(true);
            }
        },
        0.0f);
}

void PanelView_UnlockFeatureView::OnCloseClick() {
    if (!IsLock()) {
        Hide(true);
    }
}

void PanelView_UnlockFeatureView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    if (gemProp) {
        gemProp->Hide(false);
    }
    m_PropChanged.Unsubscribe();
}

// The config is released only here and not in OnBeforeHide, so it is still set while the window is
// on its way out.
void PanelView_UnlockFeatureView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    config = nullptr;
}

void PanelView_UnlockFeatureView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                                 std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void PanelView_UnlockFeatureView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                                std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
