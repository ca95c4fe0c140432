#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/kernel/TypeName.h"
#include "framework/objpools/PoolTemplate.h"

namespace Game::ObjPool {

// The pool of Core::ObjectPool for templates whose root carries a component T (an IPoolObject):
// it hands out and takes back the components, calls their spawn hooks, and resets a returned
// object's local position, rotation and scale.
template <class T>
class ObjectPool {
public:
    // Negative counts are taken as 0 (no growth, no cap).
    ObjectPool(const Engine::Object* templateObject, int increaseCount, Engine::Transform* idleParent,
               int maxCount)
        : m_Template(templateObject),
          m_IncreaseCount(std::max(increaseCount, 0)),
          m_MaxCount(std::max(maxCount, 0)),
          m_IdleParent(idleParent) {}

    std::size_t Count() const { return m_IdleStack.size() + m_UsingList.size(); }
    // Makes n idle copies, fewer when the cap is near; a copy without T is destroyed (logged)
    // and ends the filling.
    void Alloc(int n);
    // An idle component, spawned and activated; null when none is left and the pool cannot grow.
    T* Pop();
    // Takes back a component this pool handed out; false for any other.
    bool Push(T* item);
    // Takes back every component in use, last first, calling the callback with each before.
    void PushAll(const std::function<void(T*)>& callback = nullptr);
    // Destroys the objects of every idle and in-use component at once, and the idle transform's
    // object with the flag.
    void Clear(bool destroyIdleParent);

private:
    // A component and the life of its object.
    struct Slot {
        T* item = nullptr;
        Engine::Ref<Engine::SceneObject> object;
    };

    Engine::SceneObject* IdleObject() const {
        return m_IdleParent ? m_IdleParent->GetSceneObject() : nullptr;
    }

    Engine::Ref<const Engine::Object> m_Template;
    int m_IncreaseCount;
    int m_MaxCount;
    Engine::Ref<Engine::Transform> m_IdleParent;
    std::vector<Slot> m_IdleStack;
    std::vector<Slot> m_UsingList;
    Engine::Vector3 m_TemplateScale{1.0f, 1.0f, 1.0f};
};

template <class T>
void ObjectPool<T>::Alloc(int n) {
    if (m_MaxCount > 0) {
        auto count = static_cast<int>(Count());
        if (count >= m_MaxCount) {
            return;
        }
        n = std::min(n, m_MaxCount - count);
    }
    for (int i = 0; i < n; ++i) {
        Engine::SceneObject* copy = KavoFramWork::PoolTemplate::Instantiate(m_Template.Get());
        if (copy == nullptr) {
            continue;
        }
        m_TemplateScale = copy->GetTransform()->GetLocalScale();  // a fresh copy has the template's
        copy->SetParent(IdleObject(), false);
        copy->SetActive(false);
        T* item = copy->GetComponent<T>();
        if (item == nullptr) {
            std::string type = KavoFramWork::TypeName::Short<T>();
            Engine::Log::Error("ObjectPool<" + type + "> : Alloc() : T is null! T = " + type);
            Engine::Object::DestroyImmediate(copy);
            return;
        }
        m_IdleStack.push_back(Slot{item, copy});
    }
}

template <class T>
T* ObjectPool<T>::Pop() {
    if (m_IdleStack.empty() && m_IncreaseCount > 0) {
        Alloc(m_IncreaseCount);
    }
    if (m_IdleStack.empty()) {
        return nullptr;
    }
    Slot slot = m_IdleStack.back();
    m_IdleStack.pop_back();
    m_UsingList.push_back(slot);
    if (!slot.object) {
        return nullptr;
    }
    slot.item->OnSpawn();
    slot.item->AttachedSceneObject()->SetActive(true);
    return slot.item;
}

template <class T>
bool ObjectPool<T>::Push(T* item) {
    auto found = std::find_if(m_UsingList.begin(), m_UsingList.end(),
                              [item](const Slot& slot) { return slot.item == item && slot.object; });
    if (item == nullptr || found == m_UsingList.end()) {
        return false;
    }
    Slot slot = *found;
    item->OnUnspawn();
    slot.object->SetActive(false);
    slot.object->SetParent(IdleObject(), false);
    Engine::Transform* transform = slot.object->GetTransform();
    transform->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});
    transform->SetLocalRotation(Engine::Quaternion::Identity());
    transform->SetLocalScale(m_TemplateScale);
    m_IdleStack.push_back(slot);
    m_UsingList.erase(found);
    return true;
}

template <class T>
void ObjectPool<T>::PushAll(const std::function<void(T*)>& callback) {
    for (std::size_t i = m_UsingList.size(); i-- > 0;) {
        T* item = m_UsingList[i].item;
        if (callback) {
            callback(item);
        }
        Push(item);
    }
}

template <class T>
void ObjectPool<T>::Clear(bool destroyIdleParent) {
    for (auto* list : {&m_IdleStack, &m_UsingList}) {
        for (const Slot& slot : *list) {
            if (slot.object) {
                Engine::Object::DestroyImmediate(slot.item->AttachedSceneObject());
            }
        }
        list->clear();
    }
    if (destroyIdleParent && m_IdleParent) {
        Engine::Object::DestroyImmediate(m_IdleParent->GetSceneObject());
    }
}

}  // namespace Game::ObjPool
