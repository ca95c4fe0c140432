#pragma once

#include <functional>

#include "data/manager/IRemoteGameValues.h"
#include "framework/core/kernel/Subscription.h"

namespace KestinGame {

// The data loader's door to the remote configuration and the game values of the services.
class RemoteGameValuesLink final : public PelkoParade::QD::IRemoteGameValues {
public:
    // Starts the remote configuration; onReady runs once at its ready event.
    void InitRemoteConfig(std::function<void()> onReady) override;
    // Reads the game values; onFinish runs one frame later.
    void InitGameValues(std::function<void()> onFinish) override;
    int GetHintDefaultValue() const override;

private:
    KavoFramWork::Subscription m_Ready;
};

}  // namespace KestinGame
