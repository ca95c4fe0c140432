/*
 * Lets the player unlock one picture by spending gems or by watching a rewarded video. ShowView
 * hands over the picture name and a success callback, which OnBeforeShow stores for the showing.
 * Both ways meet in DoUnlockPic, which records the unlock, and then OnAfterUnlockPic, which runs
 * the callback and closes; the gem way puts the spending animation between the two. Gem count and
 * ad status events keep the buttons current from OnBeforeShow until OnBeforeHide.
 */
#include "screens/road/Panel_UnlockPicView.h"

#include "data/manager/DataHelper.h"
#include "engine/ui/Button.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/flow/PropsReduceWindow.h"
#include "screens/flow/UIChild.h"
#include "services/ads/GameADManager.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_UnlockPicView>("UI/Prefabs/GameNormalView/Panel_UnlockPicView");

// Shared by ShowView and OnBeforeShow, so that both sides of the context use the same keys.
constexpr const char* kPicNameKey = "picName";
constexpr const char* kCustomDataKey = "customData";
constexpr const char* kOnUnlockKey = "onSuccesUnlock";
constexpr float kNotchTopGrowth = 88.0f;
}  // namespace

using KestinGame::PropType;
using QD::DataHelper;

void Panel_UnlockPicView::ShowView(const std::string& picName,
                                   std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData> customData,
                                   std::function<void()> onSuccesUnlock) {
    auto showData = std::make_shared<KavoFramWork::UIWindowContextData>();
    showData->Set(kPicNameKey, picName);
    // The callback is stored as an action and must be read back with GetAction, not with Get as
    // the other two values are.
    showData->AddAction(kOnUnlockKey, std::move(onSuccesUnlock));
    showData->Set(kCustomDataKey, std::move(customData));
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_UnlockPicView>(showData);
}

void Panel_UnlockPicView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                         std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveUp(content.Get(), BgMask(), std::move(onComplete), true);
}

void Panel_UnlockPicView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                        std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::PopViewMoveDown(content.Get(), BgMask(), std::move(onComplete));
}

void Panel_UnlockPicView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_UnlockPicView::OnInit() {
    topPanel = UIChild::Get<Engine::RectTransform>(*this, "TopPanel");
    content = UIChild::Get<Engine::RectTransform>(*this, "Content");
    detailTextureComp = UIChild::Get<DetailTextureComp>(*this, "Content/Preview");
    gemProp = UIChild::Get<PopBaseComponent>(*this, "TopPanel/Gems");
    ad_btn = UIChild::Get<GrayBgBtn>(*this, "Content/AdButton");
    gem_btn = UIChild::Get<GrayBgBtn>(*this, "Content/GemButton");
    UIChild::OnClick(UIChild::Get<Engine::Button>(*this, "Content/CloseButton"), this,
                     &Panel_UnlockPicView::OnCloseBtnClick);
    UIChild::OnClick(static_cast<Engine::Button*>(ad_btn.Get()), this, &Panel_UnlockPicView::OnAdBtnClick);
    UIChild::OnClick(static_cast<Engine::Button*>(gem_btn.Get()), this, &Panel_UnlockPicView::OnGemBtnClick);
    if (gemProp) {
        gemProp->Init();
        // The handler is kept by the gem component, so it holds a Ref and tests it before use
        // instead of capturing a bare this.
        Engine::Ref<Panel_UnlockPicView> self(this);
        gemProp->clickHandle = [self] {
            if (self) {
                self->OnGemPropClick();
            }
        };
    }
}

void Panel_UnlockPicView::OnInitEnd() {
    AdaptScreen();
}

// Adds to the current sizes instead of setting absolute ones, so it must run once per window. That
// is why OnInitEnd calls it and not OnBeforeShow: a second call would move everything again. Notch
// phones get the fixed growth and return, so the safe area drop is never added on top of it.
void Panel_UnlockPicView::AdaptScreen() {
    if (!topPanel) {
        return;
    }
    if (KavoFramWork::GameUtil::IsIPhoneX()) {
        topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, kNotchTopGrowth});
        return;
    }
    // The cast relies on the window's root transform being a RectTransform.
    auto& rect = static_cast<Engine::RectTransform&>(*GetSceneObject()->GetTransform());
    const float drop = KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(rect);
    topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, drop});
    topPanel->SetOffsetMax(topPanel->GetOffsetMax() - Engine::Vector2{0.0f, drop});
    if (content) {
        // The content gives up the same height that the safe area takes at the top.
        content->SetSizeDelta(content->GetSizeDelta() - Engine::Vector2{0.0f, drop});
    }
}

// Clears the last showing's values before reading the context, so a missing name or callback stays
// empty and is not inherited. The refreshes at the end set the count and both buttons without
// waiting for the first event.
void Panel_UnlockPicView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) {
    picName.clear();
    m_customData = nullptr;
    onSuccesUnlockHandle = nullptr;
    if (showData) {
        const std::any name = showData->Get(kPicNameKey);
        if (const auto* text = std::any_cast<std::string>(&name)) {
            picName = *text;
        }
        const std::any custom = showData->Get(kCustomDataKey);
        if (const auto* data =
                std::any_cast<std::shared_ptr<KestinGame::Pelko::SpecialPelkoGameCustomData>>(&custom)) {
            m_customData = *data;
        }
        onSuccesUnlockHandle = showData->GetAction(kOnUnlockKey);
    }
    m_PropChanged = KestinGame::GameResponse::Data::onPropCountChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::PropCountChangedArgs>&) { RefreshGems(); });
    m_VideoStatus = KestinGame::UIBridge::OnAdVideoUIStatusChanged.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::AdVideoUIStatusChangedArgs>& args) {
            has_VideoAd = args && args->status;
            RefreshVideoBtn();
        });
    if (gemProp) {
        gemProp->Show(false);
    }
    RefreshGems();
    RefreshVideoBtn();
    if (detailTextureComp) {
        detailTextureComp->LoadPicture(picName, false);
    }
}

