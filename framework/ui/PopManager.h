#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "framework/core/events/EventHandler.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/ui/ActionLinkWindow.h"
#include "framework/ui/PopWindowListItem.h"
#include "framework/ui/PopWindowScene.h"
#include "framework/ui/WindowPriority.h"

namespace KavoFramWork {

// The popup queue: for each popup scene a priority queue of requested windows and the one window
// shown from it. Every frame, and at once after every window hide, it forgets current windows
// that have closed and shows the head of each queue whose scene is active and free. Main thread.
class PopManager final : public SceneSingleton<PopManager> {
public:
    // The running count of queued actions.
    static inline int ActCount = 0;

    // While set nothing is shown; entries can still be added.
    bool Pause() const { return m_Pause; }
    void SetPause(bool pause) { m_Pause = pause; }
    // While set nothing is shown and new entries are refused.
    bool Stop() const { return m_Stop; }
    void SetStop(bool stop) { m_Stop = stop; }

    void SetActive(PopWindowScene scene, bool active);
    bool GetActive(PopWindowScene scene) const;

    // Queues T before the first entry of lower priority; refused while stopped.
    template <class T>
    void AddWindow(UIWindowContextPtr data, int priority, PopWindowScene scene,
                   std::function<bool()> checkFun = nullptr) {
        Enqueue(WindowClass::Of<T>(), std::move(data), priority, scene, std::move(checkFun));
    }
    template <class T>
    void AddWindow(UIWindowContextPtr data, WindowPriority priority, PopWindowScene scene,
                   std::function<bool()> checkFun = nullptr) {
        AddWindow<T>(std::move(data), static_cast<int>(priority), scene, std::move(checkFun));
    }
    // The same for a window class given as a value.
    void AddWindow(const WindowClass& windowClass, UIWindowContextPtr data, int priority,
                   PopWindowScene scene, std::function<bool()> checkFun = nullptr) {
        Enqueue(windowClass, std::move(data), priority, scene, std::move(checkFun));
    }
    // Queues the action in an action link window; the new count of actions, -1 when refused.
    int AddAction(ActionLinkWindow::DoAct doAct, WindowPriority priority, PopWindowScene scene);
    // Removes the queued entries of T; the current window is not touched.
    template <class T>
    void RemoveWindow(PopWindowScene scene) {
        RemoveEntries(WindowClass::Of<T>(), scene);
    }
    void ClearExistWindow(PopWindowScene scene);

    // Whether T is a current window or queued, in any scene or in one.
    template <class T>
    bool IsExistWindow() const {
        return HasWindow(WindowClass::Of<T>(), std::nullopt);
    }
    template <class T>
    bool IsExistWindow(PopWindowScene scene) const {
        return HasWindow(WindowClass::Of<T>(), scene);
    }
    // Whether any scene (or the scene) has a current window or a queued entry.
    bool IsExistWindow() const;
    bool IsExistWindow(PopWindowScene scene) const;

    BaseWindow* GetShowWindow(PopWindowScene scene) const;
    bool CurWindowIsNull(PopWindowScene scene) const { return GetShowWindow(scene) == nullptr; }
    // The queued entries while the scene has a current window; 0 while it has none.
    int PopWindowCount(PopWindowScene scene) const;
    // The first queued entry of T in the scene, or null.
    template <class T>
    const PopWindowInfo* GetWindowInfo(PopWindowScene scene) const {
        return FindEntry(WindowClass::Of<T>(), scene);
    }
    // The active scenes in scene order; none when no scene is active.
    std::optional<std::vector<PopWindowScene>> GetAllActivePopWindowSceneArray() const;
    // Forgets the scene's current window (it stays on screen) so that the queue moves on.
    void CheatWindowHide(PopWindowScene scene);
    void CheckNeedEnterOtherScene() {}

    // Forgets closed current windows, then shows the head of each active, free queue.
    void TickCheck();

protected:
    void OnInit() override;
    void Update() override { TickCheck(); }
    void OnDestroy() override;

private:
    void Enqueue(const WindowClass& windowClass, UIWindowContextPtr data, int priority, PopWindowScene scene,
                 std::function<bool()> checkFun);
    void RemoveEntries(const WindowClass& windowClass, PopWindowScene scene);
    bool HasWindow(const WindowClass& windowClass, std::optional<PopWindowScene> scene) const;
    const PopWindowInfo* FindEntry(const WindowClass& windowClass, PopWindowScene scene) const;
    void ShowNext(PopWindowListItem& item);
    void OnPopCheck(IEventData* data);
    EventHandler PopCheckHandler();

    std::map<PopWindowScene, PopWindowListItem> m_itemDic;
    bool m_Pause = false;
    bool m_Stop = false;
    bool m_Checking = false;
};

}  // namespace KavoFramWork
