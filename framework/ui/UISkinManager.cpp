/*
 * Polls the skin id through a replaceable source function and spreads a change in two steps: first
 * to the registered agents, then to the subscribers of the skin event. Init, app resume and the
 * timer in Update all read the same source, and TryChangeSkin drops a result that is not new.
 */
#include "framework/ui/UISkinManager.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "framework/core/events/UIBridge.h"
#include "framework/core/kernel/GameSystem.h"
#include "framework/ui/BaseSkinAgent.h"

namespace PelkoParade {

namespace {

constexpr float kCheckSeconds = 60.0f;

}  // namespace

UISkinManager::SkinIdSource& UISkinManager::Source() {
    static SkinIdSource source;
    return source;
}

void UISkinManager::SetSkinIdSource(SkinIdSource source) {
    Source() = std::move(source);
}

UISkinType UISkinManager::BackgroundSkin() {
    return static_cast<UISkinType>(Source() ? Source()() : 0);
}

void UISkinManager::OnInit() {
    // Stored directly rather than through TryChangeSkin, so the first skin switches no agent and
    // raises no event.
    m_SkinType = BackgroundSkin();
    m_PauseListening =
        KavoFramWork::GameSystem::onApplicationPauseCallbackAlways.Subscribe(this, [this](bool paused) {
            if (!paused) {
                CheckSkin();
            }
        });
}

void UISkinManager::AddAgent(BaseSkinAgent* agent) {
    if (agent != nullptr) {
        m_SkinAgentList.emplace_back(agent);
    }
}

void UISkinManager::RemoveAgent(BaseSkinAgent* agent) {
    // Empty references are swept out along the way; until such a call AgentCount includes them.
    std::erase_if(m_SkinAgentList,
                  [agent](const Engine::Ref<BaseSkinAgent>& held) { return !held || held.Get() == agent; });
}

void UISkinManager::TryChangeSkin(UISkinType skin) {
    if (skin == m_SkinType) {
        return;
    }
    UISkinType old = m_SkinType;
    // Set before the agents are told, so that an agent asking for CurrentSkinType during its
    // change gets the new skin, and a nested call with the same skin returns at once.
    m_SkinType = skin;
    // Looping over a copy keeps the iteration valid if an agent is added or removed while the
    // skins change.
    std::vector<Engine::Ref<BaseSkinAgent>> agents = m_SkinAgentList;
    for (const Engine::Ref<BaseSkinAgent>& agent : agents) {
        if (agent) {
            agent->ChangeSkin(skin);
        }
    }
    if (KestinGame::UIBridge::OnUISkinChanged.HasSubscribers()) {
        auto args = std::make_shared<KestinGame::UISkinChangedArgs>();
        args->oldSkinType = old;
        args->newSkinType = skin;
        KestinGame::UIBridge::OnUISkinChanged.Invoke(args);
    }
}

void UISkinManager::CheckSkin() {
    // Reset on resume too, so the next timed check comes a full interval after this one.
    m_CheckSettingTimer = 0.0f;
    TryChangeSkin(BackgroundSkin());
}

void UISkinManager::Update() {
    m_CheckSettingTimer += Engine::Time::DeltaTime();
    if (m_CheckSettingTimer > kCheckSeconds) {
        CheckSkin();
    }
}

}  // namespace PelkoParade
