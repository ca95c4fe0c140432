/*
 * Drives the client through defaults, fetch and activation, each started in the previous
 * completion, then copies the values into a map of its own. Lookups read only that copy, so they
 * find nothing until OnActivated has run.
 */
#include "services/bridge/RemoteConfigWrapper.h"

#include "engine/log/Log.h"
#include "services/bridge/RemoteConfigClient.h"

namespace KestinGame {

void RemoteConfigWrapper::OnInit() {
    // The completions arrive later, when this object may be gone; each step tests the reference
    // before going on.
    Engine::Ref<RemoteConfigWrapper> self(this);
    RemoteConfigSdk::RemoteConfigClient::DefaultInstance().SetDefaultsAsync({}, [self] {
        if (!self) {
            return;
        }
        RemoteConfigSdk::RemoteConfigClient::DefaultInstance().FetchAsync(0.0, [self](bool) {
            if (!self) {
                return;
            }
            RemoteConfigSdk::RemoteConfigClient::DefaultInstance().ActivateAsync([self](bool) {
                if (self) {
                    self->OnActivated();
                }
            });
        });
    });
}

void RemoteConfigWrapper::OnActivated() {
    auto values = RemoteConfigSdk::RemoteConfigClient::DefaultInstance().GetAllValues();
    // The ready event is not raised on this path, so RemoteConfigStartup goes on at its deadline
    // instead.
    if (!values) {
        Engine::Log::Error("RemoteConfigWrapper: reading the remote values failed");
        return;
    }
    for (const auto& [key, value] : *values) {
        mRemoteConfig.emplace(key, value);
    }
    // The copy is filled before the event, so a listener can look values up at once.
    if (OnRemoteConfigReady.HasSubscribers()) {
        OnRemoteConfigReady.Invoke();
    }
}

std::optional<RemoteConfigSdk::ConfigValue> RemoteConfigWrapper::GetTargetRemoteValue(
    const std::string& key) const {
    if (key.empty()) {
        return std::nullopt;
    }
    auto found = mRemoteConfig.find(key);
    return found == mRemoteConfig.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace KestinGame
