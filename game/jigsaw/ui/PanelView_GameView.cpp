/*
 * Drives the in-game window by turning button presses and puzzle events into calls on the board,
 * the tile tray, the hint props and the popups. Widgets are bound once in OnInit and wired in
 * OnInitEnd, while event subscriptions live only from OnBeforeShow to OnBeforeHide. The board owns
 * the block filter: a press on the edge button changes it there, and the tray follows in
 * OnFilterChanged. Leaving through the back action sets clickReturnToMainMenu before Hide, and
 * ExitAnimation reads that flag to choose between finishing at once and sliding out, ending the
 * game and releasing the tray and the still picture.
 */
#include "game/jigsaw/ui/PanelView_GameView.h"

#include <algorithm>
#include <string>

#include "data/manager/DataHelper.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/tools/CanvasMetrics.h"
#include "framework/core/tools/GameUtil.h"
#include "framework/core/tools/StaticTool.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/UITweenHelper.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/core/KGameSettings.h"
#include "game/jigsaw/core/PelkoUtil.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/registry/PelkoGameCtrl.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/EdgeBtn.h"
#include "game/jigsaw/ui/PanelView_BgSelector.h"
#include "game/jigsaw/ui/PanelView_MultiSelect.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "game/jigsaw/ui/TipViewMgr.h"
#include "game/jigsaw/view/PelkoBgCtrl.h"
#include "game/jigsaw/view/PelkoCameraBg.h"
#include "game/jigsaw/view/PelkoUIUtil.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/Panel_TopMaskWindow.h"
#include "screens/flow/UIChild.h"
#include "services/ads/GameADManager.h"

namespace KestinGame::Pelko::UI {

using KavoFramWork::UIManager;
using PelkoParade::QD::DataHelper;
using PelkoParade::UI::UIChild;

namespace {

// Nothing reads this constant; the initialiser runs for its effect of tying the window type to its
// resource path.
[[maybe_unused]] const bool kDeclared =
    KavoFramWork::UIResPath<PanelView_GameView>("Jigsaw/UI/PanelView_GameView");

// Can return null, so callers test the result each time instead of keeping the pointer.
PelkoBoardCtrl* Board() {
    return PelkoBoardCtrl::InstanceNotAutoCreate();
}

// Passes null through, which lets WirePressedLook skip a button that is missing.
Engine::SceneObject* ObjectOf(const Engine::Component* component) {
    return component != nullptr ? component->GetSceneObject() : nullptr;
}

// Subscribes and stores the subscription in the given list, so clearing that list ends it. T is
// deduced from the event alone, because the function parameter's type depends on T; that is what
// lets callers pass plain lambdas.
template <class T>
void Listen(std::vector<KavoFramWork::Subscription>& into, T& event, PanelView_GameView* owner,
            typename T::Handler::Function function) {
    into.push_back(event.Subscribe(owner, std::move(function)));
}

}  // namespace

void PanelView_GameView::ShowView() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->ShowWindow<PanelView_GameView>();
    }
}

// Below 1 the badge reads "AD", matching OnHintAction, which offers a video when no hint is left.
// Larger counts are capped to two digits: 7 gives "7" and 150 gives "99".
std::string PanelView_GameView::HintCountText(int count) {
    if (count < 1) {
        return "AD";
    }
    return std::to_string(std::min(count, 99));
}

void PanelView_GameView::OnInitProperty(KavoFramWork::UIWindowProperty& property) {
    property.windowType = KavoFramWork::UIWindowType::Popup;
    property.bgMaskMode = KavoFramWork::UIWindowBgMaskMode::None;
}

