/*
 * Keeps idle copies on a stack, so the copy released last is handed out first. Get reuses one or
 * builds a new one, and Release pushes it back after its pool item has run OnRelease. A copy can
 * die while it sits here, so both ends test for a destroyed object.
 */
#include "framework/objpools/SinglePool.h"

#include "engine/log/Log.h"
#include "framework/objpools/IObjPoolItem.h"
#include "framework/objpools/ObjectPoolItem.h"
#include "framework/objpools/PoolTemplate.h"

namespace KavoFramWork {

Engine::SceneObject* SinglePool::Get(const Engine::Object* templateObject) {
    if (templateObject == nullptr) {
        return nullptr;
    }
    if (!m_pool.empty()) {
        // Only the top entry is tried. If it has died it is dropped and a new copy is made, while
        // the entries below wait for later calls.
        Engine::Ref<Engine::SceneObject> idle = m_pool.back();
        m_pool.pop_back();
        if (idle && !idle->IsDestroying()) {
            if (auto* item = idle->GetComponent<IObjPoolItem>()) {
                item->OnGet();
            }
            return idle.Get();
        }
    }
    Engine::SceneObject* copy = PoolTemplate::Instantiate(templateObject);
    if (copy == nullptr) {
        Engine::Log::Error("Pop Ctrl Instantiate Error");
        return nullptr;
    }
    IObjPoolItem* item = copy->GetComponent<IObjPoolItem>();
    // A template that brings its own pool item keeps it; the default is added only when there is
    // none.
    if (item == nullptr) {
        item = copy->AddComponent<ObjectPoolItem>();
    }
    item->OnGet();
    item->SetParentInstanceID(templateObject->GetInstanceID());
    return item->GetSceneObject();
}

bool SinglePool::Release(Engine::SceneObject* object) {
    if (object == nullptr) {
        return false;
    }
    auto* item = object->GetComponent<IObjPoolItem>();
    if (item == nullptr) {
        return false;
    }
    item->OnRelease();
    Engine::Ref<Engine::SceneObject> pooled = item->GetSceneObject();
    // Checked after OnRelease because that hook may destroy the object, which must then stay out
    // of the stack.
    if (!pooled || pooled->IsDestroying()) {
        return false;
    }
    m_pool.push_back(pooled);
    return true;
}

void SinglePool::Clear() {
    for (const Engine::Ref<Engine::SceneObject>& idle : m_pool) {
        if (idle) {
            Engine::Object::Destroy(idle.Get());
        }
    }
    m_pool.clear();
}

}  // namespace KavoFramWork
