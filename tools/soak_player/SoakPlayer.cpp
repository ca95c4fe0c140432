/*
 * Plays the game by weighted random choices, one for each decision, and records them as events.
 * OnTop sends the top window to its handler, and a window that stays too long goes to a general
 * way out. A picture passes through three of them: OpenPicture chooses it with a size and whether
 * to continue it, OnLevelSelect carries that out, and OnBoardEntered sets how many moves it gets.
 * All the draws come from one seeded generator, so an added or removed draw changes every choice
 * after it.
 */
#include "tools/soak_player/SoakPlayer.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/manager/DataHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/ui/GalleryScrollView.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "screens/flow/GameFinishedRewardWindow.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/flow/PanelView_CommonTipView.h"
#include "screens/flow/PanelView_LoadingMask.h"
#include "screens/flow/Panel_GameSetting.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GallerySinglePicList.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/NavigateItem.h"
#include "screens/gallery/NavigateWindow.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "services/ads/sdk/AdsBackend.h"
#include "services/ads/sdk/FullScreenAd.h"
#include "tools/soak_player/BoardMove.h"
#include "tools/soak_player/WindowParts.h"

namespace SoakPlayer {

using KavoFramWork::BaseWindow;
using KavoFramWork::UIManager;
using KestinGame::Pelko::PelkoBoardCtrl;
using namespace PelkoParade::UI;

namespace {

// A window that is neither the board nor the gallery is closed whatever it is after this long.
constexpr float kStuckSeconds = 40.0f;
// The finish view's reveal before its continue button.
constexpr float kFinishSeconds = 5.0f;
// With fewer gems OnUnlock goes for the ad button without drawing.
constexpr int kUnlockGems = 30;
// After this many drags without finding it, the picture to resume is given up.
constexpr int kResumeScrolls = 30;
// From this many scrolls on, the random scrolling in OnGallery turns back.
constexpr int kGalleryDepth = 4;
// The sizes of the difficulty window.
constexpr int kSizes[] = {36, 64, 100, 144, 225};
// Limits the size taps for one opened picture, so that a window that never offers a start is
// closed in the end.
constexpr int kSizeTaps = 5;

// Null both for a window that does not exist and for one that exists but is hidden.
template <class T>
T* Shown(UIManager& manager) {
    T* window = manager.GetWindow<T>(false, false);
    return window != nullptr && window->IsShown() ? window : nullptr;
}

}  // namespace

// Needed before Start, which reads the seed, the events path and the play time. The copy changes
// later: OpenPicture clears its resume name.
void SoakPlayer::Configure(const Options& options) {
    m_Options = options;
}

void SoakPlayer::Start() {
    m_Random.seed(m_Options.seed);
    m_Events = std::make_unique<SoakEvents>(m_Options.events);
    SetPlaySeconds(m_Options.playSeconds);
    // Reports the picture and size stored by OnBoardEntered. Clearing m_OnBoard makes the next
    // settled board count as a new one.
    m_Subscriptions.push_back(KestinGame::Pelko::PelkoResponse::onJigsawCompleted.Subscribe(
        this, [this](const std::shared_ptr<KestinGame::Pelko::PelkoCompletedArgs>&) {
            m_Events->Finished(m_Picture, m_BoardSize);
            m_OnBoard = false;
        }));
    Engine::Log::Info("SoakPlayer: seed " + std::to_string(m_Options.seed));
}

// The handler holds this object's pointer, so its subscription is given up together with the
// object.
void SoakPlayer::OnDestroy() {
    m_Subscriptions.clear();
}

// Draws a number from 0 up to 1, so a probability of 0 never holds. Each call uses up a draw,
// whatever the result.
bool SoakPlayer::Chance(float probability) {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(m_Random) < probability;
}

// Gives 0 to count - 1. The count must be at least 1, so callers test a list for being empty
// first.
int SoakPlayer::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(m_Random);
}

// Once the game view is hidden the board counts as left, and the next one is entered afresh. A
// popup over a view that is still shown changes nothing.
void SoakPlayer::BeforeTop(UIManager& manager) {
    if (Shown<KestinGame::Pelko::UI::PanelView_GameView>(manager) == nullptr) {
        m_OnBoard = false;
    }
}