// Paths must match the window's object hierarchy. A lookup that fails is not handled here but
// shows up in HasBindFailure, which OnInitEnd tests before it touches the fields.
void PanelView_GameView::OnInit() {
    cg_total = BindField<Engine::CanvasGroup>("");
    rect_moveRoot = BindField<Engine::RectTransform>("MoveRoot");
    rect_topPanel = BindField<Engine::RectTransform>("MoveRoot/TopPanel");
    rect_bottomPanel = BindField<Engine::RectTransform>("MoveRoot/BottomPanel");
    rect_banner = BindField<Engine::RectTransform>("MoveRoot/BottomPanel/Banner");
    rect_effectRoot = BindField<Engine::RectTransform>("MoveRoot/EffectRoot");
    btn_back = BindField<Engine::Button>("MoveRoot/TopPanel/Back");
    btn_clean = BindField<Engine::Button>("MoveRoot/TopPanel/Tools/Clean");
    btn_hint = BindField<Engine::Button>("MoveRoot/TopPanel/Tools/Hint");
    btn_bgSelect = BindField<Engine::Button>("MoveRoot/TopPanel/Tools/Bg");
    btn_multiSelect = BindField<Engine::Button>("MoveRoot/TopPanel/Tools/Multi");
    btn_tips = BindField<Engine::Button>("MoveRoot/TopPanel/Tools/Tips");
    btn_finish = BindField<Engine::Button>("MoveRoot/TopPanel/Finish");
    edgeBtn = BindField<EdgeBtn>("MoveRoot/TopPanel/Tools/Edge");
    dragScrollCtrl = BindField<ScrollDragOutCtrl>("MoveRoot/BottomPanel/Tray");
    tipViewCtrl = BindField<TipViewMgr>("MoveRoot/TipView");
    txt_hintCount = BindField<Engine::Text>("MoveRoot/TopPanel/Tools/Hint/Badge/Count");
    img_return = BindField<Engine::RawImage>("ReturnImage");
    obj_selectBg_Open = BindObject("MoveRoot/TopPanel/Tools/Bg/Open");
    obj_selectBg_Close = BindObject("MoveRoot/TopPanel/Tools/Bg/Close");
}

// One missing widget stops all wiring, because the lines below dereference the bound fields
// without testing them.
void PanelView_GameView::OnInitEnd() {
    if (HasBindFailure()) {
        return;
    }
    tipViewCtrl->OnInit();
    Layout();
    UIChild::OnClick(btn_back.Get(), this, &PanelView_GameView::OnBackAction);
    // The callback holds a Ref and tests it when the press arrives, so it does not call into a
    // window that no longer exists.
    Engine::Ref<PanelView_GameView> self(this);
    edgeBtn->OnInit([self] {
        if (self) {
            self->OnEdgeAction();
        }
    });
    UIChild::OnClick(btn_clean.Get(), this, &PanelView_GameView::OnCleanAction);
    UIChild::OnClick(btn_hint.Get(), this, &PanelView_GameView::OnHintAction);
    UIChild::OnClick(btn_bgSelect.Get(), this, &PanelView_GameView::OnBgSelectAction);
    UIChild::OnClick(btn_multiSelect.Get(), this, &PanelView_GameView::OnMultiSelectAction);
    WirePressedLook(ObjectOf(btn_clean.Get()), BindObject("MoveRoot/TopPanel/Tools/Clean/Focus"));
    WirePressedLook(ObjectOf(btn_hint.Get()), BindObject("MoveRoot/TopPanel/Tools/Hint/Focus"));
    WirePressedLook(ObjectOf(edgeBtn.Get()), BindObject("MoveRoot/TopPanel/Tools/Edge/Focus"));
    WirePressedLook(ObjectOf(btn_tips.Get()), BindObject("MoveRoot/TopPanel/Tools/Tips/Focus"));
    btn_finish->GetSceneObject()->SetActive(false);
}

// Shows the look object only while the button is held: onPress passes true on press and false on
// release. The look starts hidden, and a missing button or look leaves the button without the
// effect. The assignment replaces an onPress handler already set on that listener.
void PanelView_GameView::WirePressedLook(Engine::SceneObject* button, Engine::SceneObject* look) {
    if (button == nullptr || look == nullptr) {
        return;
    }
    look->SetActive(false);
    Engine::Ref<Engine::SceneObject> held(look);
    KavoFramWork::UIEventListener::Get(button)->onPress = [held](Engine::SceneObject*, bool down,
                                                                 Engine::PointerEventData&) {
        if (held) {
            held->SetActive(down);
        }
    };
}