int Panel_UnlockPicView::GetGemNum() {
    return DataHelper::GetPropCount(PropType::Gem);
}

// The button turns gray below the price: 29 gems gray it, 30 do not. OnGemBtnClick tests the count
// again, so the look of the button is not what guards the spending.
void Panel_UnlockPicView::RefreshGems() {
    const int gems = GetGemNum();
    if (gemProp) {
        gemProp->ShowTxt(PopBaseComponent::GetPropCountShowTxt(gems));
    }
    if (gem_btn) {
        gem_btn->SetGray(gems < UnLockGemCount);
    }
}

void Panel_UnlockPicView::RefreshVideoBtn() {
    if (ad_btn) {
        ad_btn->SetGray(!has_VideoAd);
    }
}

// The order matters: the gems are taken first, and a refused spend returns with the picture still
// locked. The unlock is recorded before the animation starts, so it doesn't depend on the window
// surviving until the animation ends. Only the callback and the closing wait for it.
void Panel_UnlockPicView::OnGemBtnClick() {
    if (IsLock()) {
        return;
    }
    if (GetGemNum() < UnLockGemCount) {
        PanelView_CommonTipView::ShowView(kNeedMoreGemsKey, {}, PanelView_CommonTipView::kDefaultShowTime);
        return;
    }
    if (!DataHelper::AddPropCount(PropType::Gem, -UnLockGemCount, QD::PropChangedReason::unlockPic, false,
                                  false)) {
        return;
    }
    DoUnlockPic();
    // Read after the spend, so the starting value is rebuilt by adding the price back: a player
    // who had 45 gems now has 15, and the animation runs from 45 to 15.
    const int now = GetGemNum();
    Engine::Ref<Panel_UnlockPicView> self(this);
    PropsReduceWindow::PlayPropReduceAni(
        QD::PropChangedReason::unlockPic, PropType::Gem, now + UnLockGemCount, now,
        [self] {
            if (self) {
                self->OnAfterUnlockPic();
            }
        },
        kSpendDelay);
}

void Panel_UnlockPicView::OnAdBtnClick() {
    if (IsLock()) {
        return;
    }
    if (!has_VideoAd) {
        PanelView_CommonTipView::ShowView(kNoAdsKey, kTryLaterKey, PanelView_CommonTipView::kDefaultShowTime);
        return;
    }
    // The result arrives later through the callback, when the window may be gone, hence the tested
    // Ref.
    Engine::Ref<Panel_UnlockPicView> self(this);
    SDK::GameADManager::Instance()->PlayRV([self](bool rewarded) {
        if (self) {
            self->OnVideoClosed(rewarded);
        }
    });
    SDK::GameADManager::Instance()->SetIVCold();
}

// A video without an earned reward leaves the window open and the picture locked, so the player
// can try again or pay with gems. There is no lock check, because this is an ad result and not a
// click.
void Panel_UnlockPicView::OnVideoClosed(bool rewarded) {
    if (!rewarded || picName.empty()) {
        return;
    }
    DoUnlockPic();
    OnAfterUnlockPic();
}

void Panel_UnlockPicView::DoUnlockPic() {
    DataHelper::UnlockPic(picName);
}

// The callback is moved to a local and the field cleared before the call, so it can run only once
// even if it leads back here. It runs before HideView because OnAfterHide drops the stored
// callback.
void Panel_UnlockPicView::OnAfterUnlockPic() {
    std::function<void()> unlocked = onSuccesUnlockHandle;
    onSuccesUnlockHandle = nullptr;
    if (unlocked) {
        unlocked();
    }
    HideView(true);
}

void Panel_UnlockPicView::OnGemPropClick() {
    if (!IsLock()) {
        Panel_AdGetGemView::ShowView();
    }
}

void Panel_UnlockPicView::OnCloseBtnClick() {
    if (!IsLock()) {
        HideView(true);
    }
}

// Uses the accessor that does not create a manager; with none alive there is nothing to hide from
// and the call does nothing.
void Panel_UnlockPicView::HideView(bool ani) {
    if (auto* manager = KavoFramWork::UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, ani, nullptr);
    }
}

// Both handlers capture this and touch the buttons, so they are detached before the window goes
// away.
void Panel_UnlockPicView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    if (gemProp) {
        gemProp->Hide(false);
    }
    m_PropChanged.Unsubscribe();
    m_VideoStatus.Unsubscribe();
}

// Drops the callback of a window closed without an unlock, along with whatever it captured. The
// preview is released only now, so it stays visible during the exit animation.
void Panel_UnlockPicView::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    m_customData = nullptr;
    onSuccesUnlockHandle = nullptr;
    if (detailTextureComp) {
        detailTextureComp->ReleasePic();
    }
}

}  // namespace PelkoParade::UI
