/*
 * Keeps the counts on display in step with the saved ones. Finished data loading and sync requests
 * both arrive as events and end in a copy of the saved count, while the add and set calls move the
 * display alone. Nothing here writes to the saved data.
 */
#include "data/player/ShowProxy.h"

#include "data/manager/DataEvents.h"
#include "data/manager/DataHelper.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

void ShowProxy::OnInit() {
    m_DataInitFinish = GameResponse::Common::onDataInitFinish.Subscribe(
        [this](const std::shared_ptr<KestinGame::DataInitFinishArgs>&) { _SyncAllData(); });
    m_SyncShowProxy = GameResponse::Data::onSyncShowProxy.Subscribe(
        [this](const std::shared_ptr<KestinGame::SyncShowProxyArgs>& args) { OnSyncShowProxy(args); });
}

void ShowProxy::OnSyncShowProxy(const std::shared_ptr<KestinGame::SyncShowProxyArgs>& args) {
    // Missing arguments leave both flags false, so both counts are synced. If both flags are set,
    // the hint one wins.
    bool onlyHint = args && args->onlyHint;
    bool onlyGem = args && args->onlyGem;
    if (onlyHint) {
        SyncHintsData();
        return;
    }
    if (!onlyGem) {
        SyncHintsData();
    }
    SyncGemData();
}

void ShowProxy::RaiseChanged(PropType type) {
    DataEvents::Raise(GameResponse::Data::onShowProxyChanged, KestinGame::ShowProxyChangedArgs(type));
}

void ShowProxy::SetHintsCount(int count) {
    if (count != hintsCount) {
        hintsCount = count;
        RaiseChanged(PropType::Hint);
    }
}

void ShowProxy::SetGemCount(int count) {
    if (count != gemCount) {
        gemCount = count;
        RaiseChanged(PropType::Gem);
    }
}

void ShowProxy::AddHintsData(int count) {
    // With 10 saved and 8 shown, adding 5 would give 13, so the display is set to 10; adding 1
    // gives 9. The sum is widened to keep it from overflowing int.
    if (DataHelper::GetPropCount(PropType::Hint) < static_cast<long long>(hintsCount) + count) {
        SyncHintsData();
    } else {
        SetHintsCount(hintsCount + count);
    }
}

void ShowProxy::AddGemData(int count) {
    if (DataHelper::GetPropCount(PropType::Gem) < static_cast<long long>(gemCount) + count) {
        SyncGemData();
    } else {
        SetGemCount(gemCount + count);
    }
}

void ShowProxy::SyncHintsData() {
    hintsCount = DataHelper::GetPropCount(PropType::Hint);
    RaiseChanged(PropType::Hint);
}

void ShowProxy::SyncGemData() {
    gemCount = DataHelper::GetPropCount(PropType::Gem);
    RaiseChanged(PropType::Gem);
}

void ShowProxy::_SyncAllData() {
    SyncHintsData();
    SyncGemData();
}

}  // namespace PelkoParade::QD
