#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "framework/devtools/ColorEditor_UI_Status.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/ScaleButton.h"

namespace KavoFramWork {

// The entry window of the colour-editor game kind: an entry view and a line-check view; the line
// check enters that game kind through the game registry and its back button leaves it.
class Panel_ColorEditor_Enter final : public BaseWindow {
public:
    // Shows the window; null with the developer switch off.
    static Panel_ColorEditor_Enter* ShowView();

    ColorEditor_UI_Status Status() const { return status; }
    void RefreshUI(ColorEditor_UI_Status value);
    void RefreshUI();
    void CloseAll();
    void OnBtnClick_LineCheck();
    void OnBtnClick_Img_LineCheck();
    void OnBtnClick_BackFromLineCheck();

protected:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const UIWindowContextPtr& showData) override;

private:
    Engine::Ref<ScaleButton> btn_lineCheck;
    Engine::Ref<ScaleButton> btn_back_from_lineCheck;
    Engine::Ref<Engine::SceneObject> obj_enter;
    Engine::Ref<Engine::SceneObject> obj_lineCheck;
    Engine::Ref<Engine::RawImage> img_line;
    ColorEditor_UI_Status status = ColorEditor_UI_Status::Enter;
};

}  // namespace KavoFramWork
