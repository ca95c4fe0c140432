/*
 * Plays the windows of the game towards the one moment named in the options and writes an event
 * line when that moment is seen. Two paths share the work: Watch looks at counts, board and
 * commits every frame and compares them with the last frame, while OnTop picks a handler for the
 * top window and plays its input. They meet in a few flags. A handler sets m_Acted once the road's
 * single action is under way, Watch sets m_Happened when its effect shows, and m_BoardSeen opens
 * the board checks after OnBoard has recorded the tiles already done.
 */
#include "tools/soak_player/MomentPlayer.h"

#include <chrono>
#include <sstream>
#include <vector>

#include "data/globals/GlobalData.h"
#include "data/manager/DataHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/SaveCommitter.h"
#include "framework/ui/GalleryScrollView.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "screens/flow/GameFinishedRewardWindow.h"
#include "screens/flow/PanelView_CommonDownPopView.h"
#include "screens/flow/PanelView_UnlockFeatureView.h"
#include "screens/flow/Panel_AdGetGemView.h"
#include "screens/gallery/GalleryFeatureListItem.h"
#include "screens/gallery/GalleryMainListItem.h"
#include "screens/gallery/GallerySinglePicList.h"
#include "screens/gallery/GameMainWindow.h"
#include "screens/gallery/MyPaintListItem.h"
#include "screens/gallery/NavigateWindow.h"
#include "screens/gallery/NewGalleryWindow.h"
#include "screens/gallery/NewPaintedWindow.h"
#include "screens/gallery/PanelView_FeatureThemeDetailView.h"
#include "screens/road/Panel_LevelSelectView.h"
#include "screens/road/Panel_UnlockPicView.h"
#include "tools/jigsaw_driver/BoardPoints.h"
#include "tools/soak_player/BoardMove.h"
#include "tools/soak_player/WindowParts.h"

