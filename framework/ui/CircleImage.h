#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UICamera.h"

namespace KavoFramWork {

// Cuts the UI graphic on its object into a circle with a soft edge (or keeps only what lies
// outside it) through a material of its own with the shader "UI/Circle". Changed values reach the
// material at most once a frame, just before the UI camera draws. The circle is measured in the
// graphic's texture coordinates (0..1 across a whole texture).
class CircleImage final : public Engine::Behaviour {
public:
    static constexpr const char* kShaderName = "UI/Circle";
    static constexpr float kMaxRadius = 0.708f;
    static constexpr float kMaxSmooth = 0.01f;

    // Registers the circle shader; the UI framework module does it once.
    static void RegisterShader();

    float radius() const { return m_radius; }
    // Clamped to 0 .. 0.708.
    void SetRadius(float value);
    float smooth() const { return m_smooth; }
    // Clamped to 0 .. 0.01.
    void SetSmooth(float value);
    bool inversion() const { return m_inversion; }
    void SetInversion(bool value);
    void MarkDirty() { m_isDirty = true; }
    // Pushes the values to the material now.
    void ApplyImmediate();
    Engine::Material* GetMaterial() const { return m_material.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void Apply();
    void OnUICameraPreRender(UICamera* camera);
    static UICamera* ManagerCamera();

    float m_radius = 0.495f;
    float m_smooth = 0.005f;
    bool m_inversion = false;
    Engine::Ref<Engine::Material> m_material;
    Engine::Ref<Engine::Graphic> m_graphic;
    bool m_isInit = false;
    bool m_isDirty = true;
    Engine::Ref<UICamera> m_subscribed;
};

}  // namespace KavoFramWork
