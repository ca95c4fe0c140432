/*
 * Drives the look of a button whose parts are looked up on first use, so a caller can set the grey
 * look or the label without a set-up call. The grey look and the enabled state are separate, and
 * SetEnable joins them only when asked. The template registration borrows the load and clone steps
 * of "ScaleButton".
 */
#include "screens/flow/GrayBgBtn.h"

#include "engine/assets/TemplateRegistry.h"
#include "framework/ui/LocalizationAgent.h"
#include "screens/flow/UIChild.h"

namespace PelkoParade::UI {

void GrayBgBtn::Bind() {
    if (m_Bound) {
        return;
    }
    m_Bound = true;
    normalBg = UIChild::OptionalObject(*this, "Normal");
    grayBg = UIChild::OptionalObject(*this, "Gray");
    bg_uigray = GetSceneObject()->GetComponent<KavoFramWork::UIGray>();
    btnTxt = UIChild::Optional<Engine::Text>(*this, "Label");
}

void GrayBgBtn::SetGray(bool gray) {
    Bind();
    m_IsGray = gray;
    if (normalBg) {
        normalBg->SetActive(!gray);
    }
    if (grayBg) {
        grayBg->SetActive(gray);
    }
    if (bg_uigray) {
        bg_uigray->SetUseGray(gray);
    }
}

// With setGray false the look stays as the last SetGray left it, so SetEnable(false, false) on a
// normal button disables it without greying it.
void GrayBgBtn::SetEnable(bool enable, bool setGray) {
    SetEnabled(enable);
    if (setGray) {
        SetGray(!enable);
    }
}

void GrayBgBtn::SetBtnTxt(const std::string& txt) {
    Bind();
    if (btnTxt) {
        KavoFramWork::LocalizationAgent::SetLocalizationText(btnTxt.Get(), txt);
    }
}

void RegisterGrayBgBtn() {
    Engine::TemplateRegistry::RegisterComponent<GrayBgBtn>(
        "GrayBgBtn",
        [](GrayBgBtn& button, const nlohmann::json& settings, Engine::TemplateContext& context) {
            // Looked up at each load rather than at registration, so "ScaleButton" may be
            // registered later; while it is absent the load answers false.
            const auto* scaleButton = Engine::TemplateRegistry::FindComponent("ScaleButton");
            return scaleButton != nullptr && scaleButton->load(button, settings, context);
        },
        [](const GrayBgBtn& source, GrayBgBtn& copy, Engine::CloneContext& context) {
            if (const auto* scaleButton = Engine::TemplateRegistry::FindComponent("ScaleButton")) {
                scaleButton->clone(source, copy, context);
            }
        });
}

}  // namespace PelkoParade::UI
