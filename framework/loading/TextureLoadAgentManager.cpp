/*
 * Keeps the registered agents by address and can clear the pictures of all or a chosen part of
 * them.
 */
#include "framework/loading/TextureLoadAgentManager.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"

namespace KavoFramWork {

void TextureLoadAgentManager::Add(TextureLoadAgent* agent) {
    if (agent != nullptr) {
        m_AgentSet.emplace(agent, Engine::Ref<TextureLoadAgent>(agent));
    }
}

void TextureLoadAgentManager::Remove(TextureLoadAgent* agent) {
    if (agent != nullptr) {
        m_AgentSet.erase(agent);
    }
}

void TextureLoadAgentManager::RemoveAllTextures(const Predicate& predicate) {
    // Clearing a texture may run code that adds or removes agents, so the matches are copied first
    // and the set is not walked meanwhile. Each Ref is tested again, since an earlier step may
    // have destroyed its agent.
    std::vector<Engine::Ref<TextureLoadAgent>> agents;
    for (const auto& [key, agent] : m_AgentSet) {
        if (agent && (!predicate || predicate(*agent))) {
            agents.push_back(agent);
        }
    }
    for (const Engine::Ref<TextureLoadAgent>& agent : agents) {
        if (!agent) {
            continue;
        }
        agent->OnSetTexture(nullptr);
        if (auto* image = agent->GetComponent<Engine::RawImage>()) {
            image->SetTexture(nullptr);
        }
    }
}

}  // namespace KavoFramWork
