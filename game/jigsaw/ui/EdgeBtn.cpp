/*
 * Works out one status from the board and the tray and switches on the look listed for it, with
 * the other looks off. OnInit has to run first, since it fills the map that Refresh walks. While
 * the button is shown, filter changes and completed tiles both lead back to Refresh; hiding drops
 * these subscriptions.
 */
#include "game/jigsaw/ui/EdgeBtn.h"

#include "game/jigsaw/board/PelkoBoardCtrl.h"
#include "game/jigsaw/events/PelkoResponse.h"
#include "game/jigsaw/events/PelkoUIBridge.h"
#include "game/jigsaw/ui/ScrollDragOutCtrl.h"

namespace KestinGame::Pelko::UI {

void EdgeBtn::OnInit(std::function<void()> onClick) {
    configDic.clear();
    for (const EdgeBtnInfo& info : configs) {
        // A second entry for a status never enters the map, so Refresh leaves that entry's object
        // as it is.
        configDic.try_emplace(info.status, info.obj);
    }
    handler = std::move(onClick);
    btn = GetSceneObject()->GetComponent<Engine::Button>();
    if (btn) {
        Engine::Ref<EdgeBtn> self(this);
        btn->GetOnClick().AddListener([self] {
            if (self && self->handler) {
                self->handler();
            }
        });
    }
}

void EdgeBtn::OnBeforeShow() {
    Refresh();
    m_Subscriptions.clear();
    m_Subscriptions.push_back(PelkoUIBridge::NormalJigsaw::onJigsawBlockFilterChanged.Subscribe(
        this, [this](const auto&) { Refresh(); }));
    m_Subscriptions.push_back(
        PelkoResponse::onTileCompleted.Subscribe(this, [this](const auto&) { Refresh(); }));
}

void EdgeBtn::OnBeforeHide() {
    m_Subscriptions.clear();
}

// An active edge filter wins even with no border tile left. Otherwise one border tile in the tray
// or idle on the board is enough for UnSelected; with neither tray nor board the result is
// Finished.
EdgeBtnStatus EdgeBtn::CurrentStatus() const {
    const PelkoBoardCtrl* board = PelkoBoardCtrl::InstanceNotAutoCreate();
    if (board != nullptr && board->CurBlockFilterType() == FilterBlockType::edge) {
        return EdgeBtnStatus::Selected;
    }
    const ScrollDragOutCtrl* tray = ScrollDragOutCtrl::Instance();
    const bool edgeLeft = (tray != nullptr && tray->CheckExitEdgeItem()) ||
                          (board != nullptr && board->CheckIdleTilesExistEdgeTile());
    return edgeLeft ? EdgeBtnStatus::UnSelected : EdgeBtnStatus::Finished;
}

void EdgeBtn::Refresh() {
    m_Status = CurrentStatus();
    for (const auto& [status, look] : configDic) {
        if (look) {
            look->SetActive(status == m_Status);
        }
    }
}

}  // namespace KestinGame::Pelko::UI