// Sizes the bottom panel and the banner strip from shared height helpers, keeping their widths.
// The effect root moves by half the difference between the panel heights, to stay in the middle of
// the space between them: bottom 500 and top 200 give an offset of 150.
void PanelView_GameView::Layout() {
    const float top = rect_topPanel->GetSizeDelta().y;
    const float bottom = PelkoUIUtil::GetJigsawGameBottomHeight();
    rect_bottomPanel->SetSizeDelta({rect_bottomPanel->GetSizeDelta().x, bottom});
    rect_banner->SetSizeDelta({rect_banner->GetSizeDelta().x, PelkoDataHelper::GetBannerHeight()});
    rect_effectRoot->SetAnchoredPosition({0.0f, (bottom - top) / 2});
}

// Yields an empty list when the tray is not bound.
std::vector<int> PanelView_GameView::GetUIRemainList(bool checkValid) const {
    return dragScrollCtrl ? dragScrollCtrl->GetTileIDArray(checkValid) : std::vector<int>{};
}

// The downcast relies on the button's transform being a RectTransform, as UI objects have.
Engine::RectTransform* PanelView_GameView::GetHintRect() const {
    return btn_hint ? static_cast<Engine::RectTransform*>(btn_hint->GetTransform()) : nullptr;
}

// Clears the list first, so showing the window again does not leave two handlers on one event. The
// handlers capture this directly, which is why the list must be emptied again when the window
// hides.
void PanelView_GameView::Subscribe() {
    m_Subscriptions.clear();
    Listen(m_Subscriptions, PelkoUIBridge::NormalJigsaw::onJigsawBlockFilterChanged, this,
           [this](const auto&) { OnFilterChanged(); });
    // A hint can use up the last edge tile, so the filter is checked here as well as on
    // completion.
    Listen(m_Subscriptions, PelkoResponse::onJigsawHintTile, this,
           [this](const auto&) { FallBackToNormalFilter(); });
    Listen(m_Subscriptions, PelkoResponse::onTileCompleted, this,
           [this](const std::shared_ptr<TileCompletedArgs>& args) { OnTilesCompleted(args->tileIDs); });
    Listen(m_Subscriptions, GameResponse::Data::onShowProxyChanged, this,
           [this](const auto&) { RefreshHintCount(); });
    Listen(m_Subscriptions, PelkoUIBridge::NormalJigsaw::CallGameViewRunBackButtonFunc, this,
           [this] { OnBackAction(); });
    Listen(m_Subscriptions, UIBridge::OnBgSelectBeforeShow, this, [this] { RefreshBgButton(true); });
    Listen(m_Subscriptions, UIBridge::OnBgSelectBeforeHide, this, [this] { RefreshBgButton(false); });
    // Tiles spawned onto the board in a batch must leave the tray, or the same id would be in both
    // places.
    Listen(m_Subscriptions, PelkoResponse::OnCallMultiSpawnTiles, this,
           [this](const std::shared_ptr<CallMultiSpawnTilesArgs>& args) {
               for (int id : args->tileIDs) {
                   dragScrollCtrl->TryToRemoveItem(id);
               }
           });
    Listen(m_Subscriptions, PelkoResponse::UserDragItemStatusChanged, this,
           [this] { RefreshMultiSelectButton(); });
}

