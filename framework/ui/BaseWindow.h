#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/events/IEventData.h"
#include "framework/ui/BaseWindowAnimateComponent.h"
#include "framework/ui/IWindowListener.h"
#include "framework/ui/UIWindowContextData.h"
#include "framework/ui/UIWindowProperty.h"

namespace KavoFramWork {

// Base of every window: a component on the root object of a window template. The window manager
// creates one instance per class and drives it through its steps in a fixed order; the window's
// own hook runs first in each step, then its listeners' in list order.
class BaseWindow : public BaseWindowAnimateComponent {
public:
    const UIWindowProperty& WindowProperty() const { return m_windowProperty; }
    bool IsShown() const { return m_isShown; }
    bool IsLock() const { return m_IsLock; }
    void SetIsLock(bool locked) { m_IsLock = locked; }
    void Lock() { m_IsLock = true; }
    void Unlock() { m_IsLock = false; }
    Engine::Image* BgMask() const { return m_BgMaskObj.Get(); }
    bool HasColliderBg() const { return m_BgMaskObj.Get() != nullptr; }
    int MinPanelDepth() const { return m_MinPanelDepth; }
    void SetMinPanelDepth(int depth) { m_MinPanelDepth = depth; }
    // Whether a field bound at init was missing from the template.
    bool HasBindFailure() const { return m_BindFailed; }
    // The number of show and hide steps begun (each BeforeShow and BeforeHide counts one): a show
    // or hide whose own number is no longer the latest was overtaken by another one of this window,
    // started from one of its hooks.
    std::uint64_t StepSerial() const { return m_StepSerial; }

    // Steps run by the window manager.
    void Init();
    void InitEnd();
    void BeforeShow(const UIWindowContextPtr& showData);
    void _Internal_OnShow(const UIWindowContextPtr& showData);
    void AfterShow(const UIWindowContextPtr& showData);
    void BeforeHide(const UIWindowContextPtr& hideData);
    void _Internal_OnHide(const UIWindowContextPtr& hideData);
    void AfterHide(const UIWindowContextPtr& hideData);
    // Takes over a mask object the manager has just made; nothing for null.
    void AfterAddBgMask(Engine::SceneObject* maskObj);
    // Delivers a back (Escape) key press of this frame; called on the top window only.
    void InputKeyUpdate();

    // Asks the window manager to hide this window's class, animated; nothing without a manager.
    virtual void Hide();
    void Hide(std::function<void()> onComplete);
    // Ignores the bus payload and hides animated, so that a bus event can close a window.
    void Hide(IEventData* data);
    // (A template over exactly bool, so that a lambda never reads as the flag.)
    template <class Flag>
    requires std::same_as<Flag, bool>
    void Hide(Flag animate) { HideAnimated(animate); }
    // The close button's action: Hide().
    virtual void Close();

protected:
    virtual void OnInitProperty(UIWindowProperty& property) = 0;
    virtual void OnInit() {}
    virtual void OnInitEnd() {}
    virtual void OnAddBgMask(Engine::SceneObject* maskObj) { (void)maskObj; }
    virtual void OnBeforeShow(const UIWindowContextPtr& showData) { (void)showData; }
    virtual void OnShow(const UIWindowContextPtr& showData) { (void)showData; }
    virtual void OnAfterShow(const UIWindowContextPtr& showData) { (void)showData; }
    virtual void OnBeforeHide(const UIWindowContextPtr& hideData) { (void)hideData; }
    virtual void OnHide(const UIWindowContextPtr& hideData) { (void)hideData; }
    virtual void OnAfterHide(const UIWindowContextPtr& hideData) { (void)hideData; }
    virtual void OnClickBgMask() {}
    virtual void OnAndroidBackDown() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDestroyWindow() {}

    // The component T of the node at the slash path below the window's root (the root itself for
    // "" or "."). A missing node or component is logged as an error naming the template and the
    // field, and marks the window as failed: the manager then does not create it.
    template <class T>
    T* BindField(const std::string& path);
    // The node at the slash path, under the same rule.
    Engine::SceneObject* BindObject(const std::string& path);

    void Awake() final { OnAwake(); }
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
    void LateUpdate() final { OnLateUpdate(); }
    void OnDestroy() final { OnDestroyWindow(); }

private:
    struct ListenerEntry {
        Engine::Ref<Engine::Component> owner;
        IWindowListener* listener = nullptr;
    };

    void CheckComponent();
    void CollectListeners();
    // Calls the step on each listener whose component still lives, by index.
    template <class Step>
    void ForEachListener(Step step);
    void HideAnimated(bool animate);
    void _OnClickBgMask(Engine::SceneObject* go, Engine::PointerEventData& eventData);
    void ReportMissingField(const std::string& path, const std::string& what);

    UIWindowProperty m_windowProperty;
    bool m_isShown = false;
    bool m_IsLock = false;
    Engine::Ref<Engine::Image> m_BgMaskObj;
    std::vector<ListenerEntry> m_WindowListenerList;
    int m_MinPanelDepth = 0;
    bool m_BindFailed = false;
    std::uint64_t m_StepSerial = 0;
};

template <class T>
T* BaseWindow::BindField(const std::string& path) {
    Engine::SceneObject* node = BindObject(path);
    if (node == nullptr) {
        return nullptr;
    }
    T* component = node->GetComponent<T>();
    if (component == nullptr) {
        ReportMissingField(path, "has no component of the bound class");
    }
    return component;
}

template <class Step>
void BaseWindow::ForEachListener(Step step) {
    for (std::size_t i = 0; i < m_WindowListenerList.size(); ++i) {
        ListenerEntry entry = m_WindowListenerList[i];
        if (entry.owner) {
            step(*entry.listener);
        }
    }
}

}  // namespace KavoFramWork
