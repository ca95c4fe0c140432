/*
 * Reveals the finished picture, then offers continue, save and share. On show, the card is laid
 * exactly over the board with a render of it, so the move to the target position seems to start
 * from the board itself; the loaded picture then takes the render's place. PrepareAnimation sets
 * every starting value that PlayNormalReveal animates, so it must run first. The buttons stay
 * blocked until the timeline completes, which also shows the reward. Continue hides the window and
 * raises the game's exit, and textures are released once the window is gone.
 */
#include "game/jigsaw/ui/PanelView_GameFinish.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/core/events/UIBridge.h"
#include "framework/loading/CacheExtension.h"
#include "framework/ui/GameHelper.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/view/PelkoCamera.h"
#include "game/jigsaw/view/PelkoImageRenderCamera.h"
#include "screens/flow/UIChild.h"

namespace KestinGame::Pelko::UI {

using Engine::Tweens;
using Engine::UITweens;
using Engine::Vector2;
using KavoFramWork::CacheExtension;

namespace {

[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_GameFinish>("Jigsaw/UI/PanelView_GameFinish");

// The frame starts 3% too large and settles to 1 as it fades in.
constexpr float kFrameStartScale = 1.03f;

}  // namespace

// A function-local static is built on first use, so it can be set during start-up whatever the
// initialization order of other files. The action is shared by all instances of the window; while
// it is empty, the save button does nothing.
PanelView_GameFinish::PictureAction& PanelView_GameFinish::SaveAction() {
    static PictureAction action;
    return action;
}

PanelView_GameFinish::PictureAction& PanelView_GameFinish::ShareAction() {
    static PictureAction action;
    return action;
}

void PanelView_GameFinish::SetPictureActions(PictureAction save, PictureAction share) {
    SaveAction() = std::move(save);
    ShareAction() = std::move(share);
}

void PanelView_GameFinish::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup2;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

void PanelView_GameFinish::OnInit() {
    rect_root = BindField<Engine::RectTransform>("Root");
    canvasGroup_bg = BindField<Engine::CanvasGroup>("Root/Bg");
    rect_middle = BindField<Engine::RectTransform>("Root/Middle");
    obj_amazing = BindObject("Root/Middle/Amazing");
    rect_targetPos = BindField<Engine::RectTransform>("Root/TargetPos");
    rect_mainTex = BindField<Engine::RectTransform>("Root/Card");
    canvasGroup_Image = BindField<Engine::CanvasGroup>("Root/Card");
    img_main_Part1 = BindField<Engine::RawImage>("Root/Card/Part1");
    img_main_Part2 = BindField<Engine::RawImage>("Root/Card/Part2");
    img_main_Exit = BindField<Engine::RawImage>("Root/Card/Exit");
    scanLine = BindField<KavoFramWork::UIScanLine>("Root/Card/Part2");
    rect_frame = BindField<Engine::RectTransform>("Root/Card/Frame");
    img_frame = BindField<Engine::Image>("Root/Card/Frame");
    img_widget = BindField<Engine::Image>("Root/Card/Frame/Widget");
    img_focus = BindField<Engine::Image>("Root/Card/Focus");
    rect_buttonArea = BindField<Engine::RectTransform>("Root/Buttons");
    cg_btn = BindField<Engine::CanvasGroup>("Root/Buttons/Continue");
    cg_btn2 = BindField<Engine::CanvasGroup>("Root/Buttons/Save");
    cg_btn3 = BindField<Engine::CanvasGroup>("Root/Buttons/Share");
    btn_continue = BindField<Engine::Button>("Root/Buttons/Continue");
    btn_down = BindField<Engine::Button>("Root/Buttons/Save");
    btn_share = BindField<Engine::Button>("Root/Buttons/Share");
}

void PanelView_GameFinish::OnInitEnd() {
    if (HasBindFailure()) {
        return;
    }
    // The card's unscaled width, kept as the divisor that turns the board's width on the canvas
    // into a scale.
    originalWidth = rect_mainTex->GetSizeDelta().x;
    PelkoParade::UI::UIChild::OnClick(btn_down.Get(), this, &PanelView_GameFinish::OnSave);
    PelkoParade::UI::UIChild::OnClick(btn_share.Get(), this, &PanelView_GameFinish::OnShare);
    PelkoParade::UI::UIChild::OnClick(btn_continue.Get(), this, &PanelView_GameFinish::OnContinue);
    AdaptLayout();
}

// Spreads the layout on canvases taller than 1920 and leaves shorter ones alone. At a height of
// 2400, r is 1.25 and an anchored y of -400 becomes -500. The positions are multiplied in place,
// so a second run would move them again; OnInitEnd makes the one call.
void PanelView_GameFinish::AdaptLayout() {
    const float r = KavoFramWork::GameHelper::GetCanvasSize().y / 1920.0f;
    if (r <= 1.0f) {
        return;
    }
    for (Engine::RectTransform* rect : {rect_targetPos.Get(), rect_buttonArea.Get(), rect_middle.Get()}) {
        const Vector2 at = rect->GetAnchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y * r});
    }
}