// Subscribes before the runtime data is checked, then fills the tray. The order after that
// matters: RefreshMultiSelectButton and EdgeTileLeft both read the tray, so they must come after
// SetItems. Without runtime data it logs and returns, leaving the tray and the buttons as they
// were.
void PanelView_GameView::OnBeforeShow(const KavoFramWork::UIWindowContextPtr&) {
    tipViewCtrl->OnBeforeShow();
    Subscribe();
    clickReturnToMainMenu = false;
    PelkoBoardCtrl* board = Board();
    const std::shared_ptr<PelkoRuntimeData> runtime = board != nullptr ? board->RunTimeData() : nullptr;
    if (!runtime) {
        Engine::Log::Error("Runtime data is null");
        return;
    }
    dragScrollCtrl->SetItems(PelkoUIUtil::GetItemList(runtime->RemainTiles(), board->GetFirstArray()));
    dragScrollCtrl->ResetToTop();
    if (auto* pop = KavoFramWork::PopManager::Instance()) {
        pop->SetActive(KavoFramWork::PopWindowScene::Game, true);
    }
    // Only normal entry shows the top panel and raises DoEnterAnimationBefore; EnterAnimation
    // makes the same distinction and skips the fade for other entries.
    const bool normal = KGameSettings::jigsawEnterParam == PelkoEnterParam::Normal;
    rect_topPanel->GetSceneObject()->SetActive(normal);
    RefreshHintCount();
    // Passes the stored state back in, so the background button looks as it did when last
    // refreshed.
    RefreshBgButton(isShowBgSelect);
    RefreshMultiSelectButton();
    if (PelkoBgCtrl* background = PelkoBgCtrl::InstanceNotAutoCreate()) {
        background->SetBgWithIndex(background->GetCurBgIndex());
    }
    // Arms the border cue only if edge tiles are left and no inner tile has been completed. A
    // resumed puzzle with one inner tile already in place therefore does not get the cue.
    canPlayHandEffect = EdgeTileLeft() && !board->HaveCompliteNotEdgeTile();
    edgeBtn->OnBeforeShow();
    if (UIBridge::OnGameViewBeforeShow.HasSubscribers()) {
        UIBridge::OnGameViewBeforeShow.Invoke();
    }
    if (normal && UIBridge::DoEnterAnimationBefore.HasSubscribers()) {
        UIBridge::DoEnterAnimationBefore.Invoke();
    }
}

// Runs ahead of the slide-out, so events raised while the game is being ended no longer reach this
// window. The tray keeps its tiles here; Dispose empties it later.
void PanelView_GameView::OnBeforeHide(const KavoFramWork::UIWindowContextPtr&) {
    tipViewCtrl->OnBeforeHide();
    m_Subscriptions.clear();
    edgeBtn->OnBeforeHide();
    if (auto* pop = KavoFramWork::PopManager::InstanceNotAutoCreate()) {
        pop->SetActive(KavoFramWork::PopWindowScene::Game, false);
    }
}

// For normal entry the window stays transparent for 0.5 s, then fades in over 0.5 s, so onComplete
// runs about 1 s after the start. DoEnterAnimation fires as the fade begins, not when the window
// is shown. Other entries complete at once and leave the alpha untouched.
void PanelView_GameView::EnterAnimation(const KavoFramWork::UIWindowContextPtr&,
                                        std::function<void()> onComplete) {
    if (KGameSettings::jigsawEnterParam != PelkoEnterParam::Normal) {
        onComplete();
        return;
    }
    cg_total->SetAlpha(0.0f);
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(GetSceneObject());
    sequence.Insert(kFadeInStart, Engine::UITweens::Fade(cg_total.Get(), 1.0f, kFadeInSeconds));
    sequence.InsertCallback(kFadeInStart, [] {
        if (UIBridge::DoEnterAnimation.HasSubscribers()) {
            UIBridge::DoEnterAnimation.Invoke();
        }
    });
    sequence.OnComplete(std::move(onComplete));
}

// Slides out only when the hide came from OnBackAction. Other hides call onComplete at once and
// neither end the game nor run Dispose.
void PanelView_GameView::ExitAnimation(const KavoFramWork::UIWindowContextPtr&,
                                       std::function<void()> onComplete) {
    if (!clickReturnToMainMenu) {
        onComplete();
        return;
    }
    Engine::Ref<PanelView_GameView> self(this);
    // The game is ended before Dispose, so the still picture stays up while the board goes away.
    // onComplete comes last and runs even if the window itself is gone by then.
    KavoFramWork::UITweenHelper::ScreenCenterToRight(
        rect_moveRoot->GetSceneObject(), nullptr, [self, onComplete = std::move(onComplete)] {
            if (TotalGameCtrl* games = TotalGameCtrl::Instance()) {
                games->TryExitGame(ExitGameReason::ReturnMenu);
            }
            if (self) {
                self->Dispose();
            }
            onComplete();
        });
}

