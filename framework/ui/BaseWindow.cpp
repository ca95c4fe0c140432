/*
 * Carries out the life steps the window manager calls: init, the before, main and after steps of a
 * show, and the same three for a hide. Each step runs the window's own hook first and then that of
 * its listeners, collected from its object and children at init. The before-steps raise a serial
 * that lets this class and the manager notice a hook that started another show or hide. Requests
 * to hide go through UIManager, so its lists stay in step with the window.
 */
#include "framework/ui/BaseWindow.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/ui/UIAttributeTools.h"
#include "framework/ui/UIEventListener.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

void BaseWindow::Init() {
    m_MinPanelDepth = 1;
    CheckComponent();
    CollectListeners();
    // Filled before OnInit, so that OnInit and the listeners can rely on the window's properties.
    OnInitProperty(m_windowProperty);
    OnInit();
    // Walks by index with a copied entry, so the loop survives a hook that changes the list.
    // Entries whose component is gone are skipped, and SetWindow comes first so that OnWindowInit
    // can use the window.
    for (std::size_t i = 0; i < m_WindowListenerList.size(); ++i) {
        ListenerEntry entry = m_WindowListenerList[i];
        if (entry.owner) {
            entry.listener->SetWindow(this);
            entry.listener->OnWindowInit();
        }
    }
}

void BaseWindow::InitEnd() {
    OnInitEnd();
    ForEachListener([](IWindowListener& listener) { listener.OnWindowInitEnd(); });
}

void BaseWindow::BeforeShow(const UIWindowContextPtr& showData) {
    // Raised exactly once per show, since the manager has already worked out this number as
    // StepSerial() + 1.
    const std::uint64_t step = ++m_StepSerial;
    OnBeforeShow(showData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowBeforeShow(showData); });
    // If this show is step 5 and a hook hides the window, the serial becomes 6. Setting the flags
    // then would mark a hidden window as shown and locked.
    if (step == m_StepSerial) {  // else a hook showed or hid the window itself meanwhile
        m_isShown = true;
        m_IsLock = true;
    }
}

void BaseWindow::_Internal_OnShow(const UIWindowContextPtr& showData) {
    OnShow(showData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowShow(showData); });
}

void BaseWindow::AfterShow(const UIWindowContextPtr& showData) {
    m_IsLock = false;
    OnAfterShow(showData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowAfterShow(showData); });
}

// Locks the window but leaves m_isShown set, so it stays true through an exit animation, although
// the manager's shown list has already dropped the window.
void BaseWindow::BeforeHide(const UIWindowContextPtr& hideData) {
    const std::uint64_t step = ++m_StepSerial;
    OnBeforeHide(hideData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowBeforeHide(hideData); });
    if (step == m_StepSerial) {
        m_IsLock = true;
    }
}

void BaseWindow::_Internal_OnHide(const UIWindowContextPtr& hideData) {
    OnHide(hideData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowHide(hideData); });
}

void BaseWindow::AfterHide(const UIWindowContextPtr& hideData) {
    // Cleared before the hooks: one of them may show the window again, and clearing afterwards
    // would wipe out the flags of that new show.
    m_isShown = false;
    m_IsLock = false;
    OnAfterHide(hideData);
    ForEachListener([&](IWindowListener& listener) { listener.OnWindowAfterHide(hideData); });
}

void BaseWindow::AfterAddBgMask(Engine::SceneObject* maskObj) {
    if (maskObj == nullptr) {
        return;
    }
    if (Engine::Image* previous = m_BgMaskObj.Get()) {
        Engine::Object::Destroy(previous);
    }
    m_BgMaskObj = maskObj->GetComponent<Engine::Image>();
    // The click handler belongs to the mask object and keeps a Ref, so a click arriving after the
    // window is destroyed does nothing.
    Engine::Ref<BaseWindow> self(this);
    UIEventListener::Get(maskObj)->onClick = [self](Engine::SceneObject* go, Engine::PointerEventData& data) {
        if (self) {
            self->_OnClickBgMask(go, data);
        }
    };
    OnAddBgMask(maskObj);
}

void BaseWindow::InputKeyUpdate() {
    if (Engine::Input::GetBackKeyDown()) {
        OnAndroidBackDown();
    }
}

void BaseWindow::Hide() {
    HideAnimated(true);
}

void BaseWindow::Hide(std::function<void()> onComplete) {
    // Without a manager nothing is hidden and onComplete is dropped uncalled.
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, std::move(onComplete), nullptr);
    }
}

void BaseWindow::Hide(IEventData* data) {
    (void)data;
    HideAnimated(true);
}

void BaseWindow::Close() {
    Hide();
}

// An empty path or "." means the window's own object. A path that is not found returns null and
// records a bind failure, for which CreateWindow discards the window.
Engine::SceneObject* BaseWindow::BindObject(const std::string& path) {
    if (path.empty() || path == ".") {
        return GetSceneObject();
    }
    Engine::SceneObject* node = GetSceneObject()->FindChild(path);
    if (node == nullptr) {
        ReportMissingField(path, "is missing");
    }
    return node;
}

void BaseWindow::CheckComponent() {
    if (!m_panelCanvas) {
        m_panelCanvas = GetComponent<Engine::Canvas>();
    }
    // A missing canvas only logs a warning; it does not count as a bind failure, so creation goes
    // on.
    if (!m_panelCanvas) {
        Engine::Log::Warning(fmt::format(
            "can not find Canvas on window, window = {0}. you should add Canvas component on window's prefab "
            "and enable overrideSorting!",
            TypeName::Short(typeid(*this))));
    }
}

void BaseWindow::CollectListeners() {
    m_WindowListenerList.clear();
    for (IWindowListener* listener : GetSceneObject()->GetComponentsInChildren<IWindowListener>(true)) {
        // The listener pointer alone cannot tell whether its object still exists, so the component
        // behind it is stored as owner and tested before a call.
        m_WindowListenerList.push_back({dynamic_cast<Engine::Component*>(listener), listener});
    }
}

void BaseWindow::HideAnimated(bool animate) {
    if (UIManager* manager = UIManager::InstanceNotAutoCreate()) {
        manager->HideWindow(this, animate, nullptr);
    }
}

void BaseWindow::_OnClickBgMask(Engine::SceneObject* go, Engine::PointerEventData& eventData) {
    (void)go;
    (void)eventData;
    OnClickBgMask();
}

// Records the failure and returns, so binding can go on and one attempt logs each missing field it
// meets.
void BaseWindow::ReportMissingField(const std::string& path, const std::string& what) {
    m_BindFailed = true;
    const std::type_info& type = typeid(*this);
    std::string templatePath =
        UIAttributeTools::GetResourcePathFromAttribute<UIResPathAttribute>(type).value_or(
            "(no template path)");
    Engine::Log::Error(fmt::format("{0}: the field '{1}' of window {2} {3}", templatePath, path,
                                   TypeName::Short(type), what));
}

}  // namespace KavoFramWork
