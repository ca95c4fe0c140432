#pragma once

#include "engine/core/Behaviour.h"
#include "framework/core/events/UISkinType.h"

namespace PelkoParade {

// Base of the components that restyle their UI element for each skin. An agent registers with
// the skin manager while it lives; disabled or hidden at a change, it catches up (without a fade)
// when it is next enabled.
class BaseSkinAgent : public Engine::Behaviour {
public:
    UISkinType GetCurrentSkinType() const { return m_CurrentSkinType; }
    // Adopts a different skin and refreshes with a fade, while enabled and shown.
    virtual void ChangeSkin(UISkinType skin);
    // Adopts a different skin and refreshes with the given flag.
    void TryChangeSkin(UISkinType skin, bool tween);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    virtual void RefreshSkin(bool tween) = 0;
    void Adopt(UISkinType skin) { m_CurrentSkinType = skin; }

private:
    UISkinType m_CurrentSkinType = UISkinType::Skin_0;
};

}  // namespace PelkoParade
