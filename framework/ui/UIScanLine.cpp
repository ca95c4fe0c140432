/*
 * Puts the look of the light band into the shared material in Awake, hands that material to the
 * graphic in Start, and from then on moves the band just before the UI camera renders. SetAmount
 * only stores a value and sets the dirty flag, so several changes within a frame cost one write.
 * As the material is shared, the place written last holds for every component that uses it.
 */
#include "framework/ui/UIScanLine.h"

#include "framework/ui/UIMaterialShaders.h"

namespace KavoFramWork {

namespace {

constexpr const char* kScanlineSpeed = "_ScanlineSpeed";

}  // namespace

Engine::Material* UIScanLine::GetSharedMaterial() {
    static Engine::Ref<Engine::Material> shared;
    if (!shared) {
        shared = UIMaterialShaders::Create(UIMaterialShaders::kScanline, "UIScanLine");
    }
    return shared.Get();
}

void UIScanLine::Awake() {
    Engine::Material* material = GetSharedMaterial();
    // A component without a light texture writes nothing, so the settings already in the material
    // stay.
    if (material != nullptr && scanlineLightTex) {
        material->SetTexture("_LightTex", scanlineLightTex.Get());
        material->SetColor("_ScanlineColor", color);
        material->SetFloat("_ScanScale", scale);
        material->SetFloat("_ScanRaio", ratio);
        material->SetVector("_GradientDirection", {dir.x, dir.y, 0.0f, 0.0f});
    }
    m_Graphic = GetComponent<Engine::Graphic>();
}

void UIScanLine::Start() {
    if (m_Graphic) {
        m_Graphic->SetMaterial(GetSharedMaterial());
    }
    m_IsDirty = true;
}

void UIScanLine::OnEnable() {
    m_PreRender.Attach(UICamera::PreRenderHandler::Bind(this, &UIScanLine::OnPreRender));
}

void UIScanLine::OnDisable() {
    m_PreRender.Detach();
}

void UIScanLine::SetAmount(float value) {
    amount = value;
    m_IsDirty = true;
}

void UIScanLine::OnPreRender(UICamera* camera) {
    (void)camera;
    CheckApply();
}

void UIScanLine::CheckApply() {
    if (!m_IsDirty) {
        return;
    }
    m_IsDirty = false;
    if (Engine::Material* material = GetSharedMaterial()) {
        // Linear and not clamped: from 0.2 to 0.8, an amount of 0.5 gives 0.5, and an amount of 2
        // gives 1.4.
        material->SetFloat(kScanlineSpeed, startAmount + (endAmount - startAmount) * amount);
    }
}

}  // namespace KavoFramWork