void SoakPlayer::OnTop(BaseWindow* top) {
    // A stuck window fails the test of its own branch and falls through to OnOther, which presses
    // a button or escape. The finish view, the board and the gallery do not take part, and neither
    // does a level window that is still loading.
    const bool stuck = TopSeconds() > kStuckSeconds;
    if (auto* finish = dynamic_cast<KestinGame::Pelko::UI::PanelView_GameFinish*>(top)) {
        if (TopSeconds() > kFinishSeconds) {
            Play(WindowParts::Tap(finish, "Root/Buttons/Continue"), 2.0f);
        }
    } else if (auto* reward = dynamic_cast<GameFinishedRewardWindow*>(top); reward && !stuck) {
        Play(WindowParts::Tap(reward, "Content/Buttons/Claim"), 2.0f);
    } else if (auto* unlock = dynamic_cast<Panel_UnlockPicView*>(top); unlock && !stuck) {
        OnUnlock(*unlock);
    } else if (auto* levels = dynamic_cast<Panel_LevelSelectView*>(top);
               levels && (!stuck || Loading(*levels))) {
        OnLevelSelect(*levels);
    } else if (auto* theme = dynamic_cast<PanelView_FeatureThemeDetailView*>(top); theme && !stuck) {
        OnThemeDetail(*theme);
    } else if (auto* settings = dynamic_cast<Panel_GameSetting*>(top); settings && !stuck) {
        OnSettings(*settings);
    } else if (auto* confirm = dynamic_cast<PanelView_CommonDownPopView*>(top); confirm && !stuck) {
        Play(WindowParts::Tap(confirm, Chance(0.8f) ? "Content/OkButton" : "Content/NoButton"), 1.2f);
    } else if (dynamic_cast<KestinGame::Pelko::UI::PanelView_GameView*>(top) != nullptr) {
        if (const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate()) {
            OnBoard(*board);
        }
    } else if (dynamic_cast<GameMainWindow*>(top) != nullptr ||
               dynamic_cast<NavigateWindow*>(top) != nullptr) {
        OnGallery();
    } else {
        OnOther(*top);
    }
}

void SoakPlayer::OnBoard(const PelkoBoardCtrl& board) {
    if (board.currentState() != KestinGame::Pelko::GameState::Ready || !BoardMove::Settled(board)) {
        return;
    }
    // The first settled look only records the board; moves begin with the next decision.
    if (!m_OnBoard) {
        OnBoardEntered(board);
        return;
    }
    const int completed = static_cast<int>(BoardMove::Completed(board).size());
    // Written on a change of the count, whatever caused it, so tiles placed by a hint are reported
    // too.
    if (completed != m_Completed) {
        m_Completed = completed;
        m_Events->Placed(board.PicNameID(), completed);
    }
    auto* view = UIManager::InstanceNotAutoCreate()->GetWindow<KestinGame::Pelko::UI::PanelView_GameView>(
        false, false);
    // Hints and pinches use up the budget as well: with 10 left, ten actions follow and the
    // eleventh decision leaves. The number stays at or below zero after that, so Back is tapped
    // again if the board is still there.
    if (m_MovesLeft-- <= 0) {
        m_Events->Left(board.PicNameID(), completed);
        Play(WindowParts::Tap(view, "MoveRoot/TopPanel/Back"), 2.0f);
    } else if (Chance(0.04f)) {
        m_Events->Action("hint");
        Play(WindowParts::Tap(view, "MoveRoot/TopPanel/Tools/Hint"), 2.0f);
    } else if (Chance(0.03f)) {
        m_Events->Action("pinch");
        // The second pinch has the first one's two distances swapped, to undo its zoom.
        Play("pinch 540 1000 300 480 0.5\nwait 0.5s\npinch 540 1000 480 300 0.5\n", 1.0f);
    } else {
        Play(BoardMove::Next(board, m_Random), 0.6f);
    }
}