void PanelView_GameFinish::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    Lock();
    PrepareAnimation();
    // Nothing sets the guided first puzzle, so only the normal reveal plays.
    PlayNormalReveal();
}

// Projects two opposite corners of the board, which is centred on the world origin, onto the
// canvas; their midpoint and distance give the card's position and scale. With corners at x -400
// and 400 and an original width of 1000, the scale is 0.8. Only the width is used, so the card
// keeps its proportions. Without a board, a camera or a width the card stays where it is.
void PanelView_GameFinish::PlaceCardOverBoard() {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    const PelkoCamera* camera = PelkoCamera::InstanceNotAutoCreate();
    if (board == nullptr || camera == nullptr || camera->GetCamera() == nullptr || originalWidth <= 0.0f) {
        return;
    }
    const Vector2 half = board->renderSize / 2;
    const Vector2 lowerLeft = PelkoUtil::GameCameraWorldPosToUICameraCanvasPos({-half.x, -half.y, 0});
    const Vector2 upperRight = PelkoUtil::GameCameraWorldPosToUICameraCanvasPos({half.x, half.y, 0});
    rect_mainTex->SetAnchoredPosition((lowerLeft + upperRight) / 2);
    const float scale = (upperRight.x - lowerLeft.x) / originalWidth;
    rect_mainTex->SetLocalScale({scale, scale, 1});
}

void PanelView_GameFinish::PrepareAnimation() {
    // A reveal still running would go on changing the values set below.
    seq.Kill();
    PlaceCardOverBoard();
    canvasGroup_bg->SetAlpha(1.0f);
    rect_targetPos->GetSceneObject()->SetActive(true);
    canvasGroup_Image->SetAlpha(1.0f);
    if (PelkoImageRenderCamera* render = PelkoImageRenderCamera::InstanceNotAutoCreate()) {
        // An existing render is reused; otherwise one is made and drawn now, so the card can show
        // the board before the picture has loaded.
        if (render->GetRT() == nullptr) {
            render->InitRT()->Render();
        }
        img_main_Part1->SetTexture(render->GetRT());
    }
    img_main_Part1->SetAlpha(1.0f);
    Engine::Ref<PanelView_GameFinish> self(this);
    CacheExtension::LoadPicture(
        img_main_Part2.Get(), KGameSettings::picName, KavoFramWork::PicTextureType::Paint_Low,
        KavoFramWork::PicAspectType::Normal, KavoFramWork::PicSourceType::Default,
        KavoFramWork::LoadPriority::Normal,
        CacheExtension::FinishCallback::From(
            this, [self](Engine::Texture2D* texture, KavoFramWork::PictureLoadContextInfo) {
                // The load can finish after the window is gone, or without a texture; in the
                // second case both images are left untouched. The reveal tests Part2's texture to
                // learn whether the picture came.
                if (self && texture != nullptr) {
                    CacheExtension::SetTexture(self->img_main_Part2.Get(), texture);
                    CacheExtension::SetTexture(self->img_main_Exit.Get(), texture);
                }
            }));
    // Part2 stays invisible until the card has arrived, even if its picture is ready at once.
    img_main_Part2->SetAlpha(0.0f);
    img_main_Exit->SetAlpha(0.0f);
    img_frame->SetAlpha(0.0f);
    img_widget->SetAlpha(0.0f);
    img_focus->SetAlpha(0.0f);
    for (Engine::CanvasGroup* group : {cg_btn.Get(), cg_btn2.Get(), cg_btn3.Get()}) {
        group->SetAlpha(0.0f);
    }
    rect_frame->SetLocalScale({kFrameStartScale, kFrameStartScale, 1});
    obj_amazing->SetActive(false);
    scanLine->SetAmount(0.0f);
}

