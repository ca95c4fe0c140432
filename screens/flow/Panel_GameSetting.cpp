/*
 * Shows the settings and writes changed switches back. OnInit binds the prefab's nodes and
 * connects the rows, OnInitEnd fits the scroll view between the top and bottom bars, and
 * OnBeforeShow loads the sound and multi-select rows from UIConfigHelper. A tap on either of these
 * rows flips the stored switch, updates the row and tells subscribers through RaiseChanged. The
 * stored switch is the source of truth; the rows only mirror it.
 */
#include "screens/flow/Panel_GameSetting.h"

#include <algorithm>
#include <memory>

#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "screens/flow/UIChild.h"
#include "screens/flow/UIConfigHelper.h"
#include "services/bridge/SDKManager.h"

namespace PelkoParade::UI {

namespace {
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<Panel_GameSetting>("UI/Prefabs/SettingView/Panel_GameSetting");
}  // namespace

void Panel_GameSetting::ShowView() {
    KavoFramWork::UIManager::Instance()->ShowWindow<Panel_GameSetting>(
        std::make_shared<KavoFramWork::UIWindowContextData>());
}

// Half the width left beside a row of kRowWidth, which is scaled up on wide canvases but never
// below 1. At 1080 the factor 0.9 is raised to 1, giving (1080 - 990) / 2 = 45; at 1440 it is 1.2,
// so the row is 1188 wide and the margin 126. Scaling begins above 1200, and a canvas narrower
// than 990 gives a negative margin.
float Panel_GameSetting::SideMargin(float canvasWidth) {
    return (canvasWidth - kRowWidth * std::max(1.0f, 0.9f * canvasWidth / 1080.0f)) / 2.0f;
}

void Panel_GameSetting::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::Black;
}

void Panel_GameSetting::OnInit() {
    contentPanel = BindField<Engine::RectTransform>("Content");
    topPanel = BindField<Engine::RectTransform>("Content/Top");
    bottomPanel = BindField<Engine::RectTransform>("Content/Bottom");
    m_scrollView = BindField<Engine::RectTransform>("Content/Scroll");
    m_item_Sound = BindField<PaintSettingItem>("Content/Scroll/Sound");
    m_item_Vibrate = BindField<PaintSettingItem>("Content/Scroll/Vibrate");
    m_item_MultiSelect = BindField<PaintSettingItem>("Content/Scroll/MultiSelect");
    appVersionText = BindField<Engine::Text>("Content/Bottom/Version");
    if (appVersionText) {
        auto* bridge = SDK::SDKManager::Instance();
        // Without a bridge the version is left blank, so the prefab's placeholder text does not
        // show.
        appVersionText->SetText(bridge != nullptr ? bridge->GetAppVersion() : std::string());
    }
    UIChild::OnClick(BindField<Engine::Button>("Content/Top/Close"), this, &Panel_GameSetting::OnCloseClick);
    WireRow(m_item_Sound.Get(), &Panel_GameSetting::OnSoundClick);
    WireRow(m_item_MultiSelect.Get(), &Panel_GameSetting::OnMultiSelectClick);
    if (m_item_Vibrate) {
        m_item_Vibrate->Init();
    }
    if (auto* privacy = BindField<Engine::Button>("Content/Scroll/Privacy")) {
        // These two links go to static helpers and use nothing of the window, so the lambdas
        // capture nothing and need no Ref.
        privacy->GetOnClick().AddListener([] { KavoFramWork::GameHelper::OpenUrl_PrivacyPolicy(); });
    }
    if (auto* terms = BindField<Engine::Button>("Content/Scroll/Terms")) {
        terms->GetOnClick().AddListener([] { KavoFramWork::GameHelper::OpenUrl_TermsService(); });
    }
}

void Panel_GameSetting::OnInitEnd() {
    // Runs after OnInit because Layout needs the four panels bound there.
    Layout();
}

