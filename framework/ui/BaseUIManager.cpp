/*
 * Keeps one window per class in two lists, the registered windows and the shown ones, and drives
 * each window through its show and hide hooks. A show finds or creates the window, sets its depth
 * and mask, enters it in the shown list and then runs the hooks; a hide takes it out of that list
 * first. Since a hook may call back into the manager, a show or hide remembers the window's step
 * serial and compares it after the hooks. The top window is worked out on demand and cached until
 * marked dirty. The template bodies live here and are instantiated at the end for UIManager, so
 * another manager type needs its own instantiation.
 */
#include "framework/ui/BaseUIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/core/events/CEventManager.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/core/pools/ClassPool_List.h"
#include "framework/loading/ResourceManager.h"
#include "framework/ui/IWindowAnimation.h"
#include "framework/ui/StaticToolRenderOrder.h"
#include "framework/ui/UIAttributeTools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIResPathAttribute.h"

namespace KavoFramWork {

// Entries whose window is gone are skipped, having no property to read; the overload without a
// layer counts list entries as they are.
template <class T>
int BaseUIManager<T>::GetShownWindowCount(UIWindowType layer) const {
    return static_cast<int>(std::count_if(
        m_ShownWindowsDic.begin(), m_ShownWindowsDic.end(),
        [layer](const auto& e) { return e.second && e.second->WindowProperty().windowType == layer; }));
}

// Null means either that the class was never registered or that its registered window has since
// been destroyed.
template <class T>
BaseWindow* BaseUIManager<T>::Base_GetWindow(const std::type_info& type) const {
    const Engine::Ref<BaseWindow>* found = Find(m_AllWindowsDic, type);
    return found != nullptr ? found->Get() : nullptr;
}

// An entry can be null when its window was destroyed without the manager, so callers check each
// pointer.
template <class T>
std::optional<std::vector<BaseWindow*>> BaseUIManager<T>::Base_GetAllShownWindows() const {
    if (m_ShownWindowsDic.empty()) {
        return std::nullopt;
    }
    std::vector<BaseWindow*> windows;
    for (const auto& [id, window] : m_ShownWindowsDic) {
        windows.push_back(window.Get());
    }
    return windows;
}

template <class T>
BaseWindow* BaseUIManager<T>::Base_PreLoadWindow(const WindowClass& windowClass) {
    auto [proceed, window] = PrepareToShowWindow(windowClass);
    // A window that is already shown comes back with proceed false and stays active. No show hook
    // runs here and the window does not enter the shown list.
    if (proceed && window != nullptr) {
        window->GetSceneObject()->SetActive(false);
    }
    return window;
}

template <class T>
BaseWindow* BaseUIManager<T>::Base_ShowWindow(const WindowClass& windowClass, bool animate,
                                              std::function<void()> onComplete, UIWindowContextPtr showData) {
    auto [proceed, window] = PrepareToShowWindow(windowClass);
    // Either the window is already shown or it could not be created (null). In both cases no hook,
    // event or onComplete runs.
    if (!proceed) {
        return window;
    }
    Engine::Ref<BaseWindow> ref(window);
    // BeforeShow raises the serial by one, so this is the number this show is about to get. With a
    // serial of 4 the show is step 5; a hook that hides the window makes it 6, and Overtaken(ref,
    // 5) then stops the show. It has to be read before BeforeShow runs.
    const std::uint64_t step = window->StepSerial() + 1;
    // Shown before its first hook, so that every hook (and an enter animation that ends at once)
    // finds it shown and may hide it.
    AddShownWindow(window);
    window->BeforeShow(showData);
    // The null test stands apart because Overtaken answers false for a destroyed window.
    if (!ref || Overtaken(ref, step)) {
        return ref.Get();
    }
    window->GetSceneObject()->SetActive(true);
    window->_Internal_OnShow(showData);
    if (!ref || Overtaken(ref, step)) {
        return ref.Get();
    }
    auto* animation = animate ? dynamic_cast<IWindowAnimation*>(window) : nullptr;
    if (animation != nullptr) {
        // The closure holds a Ref, so AfterShow is skipped for a window destroyed during the
        // animation, while onComplete still runs.
        animation->EnterAnimation(showData, [ref, showData, onComplete] {
            if (ref) {
                ref->AfterShow(showData);
            }
            if (onComplete) {
                onComplete();
            }
        });
    } else {
        window->AfterShow(showData);
    }
    // Marked a second time, since a before-show hook may have asked for the top window while this
    // one did not yet report itself as shown, and that answer would stay cached.
    MarkTopWindowDirty();
    // From here the animation pointer is only compared with null, not followed, as a hook may have
    // destroyed the window behind it.
    if (animation == nullptr && onComplete) {
        onComplete();
    }
    // A window hidden again meanwhile has had its hide event.
    if (ref && !Overtaken(ref, step)) {
        // With an animation this fires once the animation has been started, so usually before
        // AfterShow and onComplete.
        onWindowShowImmediate.Invoke(window);
    }
    return ref.Get();
}

template <class T>
void BaseUIManager<T>::Base_HideWindow(const std::type_info& type, bool animate,
                                       std::function<void()> onComplete, UIWindowContextPtr hideData) {
    const WindowId id(type);
    BaseWindow* window = Base_GetWindow(type);
    // Hiding a window that is not shown does nothing, and onComplete is not called either.
    if (!_IsWindowShown(id) || window == nullptr) {
        return;
    }
    Engine::Ref<BaseWindow> ref(window);
    // The number BeforeHide will give this hide; it is taken before BeginHide, which raises the
    // serial.
    const std::uint64_t step = window->StepSerial() + 1;
    if (!BeginHide(id, ref, hideData)) {
        return;
    }
    auto* animation = animate ? dynamic_cast<IWindowAnimation*>(window) : nullptr;
    if (animation != nullptr) {
        animation->ExitAnimation(hideData, [ref, step, hideData, onComplete] {
            // Shown again during the exit animation: the hide is over.
            if (Overtaken(ref, step)) {
                return;
            }
            FinishHide(ref, hideData, step);
            // Checked again because the hooks inside FinishHide may have shown the window anew.
            if (onComplete && !Overtaken(ref, step)) {
                onComplete();
            }
        });
    } else {
        FinishHide(ref, hideData, step);
    }
    MarkTopWindowDirty();
    if (animation == nullptr && onComplete && !Overtaken(ref, step)) {
        onComplete();
    }
    // A window shown again meanwhile keeps its show and has had its show event.
    if (Overtaken(ref, step)) {
        return;
    }
    // Sent when the exit animation has started, so the window's object may still be active when
    // handlers run.
    onWindowHideImmediate.Invoke(window);
    CEventManager::Instance()->DispatchEvent(CEventType::RequestPopManagerCheckImmediately);
}

// Hides without exit animations, completions or hide events, and passes null data to the hooks.
// Unless includeFixed is set, windows of the Fixed layer stay.
template <class T>
void BaseUIManager<T>::Base_HideAllWindow(bool includeFixed) {
    if (m_ShownWindowsDic.empty()) {
        return;
    }
    // The loop walks a copy because BeginHide erases from the list and hooks may add to it, which
    // would invalidate iterators. A window first shown by a hook during the loop is not in the
    // copy and stays shown.
    const WindowList shown = m_ShownWindowsDic;
    for (const auto& [id, ref] : shown) {
        const Engine::Ref<BaseWindow>* current = Find(m_ShownWindowsDic, id);
        if (current == nullptr || current->Get() != ref.Get()) {
            continue;  // hidden, or shown anew, by the hooks of an earlier window
        }
        if (!ref) {
            Erase(m_ShownWindowsDic, id);
        } else if (includeFixed || ref->WindowProperty().windowType != UIWindowType::Fixed) {
            const std::uint64_t step = ref->StepSerial() + 1;
            if (BeginHide(id, ref, nullptr)) {
                FinishHide(ref, nullptr, step);
            }
        }
    }
    MarkTopWindowDirty();
}

// Removes the window without running its hide hooks. An unregistered or already destroyed window
// is only logged.
template <class T>
void BaseUIManager<T>::Base_DestroyWindow(const std::type_info& type) {
    BaseWindow* window = Base_GetWindow(type);
    if (window == nullptr) {
        Engine::Log::Info(
            fmt::format("the window is not exist, can't destroy it! window = {0}", TypeName::Short(type)));
        return;
    }
    // Both lists are updated before the event, so a handler that looks up the class no longer
    // finds the window being destroyed.
    Erase(m_ShownWindowsDic, type);
    Erase(m_AllWindowsDic, type);
    MarkTopWindowDirty();
    onWindowDestroyImmediate.Invoke(window);
    Engine::SceneObject* object = window->GetSceneObject();
    // Detaching takes the object out of its layer root's children, which AdjustWindowDepth walks,
    // so it no longer counts towards the depth of later windows.
    object->SetParent(nullptr, false);
    Engine::Object::Destroy(object);
}

template <class T>
void BaseUIManager<T>::Base_DestroyAllWindow() {
    if (m_AllWindowsDic.empty()) {
        return;
    }
    // Two lists are needed: collected holds the ids to drop, including entries whose window is
    // already gone, and doomed holds the live windows to destroy. Windows marked dontDestroy are
    // in neither and stay registered, and shown if they were.
    std::vector<WindowId> collected;
    std::vector<std::pair<WindowId, Engine::Ref<BaseWindow>>> doomed;
    for (const auto& [id, ref] : m_AllWindowsDic) {
        BaseWindow* window = ref.Get();
        if (window == nullptr) {
            collected.push_back(id);
        } else if (!window->WindowProperty().dontDestroy) {
            collected.push_back(id);
            doomed.emplace_back(id, ref);
        }
    }
    // All entries go before the first event, so no handler can find a window that is still waiting
    // for its turn.
    for (WindowId id : collected) {
        Erase(m_AllWindowsDic, id);
        Erase(m_ShownWindowsDic, id);
    }
    MarkTopWindowDirty();
    for (const auto& [id, ref] : doomed) {
        BaseWindow* window = ref.Get();
        // A handler called for an earlier window may have destroyed this one already.
        if (window == nullptr) {
            continue;
        }
        if (window->WindowProperty().removeTemplateCacheWhenDestroyed) {
            RemoveTemplateCache(GetTemplatePath(id).value_or(""));
        }
        onWindowDestroyImmediate.Invoke(window);
        Engine::SceneObject* object = window->GetSceneObject();
        object->SetParent(nullptr, false);
        Engine::Object::Destroy(object);
    }
}

template <class T>
void BaseUIManager<T>::ApplyWindowShowProperty(BaseWindow* window) {
    AdjustWindowDepth(window);
    AddColliderBgForWindow(window);
}

template <class T>
void BaseUIManager<T>::BeginInitWindow(BaseWindow* window) {
    if (window != nullptr) {
        window->Init();
    }
}

// Attaches the window to its layer root, registers it and ends its init. A null window is ignored,
// and isExistOnInit skips the canvas fill.
template <class T>
void BaseUIManager<T>::EndInitWindow(BaseWindow* window, bool isExistOnInit) {
    if (window == nullptr) {
        return;
    }
    Engine::Transform* root = GetTargetWindowRoot(window->WindowProperty().windowType);
    StaticToolRenderOrder::AddChildToTarget(root, window->GetTransform(), !isExistOnInit, false);
    if (!isExistOnInit) {
        // Made without a parent, the window's own canvas placed it as a root canvas at the
        // screen's pixel size; under its layer root it fills the layer again.
        StaticToolRenderOrder::FillInCanvas(dynamic_cast<Engine::RectTransform*>(window->GetTransform()));
    }
    // Registered before InitEnd, so the init-end hooks can already find the window through the
    // manager.
    AddWindow(window);
    window->InitEnd();
}

// The scan runs only while the flag is set; a null result is cached like any other.
template <class T>
BaseWindow* BaseUIManager<T>::Base_GetCurrentTopWindow() {
    if (!m_CheckTopWindowFlag) {
        return m_TopWindowCache.Get();
    }
    BaseWindow* top = nullptr;
    for (const auto& [id, ref] : m_ShownWindowsDic) {
        BaseWindow* window = ref.Get();
        // A window in its before-show step is not on top yet.
        if (window == nullptr || !window->IsShown() || !window->WindowProperty().allowBecomeTopWindow) {
            continue;
        }
        // The strict comparison lets the window shown earlier win a tie: with depths 101, 205 and
        // 205 in list order, the first 205 is the top.
        if (top == nullptr || window->MinPanelDepth() > top->MinPanelDepth()) {
            top = window;
        }
    }
    m_TopWindowCache = top;
    m_CheckTopWindowFlag = false;
    return top;
}

template <class T>
const Engine::Template* BaseUIManager<T>::LoadTemplate(const std::string& path) {
    return ResourceManager::Instance()->Load<Engine::Template>(path);
}

template <class T>
void BaseUIManager<T>::Update() {
    if (BaseWindow* top = Base_GetCurrentFocusWindow()) {
        top->InputKeyUpdate();
    }
}

template <class T>
void BaseUIManager<T>::OnDestroy() {
    m_AllWindowsDic.clear();
    m_ShownWindowsDic.clear();
}

// The result points into the vector and is invalid once that list changes, so callers take the
// window out of it before they add or erase.
template <class T>
const Engine::Ref<BaseWindow>* BaseUIManager<T>::Find(const WindowList& list, WindowId id) {
    auto found =
        std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; });
    return found != list.end() ? &found->second : nullptr;
}

