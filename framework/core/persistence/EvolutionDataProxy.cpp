#include "framework/core/persistence/EvolutionDataProxy.h"

#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/persistence/GamePrefs.h"

namespace KavoFramWork {

std::string EvolutionDataProxy::ProxySaveKey() const {
    return TypeName::Short(typeid(*this)) + SAVE_KEY_MODIFICATE;
}

int EvolutionDataProxy::GetRecordProxyVersion() const {
    return GamePrefs::GetInt(ProxySaveKey(), 1);
}

void EvolutionDataProxy::SaveProxyVersion(int version) {
    GamePrefs::SetInt(ProxySaveKey(), version);
    GamePrefs::Save();
}

bool EvolutionDataProxy::CheckProxyVersion() {
    int version = GetRecordProxyVersion();
    int attempts = 1;
    while (version < ProxyRecordVersion()) {
        if (Upgrade(version, version + 1)) {
            SaveProxyVersion(version + 1);
            ++version;
        }
        if (++attempts >= kMaxCheckCount) {
            break;
        }
    }
    return attempts != 1;
}

bool EvolutionDataProxy::Upgrade(int oldVersion, int newVersion) {
    Engine::Log::Info("数据代理<" + TypeName::Short(typeid(*this)) + "> 触发升级[" +
                      std::to_string(oldVersion) + "] -----> [" + std::to_string(newVersion) + "]");
    return true;
}

void EvolutionDataProxy::OnDone() {
    if (CheckProxyVersion() && onAct_Upgrade.HasSubscribers()) {
        onAct_Upgrade.Invoke();
    }
}

}  // namespace KavoFramWork