// Does nothing unless all four panels were found. It adds to the top bar's current size, so it is
// meant for one run per window: a second one would make the bar taller again.
void Panel_GameSetting::Layout() {
    if (!contentPanel || !topPanel || !bottomPanel || !m_scrollView) {
        return;
    }
    const float drop = KavoFramWork::GameUtil::GetSafeAreaToUIMoveLow_FullCanvasSize(
        static_cast<Engine::RectTransform&>(*GetSceneObject()->GetTransform()));
    // The top bar grows by the safe-area drop, and this must come before its height is read below,
    // or the scroll view would start underneath the enlarged bar.
    topPanel->SetSizeDelta(topPanel->GetSizeDelta() + Engine::Vector2{0.0f, drop});
    const float margin = SideMargin(KavoFramWork::GameUtil::GetUICanvasSize().x);
    // Offsets count from the anchors, with right and top insets negative. For a margin of 45, a
    // bottom bar of 120 and a top bar of 200, the minimum is (45, 120) and the maximum (-45,
    // -200).
    m_scrollView->SetOffsetMin({margin, bottomPanel->GetRect().height});
    m_scrollView->SetOffsetMax({-margin, -topPanel->GetRect().height});
}

// Initialises a row and routes its tap to the given member function. A missing row is skipped, and
// the Ref is tested at tap time because the row keeps the handler after this method returns.
void Panel_GameSetting::WireRow(PaintSettingItem* row, void (Panel_GameSetting::*handler)()) {
    if (row == nullptr) {
        return;
    }
    row->Init();
    Engine::Ref<Panel_GameSetting> self(this);
    row->btnHandler = [self, handler] {
        if (self) {
            (self.Get()->*handler)();
        }
    };
}

void Panel_GameSetting::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    m_NetConfig = KestinGame::GameResponse::Common::onRefreshNetGlobalConfig.Subscribe(
        this, [](const std::shared_ptr<KestinGame::RefreshNetGlobalConfigArgs>&) {});
    if (m_item_Sound) {
        // Reloaded on each show, as the stored switch may have changed while the window was
        // hidden. The second argument is false here and true when the player taps the row.
        m_item_Sound->SetStatus(UIConfigHelper::GetSoundSwitch(), false);
    }
    if (m_item_MultiSelect) {
        m_item_MultiSelect->SetStatus(UIConfigHelper::GetMultiSwitch(), false);
    }
}

void Panel_GameSetting::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    m_NetConfig.Unsubscribe();
}

// Builds the arguments only if somebody listens. Returning early loses nothing, because callers
// have already stored the new value.
void Panel_GameSetting::RaiseChanged(SettingType type, bool status) {
    if (!KestinGame::UIBridge::onSettingValueChanged.HasSubscribers()) {
        return;
    }
    auto args = std::make_shared<KestinGame::SettingValueChangedArgs>();
    args->settingType = type;
    args->switchStatus = status;
    KestinGame::UIBridge::onSettingValueChanged.Invoke(args);
}

void Panel_GameSetting::OnSoundClick() {
    if (IsLock() || !m_item_Sound) {
        return;
    }
    // The new value comes from the stored switch and not from what the row shows: a stored true
    // becomes false. It is saved before the event is raised, so a subscriber that reads the switch
    // finds the new value.
    const bool status = !UIConfigHelper::GetSoundSwitch();
    UIConfigHelper::SetSoundSwitch(status);
    m_item_Sound->SetStatus(status, true);
    RaiseChanged(SettingType::sound, status);
}

void Panel_GameSetting::OnMultiSelectClick() {
    // While the window is locked a tap changes neither the store nor the row, so the two stay in
    // step.
    if (IsLock() || !m_item_MultiSelect) {
        return;
    }
    const bool status = !UIConfigHelper::GetMultiSwitch();
    UIConfigHelper::SetMultiSwitch(status);
    m_item_MultiSelect->SetStatus(status, true);
    RaiseChanged(SettingType::multiSelect, status);
}

void Panel_GameSetting::OnShakeClick() {
    if (IsLock() || !m_item_Vibrate) {
        return;
    }
    const bool status = !UIConfigHelper::GetShakeSwitch();
    UIConfigHelper::SetShakeSwitch(status);
    m_item_Vibrate->SetStatus(status, true);
    RaiseChanged(SettingType::shake, status);
}

void Panel_GameSetting::OnCloseClick() {
    // Shared by the close button and the Android back key; a locked window ignores both.
    if (!IsLock()) {
        Hide(true);
    }
}

void Panel_GameSetting::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                       std::function<void()> onComplete) {
    // The slide moves the content's scene object; if the content was not found, null is passed,
    // and the completion callback is still handed to the helper.
    KavoFramWork::UITweenHelper::ScreenRightToCenter(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     BgMask(), std::move(onComplete));
}

void Panel_GameSetting::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                      std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(contentPanel ? contentPanel->GetSceneObject() : nullptr,
                                                     BgMask(), std::move(onComplete));
}

}  // namespace PelkoParade::UI
