/*
 * Moves configuration values through three maps: the service's values are copied to the fetched
 * ones, and activation copies those to the active ones, which GetAllValues merges with the
 * defaults. State changes at once inside each call; only the completion is delayed, through Later.
 * A caller should therefore chain fetch and activation by their completions.
 */
#include "services/bridge/RemoteConfigClient.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"

namespace RemoteConfigSdk {

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
    return Engine::Runtime::Current().GetService<RemoteConfigClient>();
}

void RemoteConfigClient::Later(std::function<void()> action) const {
    KavoFramWork::RoutineController::DelayDoAction(m_Delay, true, std::move(action));
}

void RemoteConfigClient::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                          std::function<void()> onComplete) {
    m_Defaults.clear();
    for (auto& [key, value] : defaults) {
        m_Defaults.emplace(key, ConfigValue(std::move(value)));
    }
    Later([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
}

void RemoteConfigClient::FetchAsync(double cacheExpirySeconds, std::function<void(bool)> onComplete) {
    m_LastCacheExpiry = cacheExpirySeconds;
    const double now = Engine::Time::RealtimeSinceStartup();
    // With a fetch at 100 s and an expiry of 60, a call at 130 s reuses it (30 < 60) and one at
    // 160 s does not. An expiry of 0 always asks the service.
    const bool cached = m_Fetched && m_LastFetchTime && now - *m_LastFetchTime < cacheExpirySeconds;
    bool succeeded = cached;
    if (!cached) {
        ++m_ServiceFetchCount;
        succeeded = !m_FetchFails;
        // A failed fetch leaves the earlier values and their time as they were, so they can still
        // be activated.
        if (succeeded) {
            ValueMap fetched;
            for (const auto& [key, value] : m_Service) {
                fetched.emplace(key, ConfigValue(value));
            }
            m_Fetched = std::move(fetched);
            m_LastFetchTime = now;
        }
    }
    Later([onComplete = std::move(onComplete), succeeded] {
        if (onComplete) {
            onComplete(succeeded);
        }
    });
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool)> onComplete) {
    // Before any successful fetch this is false and the active values stay untouched.
    const bool changed = m_Fetched && *m_Fetched != m_Active;
    if (changed) {
        m_Active = *m_Fetched;
    }
    Later([onComplete = std::move(onComplete), changed] {
        if (onComplete) {
            onComplete(changed);
        }
    });
}

std::optional<RemoteConfigClient::ValueMap> RemoteConfigClient::GetAllValues() const {
    if (m_EnumerationFails) {
        return std::nullopt;
    }
    ValueMap all = m_Active;
    // Map insertion skips keys already present, so an active value wins over the default of the
    // same key.
    all.insert(m_Defaults.begin(), m_Defaults.end());
    return all;
}

}  // namespace RemoteConfigSdk
