#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/core/kernel/Singleton.h"
#include "framework/loading/TextureLoadAgent.h"

namespace KavoFramWork {

// The set of live picture loaders of raw images. Main thread only.
class TextureLoadAgentManager final : public Singleton<TextureLoadAgentManager> {
public:
    using Predicate = std::function<bool(const TextureLoadAgent&)>;

    // Registers an agent; null is ignored.
    void Add(TextureLoadAgent* agent);
    // Unregisters an agent; null is ignored.
    void Remove(TextureLoadAgent* agent);
    // Clears the texture of every live agent and of its raw image.
    void RemoveAllTextures() { RemoveAllTextures(nullptr); }
    // The same for the agents the predicate accepts (all of them for a null one).
    void RemoveAllTextures(const Predicate& predicate);

private:
    std::unordered_map<const TextureLoadAgent*, Engine::Ref<TextureLoadAgent>> m_AgentSet;
};

}  // namespace KavoFramWork
