#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/PelkoMapSizeType.h"
#include "framework/core/events/SpecialPelkoGameCustomData.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/UIScanLine.h"

namespace KestinGame::Pelko::UI {

// The window of a completed puzzle: it lifts the finished picture off the board into a framed
// card, plays a short reveal, fades its buttons in and grants the gems for the size; it offers to
// save and share the picture and to continue, which ends the game with reason Finish.
class PanelView_GameFinish final : public KavoFramWork::BaseWindow, public KavoFramWork::IWindowAnimation {
public:
    static constexpr float kRevealSeconds = 3.8f;

    // The flow's save and share of the finished picture (name, size, start context).
    using PictureAction = std::function<void(const std::string&, PelkoMapSizeType,
                                             const std::shared_ptr<SpecialPelkoGameCustomData>&)>;
    static void SetPictureActions(PictureAction save, PictureAction share);
    static PictureAction& SaveAction();
    static PictureAction& ShareAction();

    void EnterAnimation(const KavoFramWork::UIWindowContextPtr& showData,
                        std::function<void()> onComplete) override;
    void ExitAnimation(const KavoFramWork::UIWindowContextPtr& hideData,
                       std::function<void()> onComplete) override;

    void OnSave();
    void OnShare();
    void OnContinue();

protected:
    void OnInitProperty(KavoFramWork::UIWindowProperty& property) override;
    void OnInit() override;
    void OnInitEnd() override;
    void OnBeforeShow(const KavoFramWork::UIWindowContextPtr& showData) override;
    void OnBeforeHide(const KavoFramWork::UIWindowContextPtr& hideData) override;
    void OnAfterHide(const KavoFramWork::UIWindowContextPtr& hideData) override;

private:
    void AdaptLayout();
    void PrepareAnimation();
    void PlaceCardOverBoard();
    void PlayNormalReveal();
    void RaiseExit(bool before) const;
    // Presses are ignored while locked or revealing.
    bool Locked() const;

    Engine::Ref<Engine::RectTransform> rect_root;
    Engine::Ref<Engine::RectTransform> rect_targetPos;
    Engine::Ref<Engine::RectTransform> rect_mainTex;
    Engine::Ref<Engine::RectTransform> rect_frame;
    Engine::Ref<Engine::RectTransform> rect_buttonArea;
    Engine::Ref<Engine::RectTransform> rect_middle;
    Engine::Ref<Engine::CanvasGroup> cg_btn;
    Engine::Ref<Engine::CanvasGroup> cg_btn2;
    Engine::Ref<Engine::CanvasGroup> cg_btn3;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_bg;
    Engine::Ref<Engine::CanvasGroup> canvasGroup_Image;
    Engine::Ref<Engine::RawImage> img_main_Part1;
    Engine::Ref<Engine::RawImage> img_main_Part2;
    Engine::Ref<Engine::RawImage> img_main_Exit;
    Engine::Ref<Engine::Image> img_frame;
    Engine::Ref<Engine::Image> img_widget;
    Engine::Ref<Engine::Image> img_focus;
    Engine::Ref<Engine::Button> btn_down;
    Engine::Ref<Engine::Button> btn_share;
    Engine::Ref<Engine::Button> btn_continue;
    Engine::Ref<Engine::SceneObject> obj_amazing;
    Engine::Ref<KavoFramWork::UIScanLine> scanLine;

    float originalWidth = 0.0f;
    Engine::TweenRef<Engine::Sequence> seq;
};

}  // namespace KestinGame::Pelko::UI