// Takes the texture off the image before handing it back to the camera, so the image never points
// at a released texture. When the camera is gone, only the reference is dropped.
void PanelView_GameView::Dispose() {
    img_return->SetTexture(nullptr);
    img_return->GetSceneObject()->SetActive(false);
    if (Engine::RenderTexture* still = tempRt.Get()) {
        if (PelkoCameraBg* camera = PelkoCameraBg::InstanceNotAutoCreate()) {
            camera->DisposeRenderRT(still);
        }
    }
    tempRt = nullptr;
    dragScrollCtrl->ClearAllItems();
}

// The press itself counts as one touch, so the limit is more than one: a second finger on the
// screen, for example one dragging a tile, makes the buttons ignore the press.
bool PanelView_GameView::Blocked() {
    return Engine::Input::GetTouchCount() > 1;
}

// Serves the back button, the Android back key and the CallGameViewRunBackButtonFunc event. It
// refuses while a hint animation is running, but a missing board does not stop the player from
// leaving.
void PanelView_GameView::OnBackAction() {
    PelkoBoardCtrl* board = Board();
    if (Blocked() || IsLock() || (board != nullptr && board->HintAniCount() > 0)) {
        return;
    }
    // The still is taken before saving and hiding, while the board is still there to be drawn. If
    // no texture comes back, the image stays inactive.
    if (PelkoCameraBg* camera = PelkoCameraBg::InstanceNotAutoCreate()) {
        tempRt = camera->GetRenderRT();
        img_return->SetTexture(tempRt.Get());
        img_return->GetSceneObject()->SetActive(tempRt.Get() != nullptr);
    }
    if (board != nullptr) {
        board->SaveRecordData(RecordReason::BackToMain, false);
    }
    if (PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.HasSubscribers()) {
        PelkoUIBridge::NormalJigsaw::GameViewClickReturnMainMeu.Invoke();
    }
    if (UIBridge::OnGameViewBeforeHide.HasSubscribers()) {
        UIBridge::OnGameViewBeforeHide.Invoke();
    }
    // Must be set before Hide, because ExitAnimation reads it; OnBeforeShow resets it for the next
    // game.
    clickReturnToMainMenu = true;
    Hide();
}

// Looks in both places an unplaced edge tile can be: the tray and loose on the board.
bool PanelView_GameView::EdgeTileLeft() const {
    const PelkoBoardCtrl* board = Board();
    return dragScrollCtrl->CheckExitEdgeItem() || (board != nullptr && board->CheckIdleTilesExistEdgeTile());
}

// Toggles the filter on the board and leaves the tray to OnFilterChanged. With no edge tile left
// the press is ignored, as the edge filter would have nothing to show.
void PanelView_GameView::OnEdgeAction() {
    PelkoBoardCtrl* board = Board();
    if (Blocked() || board == nullptr || !EdgeTileLeft()) {
        return;
    }
    const bool edge = board->CurBlockFilterType() == FilterBlockType::edge;
    board->SetCurBlockFilterType(edge ? FilterBlockType::normal : FilterBlockType::edge);
}

// Applies the board's filter to both halves of the view: the tray list, and the loose inner tiles
// on the board, which show only under the normal filter.
void PanelView_GameView::OnFilterChanged() {
    PelkoBoardCtrl* board = Board();
    if (board == nullptr) {
        return;
    }
    dragScrollCtrl->SetFilterBlockType(board->CurBlockFilterType(), false);
    board->SetNotEdgeIdleTilesShow(board->CurBlockFilterType() == FilterBlockType::normal);
}

// Leaves the edge filter once no edge tile remains. Without this the player would be stuck with
// it, since OnEdgeAction ignores presses in that state.
void PanelView_GameView::FallBackToNormalFilter() {
    PelkoBoardCtrl* board = Board();
    if (board != nullptr && board->CurBlockFilterType() == FilterBlockType::edge && !EdgeTileLeft()) {
        board->SetCurBlockFilterType(FilterBlockType::normal);
    }
}

