/*
 * Queues popup requests per scene and shows them one at a time. Enqueue keeps each queue sorted by
 * falling priority; TickCheck, run every frame and on the pop-check event, releases closed windows
 * and lets ShowNext take the head of each active, free queue. The pause and stop flags apply to
 * all scenes, while the active flag belongs to one.
 */
#include "framework/ui/PopManager.h"

#include <algorithm>

#include "framework/core/events/CEventManager.h"
#include "framework/core/kernel/OrvPair.h"
#include "framework/ui/UIManager.h"

namespace KavoFramWork {

void PopManager::OnInit() {
    for (PopWindowScene scene : {PopWindowScene::Menu, PopWindowScene::Game, PopWindowScene::Other}) {
        // Scenes start inactive, so entries queued early wait until SetActive turns their scene
        // on.
        m_itemDic.emplace(scene, PopWindowListItem(scene, false));
    }
    CEventManager::Instance()->RegistEvent(CEventType::RequestPopManagerCheckImmediately, PopCheckHandler());
}

void PopManager::OnDestroy() {
    CEventManager::Instance()->RemoveEvent(CEventType::RequestPopManagerCheckImmediately, PopCheckHandler());
}

EventHandler PopManager::PopCheckHandler() {
    // Registration and removal both build their handler here, so they name the same object and
    // method.
    return EventHandler::Bind(this, &PopManager::OnPopCheck);
}

void PopManager::OnPopCheck(IEventData* data) {
    (void)data;
    TickCheck();
}

void PopManager::SetActive(PopWindowScene scene, bool active) {
    if (auto found = m_itemDic.find(scene); found != m_itemDic.end()) {
        found->second.active = active;
    }
}

bool PopManager::GetActive(PopWindowScene scene) const {
    auto found = m_itemDic.find(scene);
    return found != m_itemDic.end() && found->second.active;
}

int PopManager::AddAction(ActionLinkWindow::DoAct doAct, WindowPriority priority, PopWindowScene scene) {
    // Refusal comes before the counter moves, so a refused action uses up no number.
    if (!doAct || m_Stop) {
        return -1;
    }
    const int id = ActCount++;
    auto context = std::make_shared<UIWindowContextData>(
        "Act_link", OrvPair<int, ActionLinkWindow::DoAct>(id, std::move(doAct)));
    AddWindow<ActionLinkWindow>(std::move(context), priority, scene);
    return ActCount;
}

void PopManager::ClearExistWindow(PopWindowScene scene) {
    if (auto found = m_itemDic.find(scene); found != m_itemDic.end()) {
        // Only waiting entries go; a window already on screen stays the scene's current one.
        found->second.winList.clear();
    }
}

bool PopManager::IsExistWindow() const {
    return std::any_of(m_itemDic.begin(), m_itemDic.end(), [](const auto& entry) {
        return entry.second.curWindow || !entry.second.winList.empty();
    });
}

bool PopManager::IsExistWindow(PopWindowScene scene) const {
    auto found = m_itemDic.find(scene);
    return found != m_itemDic.end() && (found->second.curWindow || !found->second.winList.empty());
}

BaseWindow* PopManager::GetShowWindow(PopWindowScene scene) const {
    auto found = m_itemDic.find(scene);
    return found != m_itemDic.end() ? found->second.curWindow.Get() : nullptr;
}

int PopManager::PopWindowCount(PopWindowScene scene) const {
    auto found = m_itemDic.find(scene);
    if (found == m_itemDic.end() || !found->second.curWindow) {
        return 0;
    }
    return static_cast<int>(found->second.winList.size());
}

std::optional<std::vector<PopWindowScene>> PopManager::GetAllActivePopWindowSceneArray() const {
    std::vector<PopWindowScene> active;
    for (const auto& [scene, item] : m_itemDic) {
        if (item.active) {
            active.push_back(scene);
        }
    }
    if (active.empty()) {
        return std::nullopt;
    }
    return active;
}

void PopManager::CheatWindowHide(PopWindowScene scene) {
    auto found = m_itemDic.find(scene);
    if (found == m_itemDic.end()) {
        return;
    }
    BaseWindow* current = found->second.curWindow.Get();
    // Only a window that is still active is forgotten here; a hidden one is left for the next
    // TickCheck to release.
    if (current != nullptr && current->GetSceneObject()->GetActiveSelf()) {
        found->second.curWindow.Reset();
    }
}

void PopManager::TickCheck() {
    // A show's hooks may hide a window, whose pop-check event would run a nested pass while this
    // one has not yet recorded the scene's current window.
    if (m_Checking) {
        return;
    }
    m_Checking = true;
    // All scenes are released before any is filled, so a scene whose window has just closed can
    // show its next one in the same pass. This also happens while paused or stopped.
    for (auto& [scene, item] : m_itemDic) {
        BaseWindow* current = item.curWindow.Get();
        if (current == nullptr || !current->GetSceneObject()->GetActiveSelf()) {
            item.curWindow.Reset();
        }
    }
    for (auto& [scene, item] : m_itemDic) {
        // The flags are read anew for each scene, so a window hook that pauses or stops the queue
        // already holds back the scenes after it.
        if (item.active && !item.curWindow && !m_Stop && !m_Pause && !item.winList.empty()) {
            ShowNext(item);
        }
    }
    m_Checking = false;
}

void PopManager::ShowNext(PopWindowListItem& item) {
    // The entry leaves the queue before its check or the window's hooks run, as these may add or
    // remove entries and would invalidate a reference into the list.
    PopWindowInfo info = std::move(item.winList.front());
    item.winList.erase(item.winList.begin());
    // A failed check discards the entry for good. Only one entry is tried per scene and pass, so
    // the one behind it waits for the next pass.
    if (info.checkFun && !info.checkFun()) {
        return;
    }
    item.curWindow = UIManager::Instance()->ShowWindow(info.winType, info.data);
}

void PopManager::Enqueue(const WindowClass& windowClass, UIWindowContextPtr data, int priority,
                         PopWindowScene scene, std::function<bool()> checkFun) {
    auto found = m_itemDic.find(scene);
    if (m_Stop || found == m_itemDic.end()) {
        return;
    }
    std::vector<PopWindowInfo>& list = found->second.winList;
    // Equal priorities keep their order of arrival: adding 3 to a queue of 5, 3, 1 places it
    // between the 3 and the 1. With no lower entry it goes to the end.
    auto before = std::find_if(list.begin(), list.end(), [priority](const PopWindowInfo& entry) {
        return entry.winPriority < priority;
    });
    PopWindowInfo info;
    // Only the address is stored, so the class object must outlive the entry; removal and lookup
    // compare that same address.
    info.winType = &windowClass;
    info.winPriority = priority;
    info.checkFun = std::move(checkFun);
    info.data = std::move(data);
    list.insert(before, std::move(info));
}

void PopManager::RemoveEntries(const WindowClass& windowClass, PopWindowScene scene) {
    if (auto found = m_itemDic.find(scene); found != m_itemDic.end()) {
        std::erase_if(found->second.winList,
                      [&windowClass](const PopWindowInfo& entry) { return entry.winType == &windowClass; });
    }
}

bool PopManager::HasWindow(const WindowClass& windowClass, std::optional<PopWindowScene> scene) const {
    for (const auto& [each, item] : m_itemDic) {
        // Without a scene every queue is searched.
        if (scene && *scene != each) {
            continue;
        }
        BaseWindow* current = item.curWindow.Get();
        // A shown window is matched by its exact runtime type, so one of a derived class does not
        // count as its base.
        if (current != nullptr && std::type_index(typeid(*current)) == windowClass.GetId()) {
            return true;
        }
        if (std::any_of(item.winList.begin(), item.winList.end(), [&windowClass](const PopWindowInfo& entry) {
                return entry.winType == &windowClass;
            })) {
            return true;
        }
    }
    return false;
}

// The result points into the queue's vector, so adding, removing or showing an entry of that scene
// can invalidate it; use it at once and do not keep it.
const PopWindowInfo* PopManager::FindEntry(const WindowClass& windowClass, PopWindowScene scene) const {
    auto found = m_itemDic.find(scene);
    if (found == m_itemDic.end()) {
        return nullptr;
    }
    for (const PopWindowInfo& entry : found->second.winList) {
        if (entry.winType == &windowClass) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace KavoFramWork
