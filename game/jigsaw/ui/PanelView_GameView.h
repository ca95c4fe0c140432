#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/kernel/Subscription.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IPropShowWindow.h"
#include "framework/ui/IWindowAnimation.h"

namespace KestinGame::Pelko::UI {

class EdgeBtn;
class ScrollDragOutCtrl;
class TipViewMgr;

// The window over the board while a puzzle is played: a top panel with the back button and the
// tools (clean-up, hint, background, multi-select, preview, edge filter) and a bottom panel with
// the tile tray above the banner strip. It turns presses into calls on the board, the props and
// the popups, keeps the tray in step with completions, and slides away when the player leaves.
class PanelView_GameView final : public KavoFramWork::BaseWindow,
                                 public KavoFramWork::IWindowAnimation,
                                 public KavoFramWork::IPropShowWindow {
public:
    static constexpr float kFadeInStart = 0.5f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kCleanUpSeconds = 0.525f;
    static constexpr float kVideoRequestGap = 1.0f;
    static constexpr const char* kAreaSound = "UI_Jigsaw_Area";

    // Shows the window with no data.
    static void ShowView();
    // The tray's ids in order (with checkValid only those the filter shows).
    std::vector<int> GetUIRemainList(bool checkValid) const;
    // The game view shows no gem counter; the hint button takes the reward window's hint fly-in.
    Engine::RectTransform* GetGemRect() const override { return nullptr; }
    Engine::RectTransform* GetHintRect() const override;
    ScrollDragOutCtrl* Tray() const { return dragScrollCtrl.Get(); }
    // The hint label's text for a shown hint count.
    static std::string HintCountText(int count);

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr& showData,
                        std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr& hideData,
                       std::function<void()> onComplete) override;

    // The actions of the buttons.
    void OnBackAction();
    void OnEdgeAction();
    void OnCleanAction();
    void OnHintAction();
    void OnBgSelectAction();
    void OnMultiSelectAction();

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAndroidBackDown() override { OnBackAction(); }

private:
    void Layout();
    void WirePressedLook(Engine::SceneObject* button, Engine::SceneObject* look);
    void Subscribe();
    void RefreshHintCount();
    void RefreshBgButton(bool open);
    void RefreshMultiSelectButton();
    bool EdgeTileLeft() const;
    void FallBackToNormalFilter();
    void OnFilterChanged();
    void OnTilesCompleted(const std::vector<int>& ids);
    void PlayBorderCue();
    void Dispose();
    static bool Blocked();

    Engine::Ref<Engine::CanvasGroup> cg_total;
    Engine::Ref<Engine::RectTransform> rect_moveRoot;
    Engine::Ref<Engine::RectTransform> rect_topPanel;
    Engine::Ref<Engine::RectTransform> rect_bottomPanel;
    Engine::Ref<Engine::RectTransform> rect_banner;
    Engine::Ref<Engine::RectTransform> rect_effectRoot;
    Engine::Ref<Engine::Button> btn_back;
    Engine::Ref<Engine::Button> btn_clean;
    Engine::Ref<Engine::Button> btn_hint;
    Engine::Ref<Engine::Button> btn_bgSelect;
    Engine::Ref<Engine::Button> btn_multiSelect;
    Engine::Ref<Engine::Button> btn_tips;
    Engine::Ref<Engine::Button> btn_finish;
    Engine::Ref<EdgeBtn> edgeBtn;
    Engine::Ref<ScrollDragOutCtrl> dragScrollCtrl;
    Engine::Ref<TipViewMgr> tipViewCtrl;
    Engine::Ref<Engine::Text> txt_hintCount;
    Engine::Ref<Engine::RawImage> img_return;
    Engine::Ref<Engine::SceneObject> obj_selectBg_Open;
    Engine::Ref<Engine::SceneObject> obj_selectBg_Close;

    bool isShowBgSelect = false;
    bool canPlayHandEffect = false;
    Engine::Ref<Engine::RenderTexture> tempRt;
    bool clickReturnToMainMenu = false;
    float lastClickTime_Hint = -1000.0f;
    std::vector<KavoFramWork::Subscription> m_Subscriptions;
};

}  // namespace KestinGame::Pelko::UI
