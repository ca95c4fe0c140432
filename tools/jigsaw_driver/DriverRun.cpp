#include "tools/jigsaw_driver/DriverRun.h"

#include <algorithm>
#include <fstream>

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
#include "game/jigsaw/view/PelkoUIUtil.h"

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
// The first icon of the tray: its slot's centre in canvas units.
constexpr float kFirstSlotX = 120.0f;
constexpr float kSlotHalfHeight = 120.0f;
constexpr float kCanvasWidth = Engine::InputScriptRunner::kCanvasWidth;
constexpr float kCanvasHeight = Engine::InputScriptRunner::kCanvasHeight;

}  // namespace

void DriverRun::Configure(Options options, std::shared_ptr<CatalogueData> data) {
    m_Options = std::move(options);
    m_Data = std::move(data);
}

void DriverRun::Start() {
    PelkoDataHelper::SetDataSource(m_Data);
    KavoFramWork::NetUrlDefine::SetAssetUrlSource(m_Data);
    Engine::Ref<DriverRun> self(this);
    Engine::InputScriptRunner::HoldWhile([self] { return self && !self->m_Ready; });
    m_Subscriptions.push_back(PelkoResponse::onJigsawInitFinish.Subscribe(
        this, [this](const std::shared_ptr<PelkoInitFinishArgs>& args) {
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
    // The strip follows the finger until the icon leaves it; back at its start for the next drag.
    m_Subscriptions.push_back(PelkoResponse::OnUserDragItemOut.Subscribe(this, [] {
        if (auto* tray = KestinGame::Pelko::UI::ScrollDragOutCtrl::Instance()) {
            tray->ResetToTop();
        }
    }));
    TotalGameCtrl::Instance()->TryEnterGame(m_Options.picture, m_Options.size, false);
}

void DriverRun::OnDestroy() {
    m_Subscriptions.clear();
    Engine::InputScriptRunner::HoldWhile(nullptr);
}

void DriverRun::FillTrayInHintOrder() {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    auto* tray = KestinGame::Pelko::UI::ScrollDragOutCtrl::Instance();
    std::vector<KestinGame::Pelko::UI::DragItemData> items;
    for (const auto& tile : board->HintOrder()) {
        items.push_back(KestinGame::Pelko::UI::DragItemData::Of(tile->tileID));
    }
    // Every drag of the script takes the tray's first icon.
    tray->SetItems(items);
    tray->ResetToTop();
    m_LaidOut = true;
}

bool DriverRun::TableSettled() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    return std::none_of(board->AllTiles().begin(), board->AllTiles().end(),
                        [](const auto& tile) { return tile->IsInMoveTween(); });
}

void DriverRun::Update() {
    if (!m_LaidOut && m_ViewShownAt >= 0.0f && Engine::Time::GetTime() - m_ViewShownAt >= kViewEntrySeconds) {
        FillTrayInHintOrder();
    }
    if (!m_LaidOut || m_Ready || !TableSettled() || ++m_SettleFrames < kSettleFrames) {
        return;
    }
    if (m_Options.writeScript.empty()) {
        m_Ready = true;  // the run's script plays from here
        return;
    }
    WriteScript();
    Engine::Runtime::Current().RequestQuit();
}

void DriverRun::WriteScript() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    Engine::Vector2Int screen = Engine::Runtime::Current().GetPlatform().GetScreenSize();
    auto canvas = [&](Vector3 world) {
        Vector2 point = board->WorldPosToScreenPos(world);
        return std::to_string(static_cast<double>(point.x * kCanvasWidth / static_cast<float>(screen.x))) +
               " " +
               std::to_string(static_cast<double>(point.y * kCanvasHeight / static_cast<float>(screen.y)));
    };
    std::ofstream script(m_Options.writeScript);
    std::string shot = m_Options.shots + "/jigsaw" + std::to_string(board->CountX() * board->CountY());
    script << "# Solves " << m_Options.picture << " by dragging every tile home in hint order.\n";
    script << "wait 2\nscreenshot " << shot << "_start.png\n";
    const float slotY = KestinGame::Pelko::UI::PelkoUIUtil::GetJigsawGameBottomHeight() - kSlotHalfHeight;
    const std::string firstSlot =
        std::to_string(static_cast<double>(kFirstSlotX)) + " " + std::to_string(static_cast<double>(slotY));
    const auto& order = board->HintOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        script << "drag " << firstSlot << " " << canvas(order[i]->CompletedPosition()) << " " << kDragSeconds
               << "\nwait 2\n";
        if (i + 1 == order.size() / 2) {
            script << "wait 0.6s\nscreenshot " << shot << "_half.png\n";
        }
    }
    script << "wait 5s\nscreenshot " << shot << "_finished.png\n";
    Engine::Log::Info("JigsawDriver: wrote " + m_Options.writeScript);
}

}  // namespace JigsawDriver
