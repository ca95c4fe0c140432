#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "services/bridge/ConfigValue.h"

namespace KestinGame {

// Fetches and activates the remote values once, at its first use, copies them and announces the
// copy. Main thread only.
class RemoteConfigWrapper final : public KavoFramWork::SceneSingleton<RemoteConfigWrapper> {
public:
    // Raised once the copy is complete.
    static inline KavoFramWork::Action<> OnRemoteConfigReady;

    // The copied value of the key; none for an empty key or a key the copy lacks.
    std::optional<RemoteConfigSdk::ConfigValue> GetTargetRemoteValue(const std::string& key) const;

protected:
    // Set defaults (none), fetch without cache, activate, copy, announce; each step follows the
    // previous one's completion, successful or not.
    void OnInit() override;

private:
    void OnActivated();

    std::map<std::string, RemoteConfigSdk::ConfigValue> mRemoteConfig;
};

}  // namespace KestinGame
