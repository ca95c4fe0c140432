/*
 * Holds the start-up back until the remote values are ready or the time is up, then has the game
 * configuration read them and waits for its completion. The flags are shared pointers, so the
 * callbacks and the routine can each outlive the other's use of them.
 */
#include "services/bridge/RemoteConfigStartup.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "services/bridge/JigsawConfig.h"
#include "services/bridge/RemoteConfigWrapper.h"

namespace KestinGame {

Engine::Routine RemoteConfigStartup::Run() {
    auto ready = std::make_shared<bool>(false);
    // Subscribing comes before Instance() because creating the wrapper starts the fetch, and a
    // ready event raised earlier would be missed.
    KavoFramWork::Subscription subscription =
        RemoteConfigWrapper::OnRemoteConfigReady.Subscribe([ready] { *ready = true; });
    RemoteConfigWrapper::Instance();
    const float deadline = Engine::Time::RealtimeSinceStartup() + kTimeoutSeconds;
    // Waits are named: g++ 12 destroys a temporary in a co_await operand twice.
    Engine::WaitUntil readyOrLate{
        [ready, deadline] { return *ready || Engine::Time::RealtimeSinceStartup() >= deadline; }};
    co_await std::move(readyOrLate);
    Engine::Log::Info(*ready ? "RemoteConfigStartup: enter success" : "RemoteConfigStartup: enter timeout");
    // After a timeout a late ready event no longer matters to this routine.
    subscription.Unsubscribe();
    auto finished = std::make_shared<bool>(false);
    if (Trell::Jigsaw::JigsawConfig* config = Trell::Jigsaw::JigsawConfig::Instance()) {
        config->InitData([finished] { *finished = true; });
    }
    Engine::WaitUntil valuesRead{[finished] { return *finished; }};
    co_await std::move(valuesRead);
}

}  // namespace KestinGame
