#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Game::ObjPool::Core {

// A pool of copies of one template: idle ones wait deactivated under an idle transform, handed
// out ones are tracked until they come back. It grows by a step when it runs dry, up to an
// optional cap on idle plus in-use objects.
class ObjectPool {
public:
    // Negative counts are taken as 0 (no growth, no cap).
    ObjectPool(const Engine::Object* templateObject, int increaseCount, Engine::Transform* idleParent,
               int maxCount);

    // Idle plus in-use objects.
    std::size_t Count() const { return m_IdleStack.size() + m_UsingList.size(); }
    // Makes n idle copies, fewer when the cap is near.
    void Alloc(int n);
    // An idle object, activated; null when none is left and the pool cannot grow.
    Engine::SceneObject* Pop();
    // Takes back an object this pool handed out; false for any other.
    bool Push(Engine::SceneObject* object);
    // Takes back every object in use, last first, calling the callback with each before.
    void PushAll(const std::function<void(Engine::SceneObject*)>& callback = nullptr);
    // Destroys every idle and in-use object at once, and the idle transform's object with the flag.
    void Clear(bool destroyIdleParent);

private:
    Engine::Ref<const Engine::Object> m_Template;
    int m_IncreaseCount;
    int m_MaxCount;
    Engine::Ref<Engine::Transform> m_IdleParent;
    std::vector<Engine::Ref<Engine::SceneObject>> m_IdleStack;
    std::vector<Engine::Ref<Engine::SceneObject>> m_UsingList;
};

}  // namespace Game::ObjPool::Core
