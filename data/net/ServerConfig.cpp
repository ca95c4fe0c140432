/*
 * Merges finished group configuration loads into one key-value map and announces the change.
 * OnInit subscribes to the load event, so nothing is merged before it has run. The handler fills
 * the map, sets the received flag and then raises the refresh event; lookups read the map
 * directly.
 */
#include "data/net/ServerConfig.h"

#include "data/manager/RetriedRequest.h"
#include "data/net/NetHelper.h"
#include "engine/log/Log.h"
#include "framework/core/events/GameResponse.h"

namespace PelkoParade::QD {

using KestinGame::GameResponse;

void ServerConfig::OnInit() {
    m_GroupConfigSubscription = GameResponse::NetLoad::onFinishLoadGroupConfig.Subscribe(
        [this](const std::shared_ptr<KestinGame::FinishLoadGroupConfigArgs>& args) {
            OnFinishLoadGroupConfig(args);
        });
}

std::optional<std::string> ServerConfig::GetConfig(const std::string& key) const {
    auto found = key.empty() ? m_configDic.end() : m_configDic.find(key);
    return found != m_configDic.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

bool ServerConfig::ContainKey(const std::string& key) const {
    return !key.empty() && m_configDic.contains(key);
}

void ServerConfig::OnFinishLoadGroupConfig(
    const std::shared_ptr<KestinGame::FinishLoadGroupConfigArgs>& args) {
    if (!args) {
        return;
    }
    // Keys absent from the new answer keep their earlier values: {a=1, b=2} followed by {b=3}
    // leaves a=1, b=3.
    for (const auto& [key, value] : args->globalConfig) {
        m_configDic[key] = value;
    }
    // The map and the flag are updated before the event is raised, so a listener that reads them
    // back sees the new state.
    m_isReceivedConfig = true;
    GameResponse::Common::onRefreshNetGlobalConfig.Invoke(
        std::make_shared<KestinGame::RefreshNetGlobalConfigArgs>());
}

Engine::Routine ServerConfig::Cor_RequestGroupConfig() {
    return RetriedRequest::Run(
        "分组配置", [](RetriedRequest::Answer answer) { NetHelper::RequestRemoteConfig(std::move(answer)); },
        m_isRequesting, kFailureRetrySeconds);
}

}  // namespace PelkoParade::QD