// From 0 to 0.5 s the card moves and scales into place. Until 0.75 s the frame settles and fades
// in while the render fades out. The scan line runs from 0.75 to 2.25 s, with the focus image
// flashing up and away between 0.75 and 1.35 s. The buttons fade in from 2.25 to 3.75 s.
void PanelView_GameFinish::PlayNormalReveal() {
    Engine::Ref<PanelView_GameFinish> self(this);
    Engine::Sequence& timeline = Tweens::NewSequence();
    timeline.SetTarget(GetSceneObject());
    const Vector2 target = rect_targetPos->GetAnchoredPosition();
    timeline.Insert(0.0f,
                    UITweens::AnchorPos(rect_mainTex.Get(), target, 0.5f).SetEase(Engine::Ease::OutQuad));
    timeline.Insert(
        0.0f, Tweens::Scale(rect_mainTex.Get(), 1.0f, 0.5f).SetEase(Engine::Ease::OutQuad).OnComplete([self] {
            // Part2 turns opaque in one step as the card arrives, while Part1 still has its fade
            // ahead, so the card does not turn see-through during the change.
            if (self && self->img_main_Part2->GetTexture() != nullptr) {
                self->img_main_Part2->SetAlpha(1.0f);
            }
        }));
    timeline.Insert(0.5f, Tweens::Scale(rect_frame.Get(), 1.0f, 0.25f));
    // Without the picture (it did not load) the board's render stays instead of a blank card.
    timeline.InsertCallback(0.5f, [self] {
        if (self && self->img_main_Part2->GetTexture() != nullptr) {
            // Started from a callback because only at 0.5 s is it known whether the picture has
            // loaded; a fade inserted while building the timeline would run in either case.
            UITweens::Fade(self->img_main_Part1.Get(), 0.0f, 0.25f);
        }
    });
    timeline.Insert(0.5f, UITweens::Fade(img_frame.Get(), 1.0f, 0.25f));
    timeline.Insert(0.5f, UITweens::Fade(img_widget.Get(), 1.0f, 0.25f));
    timeline.Insert(0.75f, Tweens::Virtual(0.0f, 1.0f, 1.5f, [self](float amount) {
                               if (self) {
                                   self->scanLine->SetAmount(amount);
                               }
                           }).SetEase(Engine::Ease::Linear));
    timeline.Insert(0.75f, UITweens::Fade(img_focus.Get(), 1.0f, 0.3f).SetEase(Engine::Ease::Linear));
    timeline.Insert(1.05f, UITweens::Fade(img_focus.Get(), 0.0f, 0.3f).SetEase(Engine::Ease::Linear));
    for (Engine::CanvasGroup* group : {cg_btn.Get(), cg_btn2.Get(), cg_btn3.Get()}) {
        timeline.Insert(2.25f, UITweens::Fade(group, 1.0f, 1.5f));
    }
    // The empty callback keeps the timeline from completing before kRevealSeconds, even if the
    // tweens end earlier.
    timeline.InsertCallback(kRevealSeconds, [] {});
    timeline.OnComplete([self] {
        if (!self) {
            return;
        }
        // Locked() tests seq as well as the window's lock, so both must be cleared before the
        // buttons respond.
        self->seq = nullptr;
        self->Unlock();
        // Granted with the finished board; shown now.
        const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
        PelkoDataHelper::ShowFinishReward(board != nullptr ? board->FinishReward() : 0);
    });
    // Kept so that Locked() can see the running reveal and the next PrepareAnimation can kill it.
    seq = timeline;
}

// The picture name, map size and custom data are read at the click, so they are those of the
// current game settings. A click during the reveal is dropped, not queued.
void PanelView_GameFinish::OnSave() {
    if (!Locked() && SaveAction()) {
        SaveAction()(KGameSettings::picName, KGameSettings::mapSize, KGameSettings::customData_gameview);
    }
}

void PanelView_GameFinish::OnShare() {
    if (!Locked() && ShareAction()) {
        ShareAction()(KGameSettings::picName, KGameSettings::mapSize, KGameSettings::customData_gameview);
    }
}

bool PanelView_GameFinish::Locked() const {
    // The window manager clears the lock when its show step ends; the reveal keeps it.
    return IsLock() || static_cast<bool>(seq);
}

void PanelView_GameFinish::OnContinue() {
    if (Locked()) {
        return;
    }
    // The window is told to close before the exit is raised, so listeners of onJigsawExit run
    // after Hide has been called.
    Hide();
    PelkoResponse::Raise(PelkoResponse::onJigsawExit, PelkoExitArgs{ExitGameReason::Finish, nullptr});
}

// Raises the event for before or after the exit, both with the same kind of arguments. These are
// read from the game settings at each call, so a change between hiding and hidden would show in
// the second event. Nothing is built when there are no subscribers.
void PanelView_GameFinish::RaiseExit(bool before) const {
    auto& event =
        before ? UIBridge::onBeforeSpecialJigsawFinishViewExit : UIBridge::onAfterSpecialJigsawFinishViewExit;
    if (event.HasSubscribers()) {
        event.Invoke(std::make_shared<SpecialJigsawFinishViewExitArgs>(SpecialJigsawFinishViewExitArgs{
            PelkoGameViewExitReason::Success, KGameSettings::picName, KGameSettings::customData_gameview}));
    }
}

void PanelView_GameFinish::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    RaiseExit(true);
}

void PanelView_GameFinish::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                          std::function<void()> onComplete) {
    // Reported as complete at once, so the show step does not wait for the reveal, which runs on
    // its own timeline.
    onComplete();
}

void PanelView_GameFinish::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                         std::function<void()> onComplete) {
    KavoFramWork::UITweenHelper::ScreenCenterToRight(rect_root->GetSceneObject(), nullptr,
                                                     std::move(onComplete));
}

// The textures are released here and not in OnBeforeHide, because the card is still visible while
// the root slides out to the right. The closing event comes last, when the images no longer hold
// the picture or the render.
void PanelView_GameFinish::OnAfterHide(const KavoFramWork::UIWindowContextPtr&) {
    if (PelkoImageRenderCamera* render = PelkoImageRenderCamera::InstanceNotAutoCreate()) {
        render->Dispose();
    }
    img_main_Part1->SetTexture(nullptr);
    CacheExtension::SetTexture(img_main_Part2.Get(), nullptr);
    CacheExtension::SetTexture(img_main_Exit.Get(), nullptr);
    RaiseExit(false);
}

}  // namespace KestinGame::Pelko::UI
