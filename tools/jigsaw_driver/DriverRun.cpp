/*
 * Takes one puzzle through a run in stages, each gated by a flag or a time that Update tests in
 * turn. Start installs the data sources, the input hold and the event handlers, then asks for the
 * banner. Once the banner has a height, Update enters the game; the init event shows the game view
 * and stamps the time. After the view's entry and enough still frames, the run either releases its
 * script or writes one and quits. Configure has to come before Start, which passes the data on.
 */
#include "tools/jigsaw_driver/DriverRun.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>

#include "data/manager/DataLinks.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/loading/NetUrlDefine.h"
#include "framework/ui/UIManager.h"
#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/data/PelkoDataHelper.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/registry/TotalGameCtrl.h"
#include "game/jigsaw/ui/PanelView_GameFinish.h"
#include "game/jigsaw/ui/PanelView_GameView.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"
#include "services/ads/RankedAdControl.h"
#include "services/bridge/SDKManager.h"
#include "tools/jigsaw_driver/BoardPoints.h"

namespace JigsawDriver {

using namespace KestinGame;
using namespace KestinGame::Pelko;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int kSettleFrames = 20;
constexpr float kDragSeconds = 0.3f;
// The game view's entry fades in over its first second.
constexpr float kViewEntrySeconds = 1.2f;
// The small move of a loose tile lying at home that makes it complete, and the time its chain takes.
constexpr float kNudge = 12.0f;
constexpr float kNudgeSeconds = 0.1f;
constexpr float kChainSeconds = 1.0f;

}  // namespace

void DriverRun::Configure(Options options, std::shared_ptr<CatalogueData> data) {
    m_Options = std::move(options);
    m_Data = std::move(data);
}

void DriverRun::Start() {
    PelkoDataHelper::SetDataSource(m_Data);
    KavoFramWork::NetUrlDefine::SetAssetUrlSource(m_Data);
    Engine::Ref<DriverRun> self(this);
    // The hold ends when m_Ready turns true. On the path that writes a script it stays false, so
    // the hold lasts until OnDestroy.
    Engine::InputScriptRunner::HoldWhile([self] { return self && !self->m_Ready; });
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this, [this](const std::shared_ptr<PelkoInitFinishArgs>& args) {
            // A failed load leaves m_ViewShownAt at -1, so Update stays before its layout stage
            // while the quit takes effect.
            if (!args->Success) {
                Engine::Log::Error("JigsawDriver: the picture '" + m_Options.picture + "' did not load");
                Engine::Runtime::Current().RequestQuit();
                return;
            }
            KestinGame::Pelko::UI::PanelView_GameView::ShowView();
            m_ViewShownAt = Engine::Time::GetTime();
        }));
    m_Subscriptions.push_back(
        PelkoResponse::onJigsawCompleted.Subscribe(this, [this](const std::shared_ptr<PelkoCompletedArgs>&) {
            Engine::Log::Info("JigsawDriver: solved " + m_Options.picture);
            // As the flow does: the finish view over the game view.
            KavoFramWork::UIManager::Instance()->ShowWindow<KestinGame::Pelko::UI::PanelView_GameFinish>();
        }));
    // The banner's height shapes the game view: as in the game, the banner loads before the picture
    // is entered.
    PelkoParade::QD::DataLinks::SetPlatform(m_Platform);
    if (SDK::RankedAdControl* ads = SDK::RankedAdControl::Instance()) {
        ads->CreateBannerView();
    }
}

bool DriverRun::BannerLoaded() {
    // A missing bridge counts as a banner not loaded yet, so Update simply asks again on its next
    // call.
    SDK::SDKManager* bridge = SDK::SDKManager::Instance();
    return bridge != nullptr && bridge->GetADBannerHeight() != SDK::SDKManager::kNoBannerHeight;
}

void DriverRun::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    m_Subscriptions.clear();
    Engine::InputScriptRunner::HoldWhile(nullptr);
}

// Needs an existing board: Update tests m_LaidOut first, so this is not reached before the game
// view is shown. A board without tiles counts as settled.
bool DriverRun::TableSettled() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    return std::none_of(board->AllTiles().begin(), board->AllTiles().end(),
                        [](const auto& tile) { return tile->IsInMoveTween(); });
}

void DriverRun::Update() {
    if (!m_Entered && BannerLoaded()) {
        // Set before the call, so the game is entered once even though the banner stays loaded.
        m_Entered = true;
        TotalGameCtrl::Instance()->TryEnterGame(m_Options.picture, m_Options.size, false);
    }
    // The negative start value means not shown yet. A view shown at 3.0 s counts as laid out from
    // about 4.2 s.
    if (!m_LaidOut && m_ViewShownAt >= 0.0f && Engine::Time::GetTime() - m_ViewShownAt >= kViewEntrySeconds) {
        m_LaidOut = true;  // the tray as the game view filled it
    }
    // The order of the tests matters: the counter comes last, so it grows only on calls where the
    // layout is done and no tile is moving. Counts 1 to 19 return here and the 20th goes on.
    if (!m_LaidOut || m_Ready || !TableSettled() || ++m_SettleFrames < kSettleFrames) {
        return;
    }
    if (m_Options.writeScript.empty()) {
        // This both ends the input hold and closes the gate above, so later calls return early.
        m_Ready = true;  // the run's script plays from here
        return;
    }
    // The stream is local to WriteScript, so the file is closed before the quit is requested.
    WriteScript();
    Engine::Runtime::Current().RequestQuit();
}

