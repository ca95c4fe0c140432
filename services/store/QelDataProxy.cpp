/*
 * Loads, changes and saves the purchase record, and keeps beside it a purchase count per pay type
 * that lives only in memory. Load has to run first: until then saveData is null, the queries
 * answer false or zero and the setters change nothing. Level changes are stored before their
 * events are raised, so a subscriber that reads the level back gets the new one.
 */
#include "services/store/QelDataProxy.h"

#include <algorithm>

#include "data/manager/DataHelper.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/events/GameResponse.h"

namespace KestinGame::QD {

using PelkoParade::QD::DataHelper;

std::string QelDataProxy::GetSavePath() const {
    return KavoFramWork::StringHelper::Encrypt(kSaveName);
}

void QelDataProxy::Load() {
    saveData = ReadSaveFile<QelData>();
    if (saveData) {
        CheckDataVersion();
    } else {
        saveData = std::make_unique<QelData>();
    }
    // Needed after both branches: the counts are not part of the saved record, and a second Load
    // must not add to the old ones.
    RebuildPayTypeCounts();
    m_isDone = true;
}

void QelDataProxy::RebuildPayTypeCounts() {
    m_payTypeDic.clear();
    for (const BoughtIapInfo& bought : saveData->m_boughtIapInfos) {
        // A bought product without a catalogue row has no known pay type, so it stays in the
        // record but is left out of the counts.
        if (std::optional<PelkoParade::QD::IapMap> row = DataHelper::GetIapMapByProductId(bought.productId)) {
            m_payTypeDic[row->payType] += bought.count;
        }
    }
}

void QelDataProxy::RecordIapInfo(const PelkoParade::QD::IapMap& iap) {
    if (!saveData) {
        return;
    }
    if (!iap.c_iapId.empty()) {
        auto& list = saveData->m_boughtIapInfos;
        auto found = std::find_if(list.begin(), list.end(),
                                  [&](const BoughtIapInfo& info) { return info.productId == iap.c_iapId; });
        if (found != list.end()) {
            // One entry per product id: buying the same product twice leaves a single entry with
            // count 2.
            ++found->count;
        } else {
            list.push_back({iap.c_iapId, 1});
        }
    }
    ++m_payTypeDic[iap.payType];
    SaveDataImmediately();
}

bool QelDataProxy::IsExistIapInfo(const std::string& productId) const {
    if (!saveData) {
        return false;
    }
    const auto& list = saveData->m_boughtIapInfos;
    return std::any_of(list.begin(), list.end(),
                       [&](const BoughtIapInfo& info) { return info.productId == productId; });
}

bool QelDataProxy::IsExistIapInfo(ProductName productName) const {
    std::optional<PelkoParade::QD::IapMap> row = DataHelper::GetIapMapByProductName(productName);
    return row && IsExistIapInfo(row->c_iapId);
}

int QelDataProxy::GetBoughtIapCount(PayType type) const {
    auto found = m_payTypeDic.find(type);
    return found != m_payTypeDic.end() ? found->second : 0;
}

bool QelDataProxy::BuyVipLevel(int level) {
    if (!saveData) {
        return false;
    }
    SetVipLevelInternal(level, true);
    return true;
}

bool QelDataProxy::SetVipLevel(int level) {
    if (!saveData) {
        return false;
    }
    SetVipLevelInternal(level, false);
    return true;
}

void QelDataProxy::SetVipLevelInternal(int level, bool isPurchase) {
    // A purchase at the current level, say 2 to 2, is still saved and announced; a query with the
    // same level skips to the end event.
    if (isPurchase || level != saveData->m_vipLevel) {
        auto args = std::make_shared<VipLevelChangedArgs>();
        // Read before the level is overwritten below, or both fields would hold the new level.
        args->lastVipLevel = saveData->m_vipLevel;
        args->vipLevel = level;
        args->reason = isPurchase ? VipLevelChangedArgs::ChangeReason::Purchase
                                  : VipLevelChangedArgs::ChangeReason::Query;
        saveData->m_vipLevel = level;
        SaveDataImmediately();
        if (GameResponse::Iap::onVipLevelChanged.HasSubscribers()) {
            GameResponse::Iap::onVipLevelChanged.Invoke(args);
        }
        if (GameResponse::Iap::onAfterVipLevelChanged.HasSubscribers()) {
            GameResponse::Iap::onAfterVipLevelChanged.Invoke(args);
        }
    }
    // Raised even when the level stayed the same, so a listener can tell that a query has
    // finished.
    if (GameResponse::Iap::onSetVipLevelEnd.HasSubscribers()) {
        GameResponse::Iap::onSetVipLevelEnd.Invoke();
    }
}

bool QelDataProxy::IsOrderGranted(const std::string& orderId) const {
    if (orderId.empty() || !saveData) {
        return false;
    }
    const auto& ids = saveData->m_grantedOrderIds;
    return std::find(ids.begin(), ids.end(), orderId) != ids.end();
}

void QelDataProxy::MarkOrderGranted(const std::string& orderId) {
    // The lookup keeps each id in the list once and avoids a save for a repeated order.
    if (orderId.empty() || !saveData || IsOrderGranted(orderId)) {
        return;
    }
    saveData->m_grantedOrderIds.push_back(orderId);
    SaveDataImmediately();
}

}  // namespace KestinGame::QD
