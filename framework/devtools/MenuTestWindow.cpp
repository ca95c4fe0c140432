/*
 * Exercises the Menu scene of PopManager from a single button. Showing the window switches that
 * scene on and hiding it switches it off; the button queues five numbered actions and one
 * AttentionWindow. Each action writes its number to the log when it is run and then reports that
 * it has finished.
 */
#include "framework/devtools/MenuTestWindow.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/kernel/RoutineController.h"
#include "framework/devtools/DevSwitch.h"
#include "framework/ui/AttentionWindow.h"
#include "framework/ui/PopManager.h"
#include "framework/ui/UIResPathAttribute.h"
#include "framework/ui/WindowClass.h"

namespace KavoFramWork {

namespace {
// Made for the effect of the call during static initialisation; nothing reads the constant.
[[maybe_unused]] const bool kDeclared = UIResPath<MenuTestWindow>("UI/Prefabs/MenuTestWindow");
constexpr float kSlowActionSeconds = 3.0f;
}  // namespace

MenuTestWindow* MenuTestWindow::ShowView() {
    return DevSwitch::ShowWindow<MenuTestWindow>();
}

void MenuTestWindow::OnInitProperty(UIWindowProperty& property) {
    property.windowType = UIWindowType::Normal;
    property.bgMaskMode = UIWindowBgMaskMode::None;
}

void MenuTestWindow::OnInit() {
    btn_test = BindField<ScaleButton>("Panel/btn_test");
    txt_show = BindField<Engine::Text>("Panel/txt_show");
    if (ScaleButton* button = btn_test.Get()) {
        // The listener holds a Ref and tests it, so a click that arrives after the window is
        // destroyed does nothing.
        Engine::Ref<MenuTestWindow> self(this);
        button->GetOnClick().AddListener([self] {
            if (self) {
                self->FillQueue();
            }
        });
    }
}

void MenuTestWindow::OnBeforeShow(const UIWindowContextPtr& showData) {
    BaseWindow::OnBeforeShow(showData);
    PopManager::Instance()->SetActive(PopWindowScene::Menu, true);
}

void MenuTestWindow::OnBeforeHide(const UIWindowContextPtr& hideData) {
    BaseWindow::OnBeforeHide(hideData);
    PopManager::Instance()->SetActive(PopWindowScene::Menu, false);
}

void MenuTestWindow::QueueAction(int id, int priority) {
    Engine::Ref<MenuTestWindow> self(this);
    PopManager::Instance()->AddAction(
        [self, id](std::function<void()> finish) {
            if (self) {
                self->OrvLog("----> " + std::to_string(id));
            }
            // finish is called even when the window is gone, since the queue would otherwise not
            // hear that the action ended. Action 4 hands it to a 3 second delay, which shows how
            // the queue deals with a slow entry.
            if (id == 4) {
                RoutineController::DelayDoAction(kSlowActionSeconds, std::move(finish));
            } else {
                finish();
            }
        },
        static_cast<WindowPriority>(priority), PopWindowScene::Menu);
}

void MenuTestWindow::FillQueue() {
    // Ids differ from the order of adding, and priorities repeat, so the log reveals both the
    // ranking and the handling of ties.
    QueueAction(0, 2000);
    QueueAction(2, 1000);
    QueueAction(3, 1000);
    QueueAction(4, 2000);
    PopManager::Instance()->AddWindow(WindowClass::Of<AttentionWindow>(), nullptr, 2000,
                                      PopWindowScene::Menu);
    QueueAction(1, 2000);
}

void MenuTestWindow::OrvLog(const std::string& text) {
    Engine::Log::Info(fmt::format("{} {}", Engine::Time::GetTime(), text));
    if (Engine::Text* show = txt_show.Get()) {
        show->SetText(show->GetText() + "\n" + text);
    }
}

}  // namespace KavoFramWork