// Removes completed tiles from the tray and decides on the border cue. The cue plays once, when
// the last edge tile goes in before any inner one: with 100 tiles, 36 of them edges, it plays on
// the 36th completion if all so far were edges. A single inner tile clears canPlayHandEffect until
// the next show.
void PanelView_GameView::OnTilesCompleted(const std::vector<int>& ids) {
    FallBackToNormalFilter();
    for (int id : ids) {
        dragScrollCtrl->TryToRemoveItem(id);
        if (!PelkoUtil::IsEdge(id)) {
            canPlayHandEffect = false;
        }
    }
    const PelkoBoardCtrl* board = Board();
    const auto runtime = board != nullptr ? board->RunTimeData() : nullptr;
    // Checked after the removals above, so the tray no longer counts the tiles just completed. The
    // remaining count must be above zero, which keeps the cue from playing when the whole puzzle
    // is done.
    if (!KGameSettings::EditorDemo && canPlayHandEffect && !EdgeTileLeft() && runtime &&
        runtime->TotalRemainTilesCount() > 0) {
        canPlayHandEffect = false;
        PlayBorderCue();
    }
}

void PanelView_GameView::PlayBorderCue() {
    if (auto* sound = KavoFramWork::SoundManager::InstanceNotAutoCreate()) {
        sound->PlaySound2D(kAreaSound, 1.0f);
    }
    PelkoUtil::Vibrate(1);
}

// Sweeps loose single tiles off the right side of the screen and puts them at the end of the tray.
// They are sorted by x first, so they join the tray in their left-to-right order; the stable sort
// keeps tiles at equal x in the order the board gave.
void PanelView_GameView::OnCleanAction() {
    PelkoBoardCtrl* board = Board();
    if (Blocked() || board == nullptr || !board->CheckSingleIdleTilesExist()) {
        return;
    }
    std::vector<PZPieceObject*> tiles = board->CheckSingleIdleTilesList();
    std::stable_sort(tiles.begin(), tiles.end(), [](const PZPieceObject* a, const PZPieceObject* b) {
        return a->GetPosition().x < b->GetPosition().x;
    });
    // The target lies 200 pixels past the right edge, so on a 1080-pixel-wide screen tiles fly to
    // x 1280, out of sight.
    const Engine::Vector2 screen = KavoFramWork::CanvasMetrics::GetScreenSize();
    const Engine::Vector3 away = board->ScreenPosToWorldPos({screen.x + 200.0f, 500.0f});
    // Held as Refs because a tile could be destroyed during the flight; both callbacks test them
    // before use.
    std::vector<Engine::Ref<PZPieceObject>> held(tiles.begin(), tiles.end());
    Engine::Sequence& sequence = Engine::Tweens::NewSequence();
    sequence.SetTarget(GetSceneObject());
    // The top mask covers the flight. The interval gives the sequence the same length as the tile
    // tweens, so the mask closes and the tray is filled when the tiles arrive.
    sequence.InsertCallback(0.0f, [] { PelkoParade::UI::Panel_TopMaskWindow::OpenTopMask(false); });
    sequence.AppendInterval(kCleanUpSeconds);
    for (const auto& tile : held) {
        Engine::Ref<PZPieceObject> one = tile;
        tile->TweenToPos(away, kCleanUpSeconds, [one] {
            if (one) {
                one->Discard();
            }
        });
    }
    Engine::Ref<PanelView_GameView> self(this);
    // The mask is closed before self is tested, so it does not stay up if the window is gone.
    sequence.OnComplete([self, held] {
        PelkoParade::UI::Panel_TopMaskWindow::CloseTopMask();
        std::vector<PZPieceObject*> alive;
        for (const auto& tile : held) {
            if (tile) {
                alive.push_back(tile.Get());
            }
        }
        if (self) {
            self->dragScrollCtrl->PushTilesToListTail(alive);
        }
    });
}

