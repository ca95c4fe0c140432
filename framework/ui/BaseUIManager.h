#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/kernel/Action.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/ui/BaseWindow.h"
#include "framework/ui/UIWindowContextData.h"
#include "framework/ui/UIWindowType.h"
#include "framework/ui/WindowClass.h"

namespace KavoFramWork {

// The generic base of the window manager T: one window per class, created from its template on
// first use; the show and hide steps in their fixed order; a depth inside the layer for each
// shown window; background masks; the top window and its back key; three window events. Windows
// are keyed by class. A window counts as shown from the start of its show until the start of its
// hide, so that its hooks see it so; a hook that shows or hides its own window takes over from the
// show or hide running, which then stops after that step (an enter animation's end still runs
// the after-show step and the completion). Main thread only.
template <class T>
class BaseUIManager : public SceneSingleton<T> {
public:
    using WindowEvent = Action<BaseWindow*>;

    // The number of shown windows, in all layers or in one.
    int GetShownWindowCount() const { return static_cast<int>(m_ShownWindowsDic.size()); }
    int GetShownWindowCount(UIWindowType layer) const;

    void AddOnWindowShowImmediate(const WindowEvent::Handler& h) { onWindowShowImmediate.Add(h); }
    void RemoveOnWindowShowImmediate(const WindowEvent::Handler& h) { onWindowShowImmediate.Remove(h); }
    void AddOnWindowHideImmediate(const WindowEvent::Handler& h) { onWindowHideImmediate.Add(h); }
    void RemoveOnWindowHideImmediate(const WindowEvent::Handler& h) { onWindowHideImmediate.Remove(h); }
    void AddOnWindowDestroyImmediate(const WindowEvent::Handler& h) { onWindowDestroyImmediate.Add(h); }
    void RemoveOnWindowDestroyImmediate(const WindowEvent::Handler& h) { onWindowDestroyImmediate.Remove(h); }

protected:
    using WindowId = std::type_index;
    using WindowList = std::vector<std::pair<WindowId, Engine::Ref<BaseWindow>>>;

    // The registered window of the class; never creates.
    BaseWindow* Base_GetWindow(const std::type_info& type) const;
    // The shown windows in the shown set's order; none when nothing is shown.
    std::optional<std::vector<BaseWindow*>> Base_GetAllShownWindows() const;
    // Creates the window if needed, gives it its depth and mask, and leaves it inactive.
    BaseWindow* Base_PreLoadWindow(const WindowClass& windowClass);
    BaseWindow* Base_ShowWindow(const WindowClass& windowClass, bool animate,
                                std::function<void()> onComplete, UIWindowContextPtr showData);
    void Base_HideWindow(const std::type_info& type, bool animate, std::function<void()> onComplete,
                         UIWindowContextPtr hideData);
    void Base_HideAllWindow(bool includeFixed);
    void Base_DestroyWindow(const std::type_info& type);
    void Base_DestroyAllWindow();
    void ApplyWindowShowProperty(BaseWindow* window);
    void BeginInitWindow(BaseWindow* window);
    void EndInitWindow(BaseWindow* window, bool isExistOnInit);
    bool _IsWindowShown(const std::type_info& type) const { return _IsWindowShown(WindowId(type)); }
    bool _IsWindowShown(WindowId id) const { return Find(m_ShownWindowsDic, id) != nullptr; }
    BaseWindow* Base_GetCurrentTopWindow();
    BaseWindow* Base_GetCurrentFocusWindow() { return Base_GetCurrentTopWindow(); }

    virtual Engine::Transform* GetTargetWindowRoot(UIWindowType layer) = 0;
    virtual int GetTargetWindowBaseDepth(UIWindowType layer) = 0;
    // The template at the path, through the resource manager's path cache.
    virtual const Engine::Template* LoadTemplate(const std::string& path);
    virtual void RemoveTemplateCache(const std::string& path) { (void)path; }

    // The back key goes to the top window.
    void Update() override;
    // The maps are emptied; the window objects are left alone.
    void OnDestroy() override;

private:
    static const Engine::Ref<BaseWindow>* Find(const WindowList& list, WindowId id);
    static void Erase(WindowList& list, WindowId id);
    void AddWindow(BaseWindow* window);
    void AddShownWindow(BaseWindow* window);
    std::pair<bool, BaseWindow*> PrepareToShowWindow(const WindowClass& windowClass);
    BaseWindow* CreateWindow(const WindowClass& windowClass);
    BaseWindow* GetOrBindScript(const WindowClass& windowClass, Engine::SceneObject& instance);
    std::optional<std::string> GetTemplatePath(WindowId id) const;
    void AdjustWindowDepth(BaseWindow* window);
    void AddColliderBgForWindow(BaseWindow* window);
    void MarkTopWindowDirty();
    // Whether the window's show or hide with that step number was overtaken by another one.
    static bool Overtaken(const Engine::Ref<BaseWindow>& window, std::uint64_t step) {
        return window && window->StepSerial() != step;
    }
    // The hide's first steps: out of the shown set, then before-hide; false when a hook of that
    // step showed the window again, which then ends this hide.
    bool BeginHide(WindowId id, const Engine::Ref<BaseWindow>& window, const UIWindowContextPtr& hideData);
    // The hide's last steps (at once, or when the exit animation ends): hide hooks, deactivate,
    // after-hide; a hook that shows the window again ends them after its step.
    static void FinishHide(const Engine::Ref<BaseWindow>& window, const UIWindowContextPtr& hideData,
                           std::uint64_t step);

    WindowList m_AllWindowsDic;
    WindowList m_ShownWindowsDic;
    WindowEvent onWindowShowImmediate;
    WindowEvent onWindowHideImmediate;
    WindowEvent onWindowDestroyImmediate;
    bool m_CheckTopWindowFlag = true;
    Engine::Ref<BaseWindow> m_TopWindowCache;
};

}  // namespace KavoFramWork
