/*
 * Switches the object's graphic between one shared grey material and no material override,
 * following the enabled state and the flag.
 */
#include "framework/ui/UIGray.h"

#include "framework/ui/UIMaterialShaders.h"

namespace KavoFramWork {

Engine::Material* UIGray::GetSharedGrayMaterial() {
    static Engine::Ref<Engine::Material> shared;
    if (!shared) {
        shared = UIMaterialShaders::Create(UIMaterialShaders::kGray, "UIGray");
    }
    return shared.Get();
}

void UIGray::Awake() {
    // Makes the shared material up front, even if this component never turns grey.
    GetSharedGrayMaterial();
    m_Graphic = GetComponent<Engine::Graphic>();
}

void UIGray::OnEnable() {
    Apply();
}

void UIGray::OnDisable() {
    // Null also removes a material that something else has set on the graphic.
    if (m_Graphic) {
        m_Graphic->SetMaterial(nullptr);
    }
}

void UIGray::SetUseGray(bool value) {
    if (value == m_UseGray) {
        return;
    }
    m_UseGray = value;
    Apply();
}

void UIGray::Apply() {
    if (m_Graphic) {
        m_Graphic->SetMaterial(m_UseGray ? GetSharedGrayMaterial() : nullptr);
    }
}

}  // namespace KavoFramWork