void PanelView_GameView::OnHintAction() {
    PelkoBoardCtrl* board = Board();
    // Nothing is spent and no video plays for a hint that would not show.
    if (Blocked() || IsLock() || board == nullptr || !board->CanHint()) {
        return;
    }
    // An owned hint is spent first, and the board shows it only if the count was really reduced.
    // The return sits outside that test, so a failed spend does not turn into a video offer.
    if (DataHelper::GetPropCount(PropType::Hint) >= 1) {
        if (DataHelper::AddPropCount(PropType::Hint, -1, PelkoParade::QD::PropChangedReason::Use, false,
                                     false)) {
            board->Hint();
        }
        return;
    }
    // Video requests less than 1 s apart are ignored. The time is stored before the ad check, so a
    // press that ends in the "No Ads Ready" tip also starts the gap. The starting value of -1000
    // lets the first press through.
    const float now = Engine::Time::GetTime();
    if (now - lastClickTime_Hint < kVideoRequestGap) {
        return;
    }
    lastClickTime_Hint = now;
    SDK::GameADManager* ads = SDK::GameADManager::InstanceNotAutoCreate();
    if (ads == nullptr || !ads->IsRVReady()) {
        PelkoParade::UI::PanelView_CommonTipView::ShowView("No Ads Ready", "Please try again later.", 2.0f);
        return;
    }
    // The video can outlast the game, so the board is looked up again when it ends. A rewarded
    // view shows the hint directly, without touching the hint count.
    ads->PlayRV([](bool rewarded) {
        if (PelkoBoardCtrl* live = Board(); rewarded && live != nullptr) {
            live->Hint();
        }
    });
}

void PanelView_GameView::OnBgSelectAction() {
    if (Blocked() || IsLock()) {
        return;
    }
    // The selector opens at the button's screen position. Without a UI camera, the world x and y
    // are used as screen coordinates.
    const Engine::Vector3 world = btn_bgSelect->GetTransform()->GetPosition();
    const Engine::Camera* camera = KavoFramWork::GameUtil::GetUICamera();
    const Engine::Vector2 at = camera != nullptr ? KavoFramWork::StaticTool::WorldToScreen(*camera, world)
                                                 : Engine::Vector2{world.x, world.y};
    PanelView_BgSelector::ShowView(at.x, at.y);
}

void PanelView_GameView::OnMultiSelectAction() {
    if (Blocked() || IsLock()) {
        return;
    }
    // Takes the ids the current filter shows and rotates them so the list starts at the first tile
    // visible in the tray. With ids 3, 7, 9, 12 and k = 2 the popup gets 9, 12, 3, 7. An index of
    // 0, or one outside the list, leaves the order alone.
    std::vector<int> ids = dragScrollCtrl->GetTileIDArray(true);
    const int k = dragScrollCtrl->GetFirstShowItemIndex();
    if (k > 0 && k <= static_cast<int>(ids.size()) - 1) {
        std::rotate(ids.begin(), ids.begin() + k, ids.end());
    }
    PanelView_MultiSelect::ShowView(PelkoUIUtil::GetJigsawGameBottomHeight(), ids);
}

// Uses the shown count, while OnHintAction decides by GetPropCount, so the badge and the spendable
// amount come from separate calls.
void PanelView_GameView::RefreshHintCount() {
    txt_hintCount->SetText(HintCountText(DataHelper::GetPropCount_Show(PropType::Hint)));
}

// Also stores the state, which OnBeforeShow reads to restore the button's look.
void PanelView_GameView::RefreshBgButton(bool open) {
    isShowBgSelect = open;
    obj_selectBg_Open->SetActive(isShowBgSelect);
    obj_selectBg_Close->SetActive(!isShowBgSelect);
}

// The button needs a jigsaw controller, its multi-select switch turned on and at least one tile in
// the tray. It is refreshed on drag status changes because dragging can empty or refill the tray.
void PanelView_GameView::RefreshMultiSelectButton() {
    TotalGameCtrl* games = TotalGameCtrl::Instance();
    const PelkoGameCtrl* controller =
        games != nullptr ? games->TryGetGameCtrl<PelkoGameCtrl>(KGame::Jigsaw) : nullptr;
    const bool show =
        controller != nullptr && controller->MultiSelectSwitch() && dragScrollCtrl->GetInListCount() > 0;
    btn_multiSelect->GetSceneObject()->SetActive(show);
}

}  // namespace KestinGame::Pelko::UI
