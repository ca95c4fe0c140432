#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/events/UISkinType.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace PelkoParade {

class BaseSkinAgent;

// The current UI skin, which follows the skin id of the chosen table background, and the live
// skin agents that restyle their elements for it. It checks the background's skin when the app
// resumes and once a minute of game time.
class UISkinManager final : public KavoFramWork::SceneSingleton<UISkinManager> {
public:
    // The skin id of the current background (0 while none is set).
    using SkinIdSource = std::function<int()>;

    // Where the background's skin id comes from (the background controller sets it).
    static void SetSkinIdSource(SkinIdSource source);

    UISkinType CurrentSkinType() const { return m_SkinType; }
    void AddAgent(BaseSkinAgent* agent);
    void RemoveAgent(BaseSkinAgent* agent);
    std::size_t AgentCount() const { return m_SkinAgentList.size(); }
    // Switches every agent to the skin and announces the change; nothing for the current skin.
    void TryChangeSkin(UISkinType skin);
    // Resets the timer and follows the background's skin id.
    void CheckSkin();

protected:
    void OnInit() override;
    void Update() override;

private:
    static SkinIdSource& Source();
    static UISkinType BackgroundSkin();

    UISkinType m_SkinType = UISkinType::Skin_0;
    std::vector<Engine::Ref<BaseSkinAgent>> m_SkinAgentList;
    float m_CheckSettingTimer = 0.0f;
    KavoFramWork::Subscription m_PauseListening;
};

}  // namespace PelkoParade