void SoakPlayer::OnBoardEntered(const PelkoBoardCtrl& board) {
    m_OnBoard = true;
    m_Picture = board.PicNameID();
    m_BoardSize = board.CountX() * board.CountY();
    const std::vector<int> completed = BoardMove::Completed(board);
    m_Completed = static_cast<int>(completed.size());
    m_Events->Board(m_Picture, m_BoardSize, completed);
    // Small boards are mostly finished; the others are left after some moves, to be continued.
    const bool finish = Chance(m_BoardSize <= 36 ? 0.6f : (m_BoardSize <= 100 ? 0.15f : 0.0f));
    // To finish, a 36-tile board gets 360 moves, ten for each tile, which leaves room for moves
    // that complete nothing. Otherwise it gets 10 to 29, and a larger board 10 to 69. Boards over
    // 100 tiles are never given the budget to finish.
    m_MovesLeft = finish ? 10 * m_BoardSize : 10 + Below(m_BoardSize <= 36 ? 20 : 60);
    WaitFor(0.5f);
}

void SoakPlayer::OnGallery() {
    UIManager* manager = UIManager::InstanceNotAutoCreate();
    const NavigateWindow* tabs = manager->GetWindow<NavigateWindow>(false, false);
    // A picture to resume comes before every random choice until OpenPicture finds it or gives up
    // and clears the name.
    if (!m_Options.resume.empty()) {
        if (tabs != nullptr && tabs->GetCurrentNavigateType() != GameMainWindowNavigateType::Gallery) {
            ShowTab(static_cast<int>(GameMainWindowNavigateType::Gallery));
        } else {
            OpenPicture(m_Options.resume);
        }
        return;
    }
    if (tabs != nullptr && tabs->GetCurrentNavigateType() == GameMainWindowNavigateType::Mine) {
        OnMyWorks();
        return;
    }
    // Of 100 draws, about 60 open a picture, 12 scroll, 10 look for a theme and 18 go to the
    // works.
    const int choice = Below(100);
    if (choice < 60) {
        OpenPicture({});
    } else if (choice < 72) {
        // At 0 it can only go down, and from 4 on only back up; in between, down has a chance of
        // 0.6.
        const bool down = m_GalleryScrolls < kGalleryDepth && (m_GalleryScrolls == 0 || Chance(0.6f));
        m_GalleryScrolls += down ? 1 : -1;
        Play(ScrollGallery(down));
    } else if (choice < 82) {
        std::string tap;
        NewGalleryWindow::m_instance()->singlePicList()->scrollView()->ForeachItem(
            [&tap](KavoFramWork::ScrollViewItem& item) {
                // Keeps the first theme cell in reach. With none, the action becomes a scroll and
                // is logged and counted as one.
                if (tap.empty() && dynamic_cast<GalleryFeatureListItem*>(&item) != nullptr) {
                    if (auto point = WindowParts::PointOf(item.GetSceneObject());
                        point && point->y > 200.0f) {
                        tap = WindowParts::TapAt(*point);
                    }
                }
            });
        m_Events->Action(tap.empty() ? "scroll" : "theme");
        Play(tap.empty() ? ScrollGallery(true) : tap, 1.5f);
        m_GalleryScrolls += tap.empty() ? 1 : 0;
    } else {
        m_Events->Action("my works");
        ShowTab(static_cast<int>(GameMainWindowNavigateType::Mine));
    }
}

