/*
 * Switches between two views of one window and keeps the game registry in step with them. The
 * status field says which view is wanted, and RefreshUI makes the scene objects match it. The
 * buttons go through DevOptions links to enter or exit the game kind, while the views change with
 * or without links.
 */
#include "framework/devtools/Panel_ColorEditor_Enter.h"

#include "engine/log/Log.h"
#include "framework/devtools/DevOptions.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

namespace {
[[maybe_unused]] const bool kDeclared =
    UIResPath<Panel_ColorEditor_Enter>("UI/Prefabs/ColorEditor/Panel_ColorEditor_Enter");
// Passed to TryExitGame, where 0 is the ReturnMenu reason.
constexpr int kReturnMenu = 0;
}  // namespace

Panel_ColorEditor_Enter* Panel_ColorEditor_Enter::ShowView() {
    return DevSwitch::ShowWindow<Panel_ColorEditor_Enter>();
}

void Panel_ColorEditor_Enter::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Popup;
    property.bgMaskMode = UIWindowBgMaskMode::None;
}

void Panel_ColorEditor_Enter::OnInit() {
    btn_lineCheck = BindField<ScaleButton>("obj_enter/btn_lineCheck");
    btn_back_from_lineCheck = BindField<ScaleButton>("obj_lineCheck/btn_back_from_lineCheck");
    obj_enter = BindObject("obj_enter");
    obj_lineCheck = BindObject("obj_lineCheck");
    img_line = BindField<Engine::RawImage>("obj_lineCheck/img_line");
    status = ColorEditor_UI_Status::Enter;
    // Shared by the three click handlers, which may outlive the window and therefore test it
    // before each call.
    Engine::Ref<Panel_ColorEditor_Enter> self(this);
    if (btn_lineCheck) {
        btn_lineCheck->GetOnClick().AddListener([self] {
            if (self) {
                self->OnBtnClick_LineCheck();
            }
        });
    }
    if (btn_back_from_lineCheck) {
        btn_back_from_lineCheck->GetOnClick().AddListener([self] {
            if (self) {
                self->OnBtnClick_BackFromLineCheck();
            }
        });
    }
    if (img_line) {
        // The picture is a RawImage and not a ScaleButton, so its clicks come through an event
        // listener. The handler is assigned, not added, and replaces one set earlier.
        UIEventListener::Get(img_line->GetSceneObject())->onClick = [self](Engine::SceneObject*,
                                                                           Engine::PointerEventData&) {
            if (self) {
                self->OnBtnClick_Img_LineCheck();
            }
        };
    }
}

void Panel_ColorEditor_Enter::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    // A window hidden during the line check opens on the entry view again the next time.
    RefreshUI(ColorEditor_UI_Status::Enter);
}

void Panel_ColorEditor_Enter::RefreshUI(ColorEditor_UI_Status value) {
    status = value;
    RefreshUI();
}

void Panel_ColorEditor_Enter::RefreshUI() {
    // Both views are switched off first, so at most one is active whatever was shown before. A
    // status other than LineCheck falls back to the entry view.
    CloseAll();
    Engine::SceneObject* view =
        status == ColorEditor_UI_Status::LineCheck ? obj_lineCheck.Get() : obj_enter.Get();
    if (view != nullptr) {
        view->SetActive(true);
    }
}

void Panel_ColorEditor_Enter::CloseAll() {
    for (Engine::SceneObject* view : {obj_enter.Get(), obj_lineCheck.Get()}) {
        if (view != nullptr) {
            view->SetActive(false);
        }
    }
}

void Panel_ColorEditor_Enter::OnBtnClick_LineCheck() {
    // The result of the request is not known here, since TryEnterColorEditor returns nothing; the
    // view changes in either case.
    if (IDevToolsLinks* links = DevOptions::Current().Links()) {
        links->TryEnterColorEditor();
    }
    RefreshUI(ColorEditor_UI_Status::LineCheck);
}

void Panel_ColorEditor_Enter::OnBtnClick_BackFromLineCheck() {
    // The entry view is back before the registry is asked to exit, the reverse of the order on
    // entering.
    RefreshUI(ColorEditor_UI_Status::Enter);
    if (IDevToolsLinks* links = DevOptions::Current().Links()) {
        links->TryExitGame(kReturnMenu);
    }
}

void Panel_ColorEditor_Enter::OnBtnClick_Img_LineCheck() {
    Engine::Log::Info("暂时只能在编辑器中使用，因为我不想引入so文件");
}

}  // namespace KavoFramWork
