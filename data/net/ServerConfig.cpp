#include "data/net/ServerConfig.h"

#include <fmt/format.h>

#include "data/net/NetHelper.h"
#include "engine/log/Log.h"
#include "engine/routine/YieldInstruction.h"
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
    for (const auto& [key, value] : args->globalConfig) {
        m_configDic[key] = value;
    }
    m_isReceivedConfig = true;
    GameResponse::Common::onRefreshNetGlobalConfig.Invoke(
        std::make_shared<KestinGame::RefreshNetGlobalConfigArgs>());
}

Engine::Routine ServerConfig::Cor_RequestGroupConfig() {
    // The flag is shared, so that the routine may outlive the store; it is cleared however the
    // routine ends, also when its host stops it.
    struct Running {
        std::shared_ptr<bool> flag;
        explicit Running(std::shared_ptr<bool> running) : flag(std::move(running)) { *flag = true; }
        ~Running() { *flag = false; }
    } running(m_isRequesting);
    while (true) {
        auto answer = std::make_shared<std::optional<NetLoadResponseType>>();
        NetHelper::RequestRemoteConfig([answer](NetLoadResponseType code) { *answer = code; });
        while (!answer->has_value()) {
            co_await Engine::NextFrame{};
        }
        if (**answer == NetLoadResponseType::Success) {
            break;
        }
        if (**answer == NetLoadResponseType::NoNetwork) {
            Engine::Log::Warning("分组配置请求失败，没有网络，5秒后重试");
            co_await Engine::WaitForSeconds{kNoNetworkRetrySeconds};
        } else {
            Engine::Log::Warning(
                fmt::format("分组配置请求失败，30秒后重试, reason = {}", ToString(**answer)));
            co_await Engine::WaitForSeconds{kFailureRetrySeconds};
        }
    }
}

}  // namespace PelkoParade::QD