template <class T>
void BaseUIManager<T>::Erase(WindowList& list, WindowId id) {
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

template <class T>
void BaseUIManager<T>::AddWindow(BaseWindow* window) {
    // A window of a class whose old window was destroyed outside the manager takes its place.
    const WindowId id(typeid(*window));
    Erase(m_AllWindowsDic, id);
    m_AllWindowsDic.emplace_back(id, window);
}

template <class T>
void BaseUIManager<T>::AddShownWindow(BaseWindow* window) {
    const WindowId id(typeid(*window));
    // Find returns the first match, so a second entry for a class would be hidden behind it; the
    // existing entry is kept instead.
    if (Find(m_ShownWindowsDic, id) != nullptr) {
        Engine::Log::Error(fmt::format("{0} {1}", "AddShownWindow: the window id is already in the shown set",
                                       window->GetSceneObject()->GetName()));
        return;
    }
    m_ShownWindowsDic.emplace_back(id, window);
    MarkTopWindowDirty();
}

// Gives {false, window} when the window is already shown, {false, null} when creation failed, and
// {true, window} when the caller may go on. Only the last case recomputes depth and mask, so a
// window shown again after a hide gets a new place in its layer.
template <class T>
std::pair<bool, BaseWindow*> BaseUIManager<T>::PrepareToShowWindow(const WindowClass& windowClass) {
    const WindowId id = windowClass.GetId();
    if (const Engine::Ref<BaseWindow>* shown = Find(m_ShownWindowsDic, id)) {
        if (BaseWindow* window = shown->Get()) {
            return {false, window};
        }
        // Destroyed outside the manager: it counts as missing.
        Erase(m_ShownWindowsDic, id);
    }
    const Engine::Ref<BaseWindow>* registered = Find(m_AllWindowsDic, id);
    BaseWindow* window = registered != nullptr ? registered->Get() : nullptr;
    // Covers both a class never created and a registered window destroyed since; AddWindow then
    // replaces the stale entry.
    if (window == nullptr) {
        window = CreateWindow(windowClass);
    }
    if (window == nullptr) {
        Engine::Log::Error(fmt::format("CreateWindow() failed! window = {0}", windowClass.GetName()));
        return {false, nullptr};
    }
    ApplyWindowShowProperty(window);
    return {true, window};
}

// Path, template, instance, script and init follow in that order, and a failure at any of them
// gives null.
template <class T>
BaseWindow* BaseUIManager<T>::CreateWindow(const WindowClass& windowClass) {
    std::optional<std::string> path = GetTemplatePath(windowClass.GetId());
    if (!path) {
        Engine::Log::Error(
            fmt::format("can't get windowPrefabPath from Attribute! windowId = {0}", windowClass.GetName()));
        return nullptr;
    }
    const Engine::Template* document = LoadTemplate(*path);
    if (document == nullptr) {
        Engine::Log::Error(fmt::format("Loaded window prefab is null! window = {0}, prefabPath = {1}",
                                       windowClass.GetName(), *path));
        return nullptr;
    }
    Engine::SceneObject* instance = document->Instantiate();
    if (instance == nullptr) {
        return nullptr;
    }
    BaseWindow* window = GetOrBindScript(windowClass, *instance);
    if (window != nullptr) {
        BeginInitWindow(window);
    }
    // Tested after Init, where fields can be bound, and before EndInitWindow. A window with a
    // missing field is therefore in neither list, and dropping the instance is enough.
    if (window == nullptr || window->HasBindFailure()) {
        instance->SetActive(false);
        Engine::Object::Destroy(instance);
        return nullptr;
    }
    EndInitWindow(window, false);
    return window;
}

template <class T>
BaseWindow* BaseUIManager<T>::GetOrBindScript(const WindowClass& windowClass, Engine::SceneObject& instance) {
    return windowClass.GetOrAddComponent(instance);
}

template <class T>
std::optional<std::string> BaseUIManager<T>::GetTemplatePath(WindowId id) const {
    return UIAttributeTools::GetResourcePathFromAttribute<UIResPathAttribute>(id);
}

// Puts the window one above the deepest active panel in its layer. With a base of 100 and active
// children reaching 107 and 40, the candidates are 100, 107 and 100, so the depth is 108; in an
// empty layer it is 101.
template <class T>
void BaseUIManager<T>::AdjustWindowDepth(BaseWindow* window) {
    const UIWindowType layer = window->WindowProperty().windowType;
    Engine::Transform* root = GetTargetWindowRoot(layer);
    if (root == nullptr) {
        return;
    }
    const int base = GetTargetWindowBaseDepth(layer);
    auto candidates = ClassPool_List<int>::Pop();
    candidates->push_back(base);
    Engine::SceneObject* rootObject = root->GetSceneObject();
    for (std::size_t i = 0; i < rootObject->GetChildCount(); ++i) {
        Engine::SceneObject* child = rootObject->GetChild(i);
        // Inactive children are ignored, so the depths of hidden windows are used again. The
        // window itself is not excluded: if it is active, as when shown again during its exit
        // animation, its own panels count.
        if (child->GetActiveInHierarchy()) {
            candidates->push_back(std::max(StaticToolRenderOrder::GetTargetMaxPanelDepth(child, true), base));
        }
    }
    std::sort(candidates->begin(), candidates->end());
    // The sort puts the largest candidate last. The outer max keeps a negative base from giving a
    // negative depth: -5 gives -4, then 0.
    const int depth = std::max(0, candidates->back() + 1);
    // The depth is computed before this, because the pooled list is handed back here and no longer
    // belongs to this method.
    ClassPool_List<int>::Push(std::move(candidates));
    // An unchanged depth skips the recalculation of the render order.
    if (depth != window->MinPanelDepth()) {
        window->SetMinPanelDepth(depth);
        StaticToolRenderOrder::ReCalcRenderOrder(window);
    }
}

template <class T>
void BaseUIManager<T>::AddColliderBgForWindow(BaseWindow* window) {
    const UIWindowProperty& property = window->WindowProperty();
    if (window->HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) {
        return;
    }
    Engine::SceneObject* mask = nullptr;
    bool isNew = false;
    // Both modes pass the same mask colour and differ in the transparent flag. Any other mode that
    // gets here leaves mask null and ends in the error below.
    if (property.bgMaskMode == UIWindowBgMaskMode::Normal ||
        property.bgMaskMode == UIWindowBgMaskMode::Black) {
        const bool transparent = property.bgMaskMode == UIWindowBgMaskMode::Normal;
        mask = StaticToolRenderOrder::AddBgColliderToTarget(window->GetSceneObject(), transparent, isNew,
                                                            property.bgMaskColor);
    }
    if (mask == nullptr) {
        Engine::Log::Error(
            fmt::format("AddColliderBgForWindow() failed! window = {0}", TypeName::Short(typeid(*window))));
        return;
    }
    // A mask that was already there is not announced again, so its click handler is not set a
    // second time.
    if (isNew) {
        window->AfterAddBgMask(mask);
    }
}

// Only drops the cached answer; the scan waits for the next request, so several changes in a row
// cost one scan.
template <class T>
void BaseUIManager<T>::MarkTopWindowDirty() {
    m_CheckTopWindowFlag = true;
    m_TopWindowCache.Reset();
}

template <class T>
bool BaseUIManager<T>::BeginHide(WindowId id, const Engine::Ref<BaseWindow>& window,
                                 const UIWindowContextPtr& hideData) {
    const std::uint64_t step = window->StepSerial() + 1;
    // Erased before the hook runs: a hook that shows the window again must not find it in the
    // shown list, or PrepareToShowWindow would treat it as already shown and do nothing.
    Erase(m_ShownWindowsDic, id);
    MarkTopWindowDirty();
    window->BeforeHide(hideData);
    // Also true when the hook destroyed the window; FinishHide then returns on the null reference.
    return !Overtaken(window, step);
}

template <class T>
void BaseUIManager<T>::FinishHide(const Engine::Ref<BaseWindow>& window, const UIWindowContextPtr& hideData,
                                  std::uint64_t step) {
    if (!window) {
        return;
    }
    window->_Internal_OnHide(hideData);
    if (Overtaken(window, step)) {
        return;  // shown again by a hook: it stays active
    }
    window->GetSceneObject()->SetActive(false);
    window->AfterHide(hideData);
}

// The one window manager.
template class BaseUIManager<UIManager>;

}  // namespace KavoFramWork
