#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScaleButton.h"
#include "framework/ui/UIGray.h"

namespace PelkoParade::UI {

// A standard button with a grey look that stays clickable, so that its tap can still say why the
// action is not possible: the normal background ("Normal"), the grey background ("Gray"), a grey
// effect over the button (on its own object) and the label ("Label"); each may be absent.
class GrayBgBtn final : public KavoFramWork::ScaleButton {
public:
    // The look only; the button stays enabled.
    void SetGray(bool gray);
    // Whether the button is enabled; with setGray also the grey look when it is not.
    void SetEnable(bool enable, bool setGray);
    // The label shows the localised text of the key.
    void SetBtnTxt(const std::string& txt);
    bool IsGray() const { return m_IsGray; }

private:
    void Bind();

    Engine::Ref<Engine::SceneObject> normalBg;
    Engine::Ref<Engine::SceneObject> grayBg;
    Engine::Ref<KavoFramWork::UIGray> bg_uigray;
    Engine::Ref<Engine::Text> btnTxt;
    bool m_Bound = false;
    bool m_IsGray = false;
};

// Registers the template component "GrayBgBtn" (the settings of "ScaleButton").
void RegisterGrayBgBtn();

}  // namespace PelkoParade::UI
