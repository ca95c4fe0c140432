#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIPreRenderHook.h"

namespace KavoFramWork {

// Draws a band of light across the graphic on its object through one scan-line material shared by
// every such component: the band's place runs from startAmount to endAmount as Amount runs from 0
// to 1. The light texture, colour, scale, ratio and direction of the last component made with a
// light texture hold for all.
class UIScanLine final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Texture> scanlineLightTex;
    Engine::Color color = Engine::Color::White();
    float scale = 1.0f;
    float ratio = 0.15f;
    Engine::Vector2 dir{1.0f, 0.0f};
    float startAmount = 0.0f;
    float endAmount = 1.0f;

    float Amount() const { return amount; }
    // Stores the value and marks the component dirty.
    void SetAmount(float value);
    bool IsDirty() const { return m_IsDirty; }
    // Writes the band's place when dirty.
    void CheckApply();
    // The shared scan-line material, made on first use.
    static Engine::Material* GetSharedMaterial();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPreRender(UICamera* camera);

    float amount = 0.0f;
    Engine::Ref<Engine::Graphic> m_Graphic;
    bool m_IsDirty = true;
    UIPreRenderHook m_PreRender;
};

}  // namespace KavoFramWork
