#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/bridge/ConfigValue.h"

namespace RemoteConfigSdk {

// The local stand-in of the remote-configuration client, one per run: in-app defaults, a fetch
// from the service (whose values, failure and delay a script sets; no values by default), an
// activation that makes the fetched values current, and every current value. Completions run
// on the main thread after the scripted delay in real seconds.
class RemoteConfigClient {
public:
    using ValueMap = std::map<std::string, ConfigValue>;
    static constexpr float kDefaultDelaySeconds = 0.2f;

    // The client of the running engine.
    static RemoteConfigClient& DefaultInstance();

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> onComplete);
    // Fetches the service's values; onComplete gets whether the fetch succeeded. A fetch younger
    // than the cache expiry (seconds) is reused without asking the service.
    void FetchAsync(double cacheExpirySeconds, std::function<void(bool)> onComplete);
    // Makes the last fetched values current; onComplete gets whether they changed anything.
    void ActivateAsync(std::function<void(bool)> onComplete);
    // The defaults overlaid with the activated values; none when the scripted enumeration fails.
    std::optional<ValueMap> GetAllValues() const;

    // The service side.
    void SetServiceValues(std::map<std::string, std::string> values) { m_Service = std::move(values); }
    void SetFetchFails(bool fails) { m_FetchFails = fails; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    void SetEnumerationFails(bool fails) { m_EnumerationFails = fails; }
    int GetServiceFetchCount() const { return m_ServiceFetchCount; }
    std::optional<double> GetLastCacheExpiry() const { return m_LastCacheExpiry; }

private:
    void Later(std::function<void()> action) const;

    std::map<std::string, std::string> m_Service;
    bool m_FetchFails = false;
    float m_Delay = kDefaultDelaySeconds;
    bool m_EnumerationFails = false;
    ValueMap m_Defaults;
    std::optional<ValueMap> m_Fetched;
    ValueMap m_Active;
    std::optional<double> m_LastFetchTime;
    std::optional<double> m_LastCacheExpiry;
    int m_ServiceFetchCount = 0;
};

}  // namespace RemoteConfigSdk
