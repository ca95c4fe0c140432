/*
 * Turns two events into toasts: a recover-purchase event opens a restore, and the next report that
 * the VIP level is set closes it.
 */
#include "screens/flow/RestoreListener.h"

#include <memory>

#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"
#include "framework/core/events/UIBridge.h"
#include "screens/flow/PanelView_CommonTipView.h"

namespace PelkoParade::UI {

void RestoreListener::OnInit() {
    m_subscriptions.push_back(KestinGame::UIBridge::onRecoverPurchaseItem.Subscribe(
        [this](const std::shared_ptr<KestinGame::RecoverPurchaseItemArgs>&) { StartRestore(); }));
    m_subscriptions.push_back(KestinGame::GameResponse::Iap::onSetVipLevelEnd.Subscribe([this] {
        // The level can also be reported outside a restore; the flag keeps those reports silent.
        if (m_start) {
            EndRestore();
        }
    }));
}

void RestoreListener::StartRestore() {
    m_start = true;
    PanelView_CommonTipView::ShowView("Checking…", {}, kTipSeconds);
}

void RestoreListener::EndRestore() {
    // Clearing the flag makes further level reports silent until another restore starts.
    m_start = false;
    PanelView_CommonTipView::ShowView(
        QD::DataHelper::IsVip() ? "Subscription restored" : "No valid subscription", {}, kTipSeconds);
}

}  // namespace PelkoParade::UI
