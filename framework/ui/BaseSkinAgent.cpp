/*
 * Tracks the skin an agent last adopted and calls RefreshSkin only when it differs. The new type
 * is stored before each refresh, because subclasses read it back through GetCurrentSkinType.
 */
#include "framework/ui/BaseSkinAgent.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/UISkinManager.h"

namespace PelkoParade {

void BaseSkinAgent::Awake() {
    if (UISkinManager* manager = UISkinManager::Instance()) {
        manager->AddAgent(this);
    }
}

void BaseSkinAgent::OnDestroy() {
    // Asks for the manager without creating one just to unregister from it.
    if (UISkinManager* manager = UISkinManager::InstanceNotAutoCreate()) {
        manager->RemoveAgent(this);
    }
}

void BaseSkinAgent::OnEnable() {
    UISkinManager* manager = UISkinManager::InstanceNotAutoCreate();
    if (manager != nullptr && manager->CurrentSkinType() != m_CurrentSkinType) {
        m_CurrentSkinType = manager->CurrentSkinType();
        RefreshSkin(false);
    }
}

void BaseSkinAgent::ChangeSkin(UISkinType skin) {
    // A disabled agent keeps its old type, and that difference is what OnEnable later detects.
    if (!IsActiveAndEnabled() || skin == m_CurrentSkinType) {
        return;
    }
    m_CurrentSkinType = skin;
    RefreshSkin(true);
}

void BaseSkinAgent::TryChangeSkin(UISkinType skin, bool tween) {
    if (skin != m_CurrentSkinType) {
        m_CurrentSkinType = skin;
        RefreshSkin(tween);
    }
}

}  // namespace PelkoParade
