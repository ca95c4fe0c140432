/*
 * Hands out list items by template name and takes them back in two steps. Wait marks an item and
 * keeps it in m_waiting; RecycleWaiting later parks it and moves it to m_idle. Take searches the
 * lists in that order before Create copies a template, so an item released and needed again before
 * recycling skips both Recycle and reparenting. An item in use is in neither list.
 */
#include "framework/ui/ScrollViewItemPool.h"

#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"

namespace KavoFramWork {

Engine::SceneObject* ScrollViewItemPool::FindTemplate(const std::string& name) const {
    for (const Engine::Ref<Engine::SceneObject>& each : m_templates) {
        if (each && each->GetName() == name) {
            return each.Get();
        }
    }
    return nullptr;
}

ScrollViewItem* ScrollViewItemPool::TakeFrom(std::vector<Engine::Ref<ScrollViewItem>>& items,
                                             const std::string& name) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (*it && (*it)->originName() == name) {
            // Read before erase, which invalidates the iterator and removes the list's reference.
            ScrollViewItem* item = it->Get();
            items.erase(it);
            return item;
        }
    }
    return nullptr;
}

ScrollViewItem* ScrollViewItemPool::Take(const std::string& name) {
    if (ScrollViewItem* waiting = TakeFrom(m_waiting, name)) {
        return waiting;
    }
    if (ScrollViewItem* idle = TakeFrom(m_idle, name)) {
        return idle;
    }
    return Create(name);
}

ScrollViewItem* ScrollViewItemPool::Create(const std::string& name) {
    Engine::SceneObject* found = FindTemplate(name);
    // The component is looked for on the template first, so a template that could not serve as an
    // item is not copied at all.
    Engine::SceneObject* copy =
        found != nullptr && found->GetComponent<ScrollViewItem>() != nullptr
            ? Engine::Instantiate(found, m_holder ? m_holder->GetSceneObject() : nullptr)
            : nullptr;
    ScrollViewItem* item = copy != nullptr ? copy->GetComponent<ScrollViewItem>() : nullptr;
    if (item == nullptr) {
        if (copy != nullptr) {
            Engine::Object::Destroy(copy);
        }
        Engine::Log::Error("ScrollView 创建 Item 失败, 没有找到名称为" + name +
                           "并且挂载了IScrollViewItemHandler组件的prefab");
        return nullptr;
    }
    ++m_createdCount;
    item->Create(name);
    item->Init();
    return item;
}

void ScrollViewItemPool::Wait(ScrollViewItem* item) {
    // A missing holder is logged but does not stop the item from waiting.
    if (!m_holder) {
        Engine::Log::Error("ScrollView itemPool is null");
    }
    item->SetStatus(ItemStatus::WaitRecycle);
    m_waiting.emplace_back(item);
}

void ScrollViewItemPool::RecycleWaiting() {
    if (m_waiting.empty()) {
        return;
    }
    // Recycle hooks may take items again: work on the list as it stands.
    std::vector<Engine::Ref<ScrollViewItem>> waiting;
    // An item that a hook passes to Wait lands in the emptied m_waiting and stays there until the
    // next call.
    waiting.swap(m_waiting);
    for (const Engine::Ref<ScrollViewItem>& each : waiting) {
        ScrollViewItem* item = each.Get();
        // An item destroyed or given another status since Wait is dropped here and does not become
        // idle.
        if (item == nullptr || !item->isWaitRecycle()) {
            continue;
        }
        item->SetStatus(ItemStatus::Standby);
        item->SetObjName(item->originName());
        if (m_holder) {
            item->GetSceneObject()->SetParent(m_holder->GetSceneObject(), false);
        } else {
            item->GetSceneObject()->SetActive(false);
        }
        item->Recycle();
        // Added after Recycle, so a Take inside the item's own hook cannot return that same item.
        m_idle.emplace_back(item);
    }
}

}  // namespace KavoFramWork
