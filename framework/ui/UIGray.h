#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace KavoFramWork {

// Draws the graphic on its object in grey while enabled and switched on, through one grey
// material shared by every such component.
class UIGray final : public Engine::Behaviour {
public:
    bool useGray() const { return m_UseGray; }
    // Applies only when the value changes.
    void SetUseGray(bool value);
    // The shared grey material, made on first use.
    static Engine::Material* GetSharedGrayMaterial();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    bool m_UseGray = true;
    Engine::Ref<Engine::Graphic> m_Graphic;
};

}  // namespace KavoFramWork