// Moves nothing itself: it works out in advance which tiles will complete as the drags play, and
// adds the extra moves the loose ones need. The points come from the board as it stands now, so
// the script fits only a run laid out the same way.
void DriverRun::WriteScript() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    auto home = [board](int tileId) { return BoardPoints::Home(*board, tileId); };
    std::ofstream script(m_Options.writeScript);
    // The tile count goes into the name: a 6 by 6 board with the default folder gives
    // ./jigsaw36_start.png.
    std::string shot = m_Options.shots + "/jigsaw" + std::to_string(board->CountX() * board->CountY());
    script << "# Solves " << m_Options.picture << " by dragging every tile home in tray order.\n";
    script << "wait 2\nscreenshot " << shot << "_start.png\n";
    // Every drag takes the tray's first icon, the next one in the game's own order.
    const std::vector<int> order =
        KestinGame::Pelko::UI::ScrollDragOutCtrl::Instance()->GetTileIDArray(false);
    // Together these model the table during playback: a dragged tile is in exactly one of them,
    // and moves from parked to completed when a neighbour frees it.
    std::set<int> completed;
    std::vector<int> parked;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Vector2 target = home(order[i]);
        const Vector2 press = BoardPoints::TrayPress(target);
        script << "drag " << Point(press) << " " << Point(target) << " " << kDragSeconds << "\nwait 2\n";
        if (!CanComplete(*board, order[i], completed)) {
            parked.push_back(order[i]);  // it stays loose at home until a neighbour is placed
        } else {
            // The tile has to be in the set before the nudge, which looks for parked tiles beside
            // completed ones.
            completed.insert(order[i]);
            NudgeParked(*board, parked, completed, home, script);
        }
        // With 36 tiles in the order this follows the 18th drag; an odd count rounds down, so 225
        // gives the 112th.
        if (i + 1 == order.size() / 2) {
            script << "wait 0.6s\nscreenshot " << shot << "_half.png\n";
        }
    }
    script << "wait 5s\nscreenshot " << shot << "_finished.png\n";
    Engine::Log::Info("JigsawDriver: wrote " + m_Options.writeScript);
}

bool DriverRun::CanComplete(const PelkoBoardCtrl& board, int tileId, const std::set<int>& completed) {
    const PZPieceObject* tile = board.GetTileObject(tileId);
    if (tile->tileInfo().IsEdge()) {
        return true;
    }
    const auto neighbours = board.GetNeighbourTile(tile);
    return std::any_of(neighbours.begin(), neighbours.end(), [&](const PZPieceObject* neighbour) {
        // The neighbour list can hold null entries, which count as not completed.
        return neighbour != nullptr && completed.count(neighbour->tileID) > 0;
    });
}

void DriverRun::NudgeParked(const PelkoBoardCtrl& board, std::vector<int>& parked, std::set<int>& completed,
                            const std::function<Vector2(int)>& home, std::ostream& script) {
    // One drag is written at most, however many parked tiles are ready. The tile found here stays
    // in parked, and the loop below is what counts it.
    auto ready =
        std::find_if(parked.begin(), parked.end(), [&](int id) { return CanComplete(board, id, completed); });
    if (ready == parked.end()) {
        return;
    }
    // A loose tile dropped on the table completes once moved a little; each completion on the table
    // then completes the loose tiles beside it in turn.
    const Vector2 at = home(*ready);
    script << "drag " << Point(at) << " " << Point(at + Vector2(kNudge, 0.0f)) << " " << kNudgeSeconds
           << "\nwait " << kChainSeconds << "s\n";
    // Repeats until no parked tile can complete, since each completion may free another. If 8 and
    // 9 are parked, 7 has just completed, and 8 touches 7 while 9 touches only 8, the drag moves 8
    // and the loop counts 8, then 9. The search restarts each time because erase invalidates the
    // iterators.
    for (bool more = true; more;) {
        auto next = std::find_if(parked.begin(), parked.end(),
                                 [&](int id) { return CanComplete(board, id, completed); });
        more = next != parked.end();
        if (more) {
            completed.insert(*next);
            parked.erase(next);
        }
    }
}

std::string DriverRun::Point(Vector2 point) {
    return std::to_string(static_cast<double>(point.x)) + " " + std::to_string(static_cast<double>(point.y));
}

}  // namespace JigsawDriver