// Collects the names and points of the cells in reach first and chooses afterwards. With a wanted
// name only that picture is opened; without one, any of them may be.
void SoakPlayer::OpenPicture(const std::string& wanted) {
    std::vector<std::pair<std::string, Engine::Vector2>> cells;
    NewGalleryWindow* gallery = NewGalleryWindow::m_instance();
    if (gallery == nullptr || gallery->singlePicList() == nullptr) {
        return;
    }
    gallery->singlePicList()->scrollView()->ForeachItem([&cells](KavoFramWork::ScrollViewItem& item) {
        auto* cell = dynamic_cast<GalleryMainListItem*>(&item);
        if (cell == nullptr || !cell->ItemData() || !cell->ItemData()->picData ||
            cell->PictureComp() == nullptr || !cell->PictureComp()->TextureIsReady()) {
            return;
        }
        if (auto point = WindowParts::PointOf(cell->GetSceneObject());
            point && point->y > 200.0f && point->y < 1600.0f) {
            cells.emplace_back(cell->ItemData()->picData->GetPicNameID(), *point);
        }
    });
    if (!wanted.empty()) {
        for (const auto& [name, point] : cells) {
            if (name == wanted) {
                m_Picture = name;
                // Makes OnLevelSelect keep the size of the board in progress, if the window
                // proposes it, instead of starting a chosen one.
                m_Continue = true;
                // The caller passes this very string as wanted, so it is empty from here on and
                // must not be read again.
                m_Options.resume.clear();
                Play(WindowParts::TapAt(point), 1.5f);
                return;
            }
        }
        // Drags 1 to 30 go on searching; the 31st look without a match gives up. The event is
        // written before the name is cleared, because wanted refers to that same string.
        if (++m_ResumeScrolls > kResumeScrolls) {
            m_Events->ResumeMissed(wanted);
            m_Options.resume.clear();
        }
        Play("drag 540 700 540 1100 1.0\nwait 1s\n");
        return;
    }
    if (cells.empty()) {
        Play(ScrollGallery(m_GalleryScrolls++ < kGalleryDepth), 1.0f);
        return;
    }
    const auto& [name, point] = cells[static_cast<std::size_t>(Below(static_cast<int>(cells.size())))];
    m_Picture = name;
    // An index into kSizes, not a number of tiles: 2 stands for 100.
    m_WantedSize = Below(static_cast<int>(std::size(kSizes)));
    // Each opened picture gets its full number of size taps.
    m_SizeTaps = 0;
    m_Continue = Chance(0.7f);
    m_Events->Action("open " + name);
    Play(WindowParts::TapAt(point), 1.5f);
}

// Only returns the lines; keeping m_GalleryScrolls in step is left to the caller.
std::string SoakPlayer::ScrollGallery(bool down) const {
    return down ? "drag 540 600 540 1300 0.4\nwait 1s\n" : "drag 540 1300 540 600 0.4\nwait 1s\n";
}

void SoakPlayer::OnMyWorks() {
    NewPaintedWindow* works = NewPaintedWindow::m_instance();
    // About 35 of 100 draws change the tab, 20 open the settings, 25 try to delete a work and the
    // rest go back to the gallery.
    const int choice = Below(100);
    std::string path;
    if (choice < 35) {
        const char* const tabs[] = {"Header/Tabs/TabInProgress/Button", "Header/Tabs/TabFinished/Button",
                                    "Header/Tabs/TabLiked/Button"};
        path = tabs[Below(3)];
    } else if (choice < 55) {
        m_Events->Action("settings");
        path = "Header/Settings";
    } else if (choice < 80 && works != nullptr) {
        // A long press offers to delete the work: finished pictures become playable again.
        const auto cells = works->GetSceneObject()->GetComponentsInChildren<MyPaintListItem>();
        if (!cells.empty()) {
            if (auto point = WindowParts::PointOf(
                    cells[static_cast<std::size_t>(Below(static_cast<int>(cells.size())))]
                        ->GetSceneObject())) {
                m_Events->Action("delete work");
                Play("drag " + std::to_string(point->x) + " " + std::to_string(point->y) + " " +
                         std::to_string(point->x) + " " + std::to_string(point->y) + " 0.8\n",
                     1.2f);
                return;
            }
        }
    }
    // Also reached when a delete was drawn but there was no work to press.
    if (path.empty() || works == nullptr) {
        ShowTab(static_cast<int>(GameMainWindowNavigateType::Gallery));
        return;
    }
    auto point = WindowParts::PointOf(works->GetSceneObject()->FindChild(path));
    Play(point ? WindowParts::TapAt(*point) : std::string(), 1.2f);
}

