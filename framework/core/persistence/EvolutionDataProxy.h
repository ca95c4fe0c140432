#pragma once

#include <string>

#include "framework/core/events/SharedEvent.h"
#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/DataProxy.h"

namespace KavoFramWork {

// A data proxy with a proxy version per proxy type, kept in the preferences under the class
// name + "_ProxyVer" and upgraded step by step when the proxy is done loading.
class EvolutionDataProxy : public DataProxy {
public:
    static constexpr int kMaxCheckCount = 50;

    // Raised after a proxy version upgrade ran; handlers may be added from any thread.
    SharedEvent onAct_Upgrade;

    // The version this proxy class writes; 1 in the base.
    virtual int ProxyRecordVersion() const { return 1; }
    // The stored proxy version; 1 when none is stored.
    int GetRecordProxyVersion() const;
    // Stores ProxyRecordVersion.
    void SaveProxyVersion() { SaveProxyVersion(ProxyRecordVersion()); }
    // Stores the version and marks the preferences for the next flush.
    void SaveProxyVersion(int version);
    // Upgrades a stored version below ProxyRecordVersion step by step (a failed step is tried
    // again, 49 attempts at most); true when any attempt ran.
    bool CheckProxyVersion();
    // The record's version check; false for a null record.
    bool CheckDataVersion(BaseSaveData* record) { return record != nullptr && record->DoCheck(); }

protected:
    // One proxy upgrade step; the base logs it and succeeds.
    virtual bool Upgrade(int oldVersion, int newVersion);
    // Raises onAct_Upgrade when the version check upgraded.
    void OnDone() override;

    const std::string SAVE_KEY_MODIFICATE = "_ProxyVer";

private:
    std::string ProxySaveKey() const;
};

}  // namespace KavoFramWork
