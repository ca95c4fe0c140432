#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/manager/NetLoadResponseType.h"
#include "engine/routine/Routine.h"
#include "framework/core/events/FinishLoadGroupConfigArgs.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade::QD {

// The server group configuration received in this run: merged key by key from every "config"
// answer, which then raises onRefreshNetGlobalConfig. Never saved. Main thread only.
class ServerConfig final : public KavoFramWork::Singleton<ServerConfig> {
public:
    // The value of the key; none for an empty or unknown key.
    std::optional<std::string> GetConfig(const std::string& key) const;
    bool ContainKey(const std::string& key) const;
    // Whether a configuration has been merged in this run.
    bool isReceivedConfig() const { return m_isReceivedConfig; }
    // Asks for nothing: the group configuration is not requested at start-up.
    void RequestGroupConfig() {}
    // Waits this long of game time after a failure other than a missing network (its warning
    // still speaks of 30 s).
    static constexpr float kFailureRetrySeconds = 60.0f;

    // Requests the configuration until an answer is Success: again after 5 s of game time
    // without network, after kFailureRetrySeconds after any other failure. Nothing starts it.
    Engine::Routine Cor_RequestGroupConfig();
    // Whether the request routine runs.
    bool groupConfigNetLoading() const { return *m_isRequesting; }

protected:
    void OnInit() override;

private:
    void OnFinishLoadGroupConfig(const std::shared_ptr<KestinGame::FinishLoadGroupConfigArgs>& args);

    std::map<std::string, std::string> m_configDic;
    bool m_isReceivedConfig = false;
    std::shared_ptr<bool> m_isRequesting = std::make_shared<bool>(false);
    KavoFramWork::Subscription m_GroupConfigSubscription;
};

}  // namespace PelkoParade::QD
