#include "framework/objpools/ObjectPool.h"

#include <algorithm>

#include "framework/objpools/PoolTemplate.h"

namespace Game::ObjPool::Core {

ObjectPool::ObjectPool(const Engine::Object* templateObject, int increaseCount, Engine::Transform* idleParent,
                       int maxCount)
    : m_Template(templateObject),
      m_IncreaseCount(std::max(increaseCount, 0)),
      m_MaxCount(std::max(maxCount, 0)),
      m_IdleParent(idleParent) {}

void ObjectPool::Alloc(int n) {
    if (m_MaxCount > 0) {
        auto count = static_cast<int>(Count());
        if (count >= m_MaxCount) {
            return;
        }
        n = std::min(n, m_MaxCount - count);
    }
    Engine::SceneObject* idleParent = m_IdleParent ? m_IdleParent->GetSceneObject() : nullptr;
    for (int i = 0; i < n; ++i) {
        if (Engine::SceneObject* copy = KavoFramWork::PoolTemplate::Instantiate(m_Template.Get())) {
            copy->SetParent(idleParent, false);
            copy->SetActive(false);
            m_IdleStack.emplace_back(copy);
        }
    }
}

Engine::SceneObject* ObjectPool::Pop() {
    if (m_IdleStack.empty() && m_IncreaseCount > 0) {
        Alloc(m_IncreaseCount);
    }
    if (m_IdleStack.empty()) {
        return nullptr;
    }
    Engine::Ref<Engine::SceneObject> object = m_IdleStack.back();
    m_IdleStack.pop_back();
    m_UsingList.push_back(object);
    if (object) {
        object->SetActive(true);
    }
    return object.Get();
}

bool ObjectPool::Push(Engine::SceneObject* object) {
    auto found =
        std::find_if(m_UsingList.begin(), m_UsingList.end(),
                     [object](const Engine::Ref<Engine::SceneObject>& each) { return each.Get() == object; });
    if (object == nullptr || found == m_UsingList.end()) {
        return false;
    }
    object->SetActive(false);
    object->SetParent(m_IdleParent ? m_IdleParent->GetSceneObject() : nullptr, false);
    m_IdleStack.emplace_back(object);
    m_UsingList.erase(found);
    return true;
}

void ObjectPool::PushAll(const std::function<void(Engine::SceneObject*)>& callback) {
    for (std::size_t i = m_UsingList.size(); i-- > 0;) {
        Engine::SceneObject* object = m_UsingList[i].Get();
        if (callback) {
            callback(object);
        }
        Push(object);
    }
}

void ObjectPool::Clear(bool destroyIdleParent) {
    for (auto* list : {&m_IdleStack, &m_UsingList}) {
        for (const Engine::Ref<Engine::SceneObject>& object : *list) {
            if (object) {
                Engine::Object::DestroyImmediate(object.Get());
            }
        }
        list->clear();
    }
    if (destroyIdleParent && m_IdleParent) {
        Engine::Object::DestroyImmediate(m_IdleParent->GetSceneObject());
    }
}

}  // namespace Game::ObjPool::Core