void SoakPlayer::OnLevelSelect(Panel_LevelSelectView& window) {
    // A board left at the size the window proposes is mostly continued; otherwise the size chosen
    // with the picture is started. A size finished already offers no start: another is chosen.
    if (Loading(window)) {
        return;  // however long the picture takes: a close now would leave its entry running
    }
    const auto played = m_Picture.empty() ? std::nullopt : PelkoParade::QD::DataHelper::GetMyPic(m_Picture);
    // All three must hold: the wish to continue, a stored work, and the window proposing the size
    // that work was played at.
    const bool continues = m_Continue && played.has_value() && played->trySizeType == window.currentType();
    const std::string start = WindowParts::Tap(&window, "Content/Bottom/StartGroup/StartButton");
    const int pieces = kSizes[m_WantedSize];
    const bool otherSize = window.currentType() != Panel_LevelSelectView::IntNumberToPelkoMapSizeType(pieces);
    // With 100 wanted and the window at 36, the first pass taps 100 and the next one starts. If
    // the wanted size is already selected but has no start button, another size is drawn, which
    // may be the same one again. Once the five taps are used, whatever size is selected gets
    // started if it can be.
    if (m_SizeTaps < kSizeTaps && ((!continues && otherSize) || start.empty())) {
        if (!otherSize) {
            m_WantedSize = Below(static_cast<int>(std::size(kSizes)));
        }
        ++m_SizeTaps;
        Play(WindowParts::Tap(&window,
                              "Content/Choice/Sizes/SelectBtn" + std::to_string(kSizes[m_WantedSize])),
             0.8f);
    } else if (start.empty()) {
        // No size offered a start within the allowed taps, so the picture is given up.
        Play(WindowParts::Tap(&window, "Content/TopPanel/CloseButton"), 1.2f);
    } else {
        m_Events->Action(continues ? "continue" : "start");
        Play(start, 2.0f);
    }
}

// The choice of sizes having no point on screen is taken as the sign that the picture is still
// loading.
bool SoakPlayer::Loading(const Panel_LevelSelectView& window) {
    return !WindowParts::PointOf(window.GetSceneObject()->FindChild("Content/Choice"));
}

void SoakPlayer::OnUnlock(BaseWindow& window) {
    // With 30 gems or more, gems and ad are equally likely; with 29 it is always the ad. If the
    // chosen button cannot be tapped, the window is closed.
    const bool gems = PelkoParade::QD::DataHelper::GetPropCount(KestinGame::PropType::Gem) >= kUnlockGems;
    std::string tap =
        WindowParts::Tap(&window, gems && Chance(0.5f) ? "Content/GemButton" : "Content/AdButton");
    Play(tap.empty() ? WindowParts::Tap(&window, "Content/CloseButton") : tap, 1.5f);
}

void SoakPlayer::OnThemeDetail(BaseWindow& window) {
    // The second chance is drawn only when the first fails, so about 30 in 100 looks scroll, 7 try
    // to unlock and 63 go back.
    if (Chance(0.3f)) {
        Play("drag 540 600 540 1200 0.4\nwait 1s\n");
    } else if (Chance(0.1f)) {
        m_Events->Action("theme unlock");
        Play(WindowParts::Tap(&window, "Content/Unlock/Button"), 1.5f);
    } else {
        Play(WindowParts::Tap(&window, "Content/Top/Back"), 1.2f);
    }
}

void SoakPlayer::OnSettings(BaseWindow& window) {
    const char* const rows[] = {"Sound", "Vibrate", "MultiSelect"};
    // Each look has an even chance to close, so a visit presses one switch on average before it
    // ends.
    if (Chance(0.5f)) {
        Play(WindowParts::Tap(&window, std::string("Content/Scroll/") + rows[Below(3)] + "/Button"));
    } else {
        Play(WindowParts::Tap(&window, "Content/Top/Close"), 1.2f);
    }
}

void SoakPlayer::OnOther(BaseWindow& window) {
    if (dynamic_cast<PanelView_CommonTipView*>(&window) != nullptr ||
        dynamic_cast<PanelView_LoadingMask*>(&window) != nullptr ||
        TopSeconds() < 2.0f) {
        return;  // a toast or the loading mask goes by itself
    }
    // No button found has the same effect as not trying: an empty tap, which becomes escape. The
    // logged name follows what is really played.
    std::string tap = Chance(0.5f) ? WindowParts::TapAnyButton(window, m_Random) : std::string();
    m_Events->Action(tap.empty() ? "back" : "popup button");
    Play(tap.empty() ? "key escape\n" : tap, 1.2f);
}

}  // namespace SoakPlayer
