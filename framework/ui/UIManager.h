#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/events/IEventData.h"
#include "framework/ui/BaseUIManager.h"
#include "framework/ui/UICamera.h"

namespace KavoFramWork {

// The one window manager: the UI root with its root canvas, scaler and UI camera, one root per
// window layer, and the window registry of its base. Screens open and close windows through it,
// by class. Main thread only.
class UIManager final : public BaseUIManager<UIManager> {
public:
    // A layer's root (made on first use) and its base depth.
    struct WindowRootInfo {
        Engine::Ref<Engine::SceneObject> root;
        int startDepth = 0;
    };

    // Shows T with its enter animation (created on first use); a shown T is returned unchanged.
    template <class T>
    T* ShowWindow(UIWindowContextPtr showData = nullptr) {
        return ShowWindow<T>(true, std::move(showData));
    }
    template <class T, class Flag>
    requires std::same_as<Flag, bool> T* ShowWindow(Flag animate, UIWindowContextPtr showData = nullptr) {
        return static_cast<T*>(Base_ShowWindow(WindowClass::Of<T>(), animate, nullptr, std::move(showData)));
    }
    // Animated, with a completion that runs when the show really happens.
    template <class T>
    T* ShowWindow(std::function<void()> onComplete, UIWindowContextPtr showData = nullptr) {
        return static_cast<T*>(
            Base_ShowWindow(WindowClass::Of<T>(), true, std::move(onComplete), std::move(showData)));
    }
    // Animated; null for a null class.
    BaseWindow* ShowWindow(const WindowClass* windowClass, UIWindowContextPtr showData = nullptr);

    template <class T, class Flag>
    requires std::same_as<Flag, bool>
    void HideWindow(Flag animate, UIWindowContextPtr hideData = nullptr) {
        Base_HideWindow(typeid(T), animate, nullptr, std::move(hideData));
    }
    template <class T>
    void HideWindow(std::function<void()> onComplete, UIWindowContextPtr hideData = nullptr) {
        Base_HideWindow(typeid(T), true, std::move(onComplete), std::move(hideData));
    }
    // By the window's class; a null window is ignored.
    template <class Flag>
    requires std::same_as<Flag, bool>
    void HideWindow(BaseWindow* window, Flag animate, UIWindowContextPtr hideData) {
        HideWindowOf(window, animate, nullptr, std::move(hideData));
    }
    void HideWindow(BaseWindow* window, std::function<void()> onComplete, UIWindowContextPtr hideData) {
        HideWindowOf(window, true, std::move(onComplete), std::move(hideData));
    }
    // Animated, without context; nothing for a null class.
    void HideWindow(const WindowClass* windowClass);
    // Hides every shown window at once, without animations, completions or events.
    void HideAllWindow(bool includeFixed);
    // An animated hide of T whose completion destroys T one frame later.
    template <class T>
    void HideWindowAndDestroy();

    template <class T>
    bool IsWindowShown() const {
        return _IsWindowShown(typeid(T));
    }
    bool IsWindowShown(const WindowClass* windowClass) const;
    // T created if needed, with its depth and mask, left inactive; a shown T is returned unchanged.
    template <class T>
    T* PreLoadWindow() {
        return static_cast<T*>(Base_PreLoadWindow(WindowClass::Of<T>()));
    }
    // T as it is when it exists and is shown (or auto-show is off); otherwise an animated show of
    // T, which creation always implies; null when it does not exist and auto-create is off.
    template <class T>
    T* GetWindow(bool autoCreateIfNotExist, bool autoShowIfNotShown);
    // The existing window of the class, shown or not; never creates.
    BaseWindow* GetWindow(const WindowClass* windowClass) const;

    template <class T>
    void DestroyWindow() {
        Base_DestroyWindow(typeid(T));
    }
    void DestroyWindow(BaseWindow* window);
    void DestroyAllWindow() { Base_DestroyAllWindow(); }
    BaseWindow* GetCurrentTopWindow() { return Base_GetCurrentTopWindow(); }
    std::optional<std::vector<BaseWindow*>> GetAllShownWindows() const { return Base_GetAllShownWindows(); }

    // The root canvas's pixel size over its scale factor; the screen size without a root canvas.
    Engine::Vector2 GetCanvasActiveSize() const;
    // The root canvas scaler's reference resolution; the screen size without a scaler.
    Engine::Vector2 GetCanvasDesignResolution() const;
    // Shakes of the Normal layer's root, for the integer event bus.
    void UICameraShark(IEventData* data);
    void UICameraShark_Bomb(IEventData* data);
    // Shows or hides the root of every layer but the given one (made on the way).
    void SetRootShowStateExceptWindow(UIWindowType layer, bool show);

    Engine::Transform* GetTargetWindowRoot(UIWindowType layer) override;
    int GetTargetWindowBaseDepth(UIWindowType layer) override;

    Engine::SceneObject* uiRootTrans() const { return m_uiRootTrans.Get(); }
    Engine::Canvas* Root() const { return m_uiRootCanvas.Get(); }
    UICamera* uiCamera() const { return m_uiCamera.Get(); }

protected:
    // Finds or loads the UI root (a missing root or root canvas is an error that stops here),
    // the UI camera and the layers, and takes in the windows already under the root.
    void OnInit() override;
    void OnDestroy() override;

private:
    // Shakes the Normal layer's root (the two camera shakes differ in strength and length).
    void ShakeNormalRoot(Engine::Vector3 strength, float duration);
    void HideWindowOf(BaseWindow* window, bool animate, std::function<void()> onComplete,
                      UIWindowContextPtr hideData);
    void InitUIRoot();
    void InitUICamera();
    void InitWindowRoot();
    void InitExistWindows();
    static Engine::Routine DestroyNextFrame(Engine::Ref<UIManager> manager, const std::type_info* type);

    Engine::Ref<Engine::SceneObject> m_uiRootTrans;
    Engine::Ref<Engine::Canvas> m_uiRootCanvas;
    Engine::Ref<Engine::CanvasScaler> m_uiRootCanvasScaler;
    Engine::Ref<UICamera> m_uiCamera;
    std::map<UIWindowType, WindowRootInfo> m_WindowRootDic;
};

extern template class BaseUIManager<UIManager>;

template <class T>
void UIManager::HideWindowAndDestroy() {
    Engine::Ref<UIManager> self(this);
    HideWindow<T>([self] {
        if (self) {
            self->StartRoutine(DestroyNextFrame(self, &typeid(T)));
        }
    });
}

template <class T>
T* UIManager::GetWindow(bool autoCreateIfNotExist, bool autoShowIfNotShown) {
    BaseWindow* window = Base_GetWindow(typeid(T));
    if (window == nullptr && !autoCreateIfNotExist) {
        return nullptr;
    }
    if (window != nullptr && (window->IsShown() || !autoShowIfNotShown)) {
        return static_cast<T*>(window);
    }
    return ShowWindow<T>();
}

}  // namespace KavoFramWork