namespace SoakPlayer {

using KavoFramWork::BaseWindow;
using KavoFramWork::UIManager;
using KestinGame::PropType;
using KestinGame::Pelko::PelkoBoardCtrl;
using PelkoParade::QD::DataHelper;
using namespace PelkoParade::UI;

namespace {

// The finish view's reveal (3.8 s) is over by then; its continue comes a little later.
constexpr float kRevealSeconds = 4.2f;
constexpr float kContinueSeconds = 5.5f;
// The prepared board: 36 tiles, half of them done.
constexpr int kPreparedTiles = 18;
// A loose tile lies this far from its home, on the table.
constexpr float kLooseOffset = 160.0f;

// The same clock and unit as the "real" field SoakEvents writes, so the "started" of a landed
// commit can be compared with the "real" of other lines.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One script line with its line break, so that it can stand alone or be followed by others.
std::string Drag(Engine::Vector2 from, Engine::Vector2 to) {
    std::ostringstream line;
    line << "drag " << from.x << " " << from.y << " " << to.x << " " << to.y << " 0.3\n";
    return line.str();
}

// A JSON array as text: tiles 3 and 7 give [3,7] and no tiles give [], as the comma is added only
// once the list holds something.
std::string Ids(const std::vector<int>& ids) {
    std::string list;
    for (int id : ids) {
        list += (list.empty() ? "" : ",") + std::to_string(id);
    }
    return "[" + list + "]";
}

}  // namespace

// Has to be called before Start, which reads the events path and the play time from the options.
void MomentPlayer::Configure(const Options& options) {
    m_Options = options;
}

// m_Events is used without a check in Watch and in the handlers, so it must exist before the first
// Update. The play time starts to count here.
void MomentPlayer::Start() {
    m_Events = std::make_unique<SoakEvents>(m_Options.events);
    SetPlaySeconds(m_Options.playSeconds);
}

// Puts the picture and the current counts in front of the given fields, so these must be empty or
// start with a comma, as in ,"tile":12. The picture is empty until a handler has chosen one.
void MomentPlayer::Moment(const std::string& name, const std::string& fields) {
    m_Events->Moment(name, ",\"picture\":\"" + m_Picture + "\"" + Counts() + fields);
}

// Read anew for each line, so a moment carries the counts after its change; the values before it
// stand in an earlier line such as "start".
std::string MomentPlayer::Counts() const {
    return ",\"gems\":" + std::to_string(DataHelper::GetPropCount(PropType::Gem)) +
           ",\"hints\":" + std::to_string(DataHelper::GetPropCount(PropType::Hint)) +
           ",\"adRemain\":" + std::to_string(DataHelper::GetAdGetGemRemainCount());
}

// The moments that need a board in progress. "prepare" and "unlock" also play a board but begin
// with a locked picture, so they are not among them.
bool MomentPlayer::IsBoardMoment() const {
    return m_Options.moment == "loose" || m_Options.moment == "hint" || m_Options.moment == "finish";
}

// What changed since the last frame, written the frame it is seen.
void MomentPlayer::Watch() {
    // The counter is compared first and the commit's end is tested after it, so a commit that
    // starts and ends between two frames is still noticed. The start time is when this frame saw
    // the counter change, slightly after the real start. Commits that begin between the same two
    // frames share one line.
    if (KavoFramWork::SaveCommitter* committer = KavoFramWork::SaveCommitter::Get()) {
        if (committer->CommitsStarted() != m_Commits) {
            m_Commits = committer->CommitsStarted();
            m_CommitStarted = SteadySeconds();
        }
        if (m_CommitStarted && !committer->IsCommitting()) {
            // A failed commit writes no line, yet the time is cleared below in both cases, so an
            // ended commit is handled once.
            if (committer->LastFailure() == Engine::FileCommit::Failure::None) {
                m_Events->Moment("landed", ",\"started\":" + std::to_string(*m_CommitStarted));
            }
            m_CommitStarted.reset();
        }
    }
    // Leaves m_Gems at -1 while the data is loading, which holds back "start" and every comparison
    // of counts.
    if (!PelkoParade::QD::GlobalData::dataInitFinished) {
        return;
    }
    const int gems = DataHelper::GetPropCount(PropType::Gem);
    const int hints = DataHelper::GetPropCount(PropType::Hint);
    // The value -1 means that no count has been read yet. It is replaced further down in this same
    // pass, so the line is written once.
    if (m_Gems < 0) {
        Moment("start");  // the counts before the road
    }
    // Compared before the stored counts are overwritten, so each of these is true for one frame
    // only: 50 gems followed by 20 sets gemsDown now, and the next frame compares 20 with 20.
    // Without the test for zero or more, the first reading would look like a rise from -1.
    const bool gemsDown = m_Gems >= 0 && gems < m_Gems;
    const bool gemsUp = m_Gems >= 0 && gems > m_Gems;
    const bool hintsDown = m_Hints >= 0 && hints < m_Hints;
    m_Gems = gems;
    m_Hints = hints;
    const std::string& moment = m_Options.moment;
    // OnBoard fills m_Completed before it sets m_BoardSeen. Without that flag, a board entered
    // with 18 tiles done would have all 18 written as newly placed.
    if (const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate(); board && m_BoardSeen) {
        std::vector<int> placed;
        for (int id : BoardMove::Completed(*board)) {
            // The insert succeeds only for an id not yet in the set, so a tile is reported once
            // however many frames list it as completed.
            if (m_Completed.insert(id).second) {
                placed.push_back(id);
            }
        }
        if (!placed.empty()) {
            Moment("placed", ",\"tiles\":" + Ids(placed));
            // When the hint count falls in the frame its tile completes, the line can name the
            // tile. If it falls without a newly completed tile, the check after the board block
            // writes an empty list instead.
            if (moment == "hint" && m_Acted && !m_Happened && hintsDown) {
                m_Happened = true;
                Moment("hint", ",\"tiles\":" + Ids(placed));
            }
        }
        // The tile has to be at rest and among the idle tiles. Until both hold nothing is written,
        // and the next frame looks again.
        if (moment == "loose" && m_LooseTile && !m_Happened && BoardMove::Settled(*board)) {
            for (const auto& tile : board->IdleTiles()) {
                if (tile && tile->tileID == *m_LooseTile) {
                    m_Happened = true;
                    Moment("loose", ",\"tile\":" + std::to_string(*m_LooseTile));
                }
            }
        }
    }
    if (moment == "hint" && m_Acted && !m_Happened && hintsDown) {
        m_Happened = true;  // a hint whose tile completed in the same frame was written above
        Moment("hint", ",\"tiles\":[]");
    }
    // The road's moment is written once. The "placed" and "landed" lines come before this return
    // and so go on after it.
    if (m_Happened) {
        return;
    }
    // OpenPicture chose this picture while it was locked, so the first frame that finds it
    // unlocked is the purchase.
    if (moment == "unlock" && !m_Picture.empty() && DataHelper::IsPicUnlock(m_Picture)) {
        m_Happened = true;
        Moment("unlock");
    } else if (moment == "theme" && gemsDown &&
               DataHelper::IsFeatureUnlock(PanelView_FeatureThemeDetailView::curFeatureId())) {
        // The fall in gems and the unlocked theme must be seen in the same frame, because gemsDown
        // does not last into the next one.
        m_Happened = true;
        Moment("theme", ",\"theme\":\"" + PanelView_FeatureThemeDetailView::curFeatureId() + "\"");
    } else if ((moment == "adgems" && gemsUp) || (moment == "finish" && gemsUp && m_BoardSeen)) {
        // For "finish" the rise in gems is the sign, and it counts only after a board was entered,
        // so gems gained on the way there do not end the road early.
        m_Happened = true;
        Moment(moment);
    } else if (moment == "delete" && m_Acted && !m_Picture.empty() && !DataHelper::GetMyPic(m_Picture)) {
        // m_Acted is set when the confirming popup is answered, and m_Picture names the work that
        // was pressed; the moment is the first frame that work can no longer be found.
        m_Happened = true;
        Moment("delete");
    }
}

// Called once a decision, not once a frame, so a window that comes and goes while a script plays
// may leave no line. The name is taken from the object's real type, and "none" stands for no
// window. m_TopName starts empty, so the first decision writes a line.
void MomentPlayer::BeforeTop(UIManager& manager) {
    BaseWindow* top = manager.GetCurrentTopWindow();
    const std::string name = top != nullptr ? KavoFramWork::TypeName::Short(typeid(*top)) : "none";
    if (name != m_TopName) {
        m_TopName = name;
        m_Events->Moment("top", ",\"window\":\"" + name + "\"");
    }
}

// The first matching type decides. A handler that returns without playing anything is called again
// after the short wait in ScreenPlayer::Decide, which is how the handlers wait for something to
// appear.
void MomentPlayer::OnTop(BaseWindow* top) {
    if (auto* finish = dynamic_cast<KestinGame::Pelko::UI::PanelView_GameFinish*>(top)) {
        OnFinish(*finish);
    } else if (auto* reward = dynamic_cast<GameFinishedRewardWindow*>(top)) {
        Play(WindowParts::Tap(reward, "Content/Buttons/Claim"), 2.0f);
    } else if (auto* unlock = dynamic_cast<Panel_UnlockPicView*>(top)) {
        Play(WindowParts::Tap(unlock, "Content/GemButton"), 2.0f);
    } else if (auto* levels = dynamic_cast<Panel_LevelSelectView*>(top)) {
        OnLevelSelect(*levels);
    } else if (auto* theme = dynamic_cast<PanelView_FeatureThemeDetailView*>(top)) {
        // The unlock button is tapped at each decision until the confirming window has come up and
        // set m_Acted; from then on the page is left by Back.
        const bool buy = m_Options.moment == "theme" && !m_Acted;
        Play(WindowParts::Tap(theme, buy ? "Content/Unlock/Button" : "Content/Top/Back"), 1.5f);
    } else if (auto* confirm = dynamic_cast<PanelView_UnlockFeatureView*>(top)) {
        m_Acted = true;
        Play(WindowParts::Tap(confirm, "Content/Unlock/Button"), 2.0f);
    } else if (auto* ads = dynamic_cast<Panel_AdGetGemView*>(top)) {
        // Read before m_Acted is set: the other way round the ad button would never be chosen. The
        // first visit watches the ad, later ones close the window, and the ad itself is closed by
        // ScreenPlayer.
        const bool watch = m_Options.moment == "adgems" && !m_Acted;
        m_Acted = true;
        Play(WindowParts::Tap(ads, watch ? "Content/AdButton" : "Content/CloseButton"), 2.0f);
    } else if (auto* popup = dynamic_cast<PanelView_CommonDownPopView*>(top)) {
        // Only in a delete road does the popup count as the action. Setting the flag in every road
        // would let a popup on the way use up the single hint or loose tile.
        m_Acted = m_Acted || m_Options.moment == "delete";
        Play(WindowParts::Tap(popup, "Content/OkButton"), 1.5f);
    } else if (dynamic_cast<KestinGame::Pelko::UI::PanelView_GameView*>(top) != nullptr) {
        if (const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate()) {
            OnBoard(*board);
        }
    } else if (dynamic_cast<GameMainWindow*>(top) != nullptr ||
               dynamic_cast<NavigateWindow*>(top) != nullptr) {
        OnGallery();
    } else if (TopSeconds() > 3.0f) {
        Play("key escape\n", 1.2f);  // anything else in the way
    }
}

// Picks the next step from the main windows. The order of the checks matters: the right tab first,
// then the end of the road, then the tap that leads on.
void MomentPlayer::OnGallery() {
    const std::string& moment = m_Options.moment;
    const NavigateWindow* tabs = UIManager::InstanceNotAutoCreate()->GetWindow<NavigateWindow>(false, false);
    // A navigation window that is not there counts as not being on Mine.
    const bool onMine = tabs != nullptr && tabs->GetCurrentNavigateType() == GameMainWindowNavigateType::Mine;
    if (moment == "delete") {
        onMine ? OnMyWorks() : ShowTab(static_cast<int>(GameMainWindowNavigateType::Mine));
        return;
    }
    if (onMine) {
        ShowTab(static_cast<int>(GameMainWindowNavigateType::Gallery));
        return;
    }
    // Being back here after the board was entered means that "prepare" is done, and it quits. The
    // other roads stay idle once their moment has happened, until the play time runs out.
    if ((moment == "prepare" && m_BoardSeen) || m_Happened) {
        if (moment == "prepare") {
            Engine::Runtime::Current().RequestQuit();
        } else if (m_Continued) {
            // Set by OnFinish when it taps continue. Clearing it writes "gallery" once, though
            // this branch is reached again about every second.
            m_Continued = false;
            Moment("gallery");
        }
        WaitFor(1.0f);
        return;
    }
    NewGalleryWindow* gallery = NewGalleryWindow::m_instance();
    if (moment == "adgems") {
        auto point = gallery != nullptr
                         ? WindowParts::PointOf(gallery->GetSceneObject()->FindChild("Header/Gems"))
                         : std::nullopt;
        // Tapped again at later decisions until the gem window has been on top and set m_Acted.
        if (!m_Acted && point) {
            Play(WindowParts::TapAt(*point), 2.0f);
        }
        return;
    }
    if (moment == "theme" && gallery != nullptr && gallery->singlePicList() != nullptr) {
        std::string tap;
        // The walk visits each item, so the test for an empty tap keeps the first match.
        gallery->singlePicList()->scrollView()->ForeachItem([&tap](KavoFramWork::ScrollViewItem& item) {
            if (auto point = WindowParts::PointOf(item.GetSceneObject());
                tap.empty() && point && point->y > 200.0f && dynamic_cast<GalleryFeatureListItem*>(&item)) {
                tap = WindowParts::TapAt(*point);
            }
        });
        // With no theme cell in reach the list is dragged, and the next decision searches again.
        Play(tap.empty() ? "drag 540 600 540 1300 0.4\nwait 1s\n" : tap, 1.5f);
        return;
    }
    OpenPicture();
}

// The road's picture: for a board moment the one with a board in progress, otherwise the first
// locked picture of the gallery.
void MomentPlayer::OpenPicture() {
    // Stays empty for the other moments, and also when a board moment finds no work; in both cases
    // the first locked picture is taken.
    std::string wanted;
    if (IsBoardMoment()) {
        const std::vector<PelkoParade::QD::MyPictureInfo> works = DataHelper::GetAllMyPics(false);
        wanted = works.empty() ? std::string() : works.front().picNameID;
    }
    NewGalleryWindow* gallery = NewGalleryWindow::m_instance();
    if (gallery == nullptr || gallery->singlePicList() == nullptr) {
        return;
    }
    std::string tap;
    gallery->singlePicList()->scrollView()->ForeachItem([&](KavoFramWork::ScrollViewItem& item) {
        auto* cell = dynamic_cast<GalleryMainListItem*>(&item);
        // A cell without data or with a picture still loading is passed over; a later decision may
        // find it ready.
        if (!tap.empty() || cell == nullptr || !cell->ItemData() || !cell->ItemData()->picData ||
            cell->PictureComp() == nullptr || !cell->PictureComp()->TextureIsReady()) {
            return;
        }
        const std::string name = cell->ItemData()->picData->GetPicNameID();
        const bool fits = wanted.empty() ? !DataHelper::GetPicUnlokData(cell->ItemData()->picData.get(), true)
                                         : name == wanted;
        // Only a point between 200 and 1600 in y is tapped: one at 150 or 1650 is left, and the
        // list is dragged instead if nothing else fits.
        if (auto point = WindowParts::PointOf(cell->GetSceneObject());
            fits && point && point->y > 200.0f && point->y < 1600.0f) {
            // Set together with the tap, so that Watch follows the same picture that is opened.
            m_Picture = name;
            tap = WindowParts::TapAt(*point);
        }
    });
    Play(tap.empty() ? "drag 540 600 540 1300 0.4\nwait 1s\n" : tap, 1.5f);
}

// Presses the first named work for long by a drag that ends where it starts. This repeats until
// the popup has been answered, after which m_Acted stops it, so no second work is deleted.
void MomentPlayer::OnMyWorks() {
    NewPaintedWindow* works = NewPaintedWindow::m_instance();
    if (works == nullptr || m_Acted) {
        return;
    }
    for (MyPaintListItem* cell : works->GetSceneObject()->GetComponentsInChildren<MyPaintListItem>()) {
        if (auto point = WindowParts::PointOf(cell->GetSceneObject());
            point && !cell->GetPictureName().empty()) {
            // Watch looks for this name to see that the work is gone, so it is stored before the
            // press is played.
            m_Picture = cell->GetPictureName();
            Play("drag " + std::to_string(point->x) + " " + std::to_string(point->y) + " " +
                     std::to_string(point->x) + " " + std::to_string(point->y) + " 0.8\n",
                 1.5f);
            return;
        }
    }
}

// Takes one step a decision: wait for the choice of sizes, select 36, then start. The size is read
// from the window each time, so a tap that had no effect is repeated.
void MomentPlayer::OnLevelSelect(Panel_LevelSelectView& window) {
    if (!WindowParts::PointOf(window.GetSceneObject()->FindChild("Content/Choice"))) {
        return;  // loading the picture
    }
    if (window.currentType() != KestinGame::Pelko::PelkoMapSizeType::_36) {
        Play(WindowParts::Tap(&window, "Content/Choice/Sizes/SelectBtn36"), 0.8f);
        return;
    }
    Play(WindowParts::Tap(&window, "Content/Bottom/StartGroup/StartButton"), 2.0f);
}

// Acts only on a ready board with no tile moving, so a move is never planned on positions that are
// still changing.
void MomentPlayer::OnBoard(const PelkoBoardCtrl& board) {
    if (board.currentState() != KestinGame::Pelko::GameState::Ready || !BoardMove::Settled(board)) {
        return;
    }
    auto* view = UIManager::InstanceNotAutoCreate()->GetWindow<KestinGame::Pelko::UI::PanelView_GameView>(
        false, false);
    // The first look only records. The completed tiles become the base that Watch compares with,
    // and the "board" line is written before any move of this player.
    if (!m_BoardSeen) {
        m_BoardSeen = true;
        m_Picture = board.PicNameID();
        const std::vector<int> completed = BoardMove::Completed(board);
        m_Completed.insert(completed.begin(), completed.end());
        m_Events->Board(m_Picture, board.CountX() * board.CountY(), completed);
        WaitFor(0.5f);
        return;
    }
    const std::string& moment = m_Options.moment;
    // With 17 tiles done this fails and the last branch plays another move; with 18 or more the
    // board is left. Watch keeps m_Completed up to date between decisions.
    if (moment == "prepare" && static_cast<int>(m_Completed.size()) >= kPreparedTiles) {
        Play(WindowParts::Tap(view, "MoveRoot/TopPanel/Back"), 2.0f);
    } else if (moment == "hint") {
        if (!m_Acted) {
            // Set at the tap, so a second hint is never asked for; Watch then waits for the hint
            // count to fall.
            m_Acted = true;
            Play(WindowParts::Tap(view, "MoveRoot/TopPanel/Tools/Hint"), 2.0f);
        }
    } else if (moment == "loose") {
        auto* tray = KestinGame::Pelko::UI::ScrollDragOutCtrl::Instance();
        const std::vector<int> order = tray != nullptr ? tray->GetTileIDArray(false) : std::vector<int>{};
        if (!m_Acted && !order.empty()) {
            m_Acted = true;
            // The index is forced into the list: with 10 ids, -1 becomes 0 and 12 becomes 9. The
            // list must not be empty here, since the upper bound would then lie below the lower
            // one.
            const int id = order[static_cast<std::size_t>(
                std::clamp(tray->GetFirstShowItemIndex(), 0, static_cast<int>(order.size()) - 1))];
            Engine::Vector2 home = JigsawDriver::BoardPoints::Home(board, id);
            // The tile is moved off its home on both axes, towards the middle of the screen, so
            // the target stays on the table: a home at 300, 1300 gives 460, 1140.
            const Engine::Vector2 target{home.x + (home.x < 540.0f ? kLooseOffset : -kLooseOffset),
                                         home.y + (home.y < 1100.0f ? kLooseOffset : -kLooseOffset)};
            // From here on Watch looks for this tile among the idle ones.
            m_LooseTile = id;
            Play(Drag(JigsawDriver::BoardPoints::TrayPress(target), target), 1.5f);
        }
    } else if (moment != "delete" && moment != "theme" && moment != "adgems") {
        Play(BoardMove::Next(board, m_Random), 0.4f);  // prepare, unlock and finish play on
    }
}

// Writes "reveal" and "continue" by the time the window has been on top, each once. A continue
// needs the reveal first, so a decision that comes as late as 6 seconds writes both, in that
// order, and taps the button.
void MomentPlayer::OnFinish(BaseWindow& window) {
    const float shown = TopSeconds();
    if (!m_Revealed && shown > kRevealSeconds) {
        m_Revealed = true;
        Moment("reveal");
    }
    if (m_Revealed && !m_Continued && shown > kContinueSeconds) {
        m_Continued = true;
        Moment("continue");
        Play(WindowParts::Tap(&window, "Root/Buttons/Continue"), 2.0f);
    }
}

}  // namespace SoakPlayer
