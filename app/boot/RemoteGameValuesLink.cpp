/*
 * Forwards the loader's start-up calls to the remote configuration and to JigsawConfig, and keeps
 * only the ready subscription as its own state.
 */
#include "app/boot/RemoteGameValuesLink.h"

#include "services/bridge/JigsawConfig.h"
#include "services/bridge/RemoteConfigWrapper.h"

namespace KestinGame {

using Trell::Jigsaw::JigsawConfig;

void RemoteGameValuesLink::InitRemoteConfig(std::function<void()> onReady) {
    m_Ready = RemoteConfigWrapper::OnRemoteConfigReady.Subscribe([this, onReady] {
        m_Ready.Unsubscribe();
        if (onReady) {
            onReady();
        }
    });
    // Comes after the subscription, so that a ready event raised while the instance is created is
    // not missed.
    RemoteConfigWrapper::Instance();
}

void RemoteGameValuesLink::InitGameValues(std::function<void()> onFinish) {
    if (JigsawConfig* config = JigsawConfig::Instance()) {
        config->InitData(std::move(onFinish));
    }
}

int RemoteGameValuesLink::GetHintDefaultValue() const {
    // Asking for the value does not create the configuration.
    const JigsawConfig* config = JigsawConfig::InstanceNotAutoCreate();
    return config != nullptr ? config->GetHintDefaultValue() : JigsawConfig::kDefaultHint;
}

}  // namespace KestinGame
