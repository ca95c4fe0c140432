#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class BoxCollider;

// The run's enabled colliders, in the order they were enabled. After every Update it finds the
// pairs that overlap in the plane while one of the two is a trigger, and tells the handlers of
// both objects when a pair starts or stops overlapping.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, made on first use.
    static PhysicsWorld& Get();

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    const std::vector<BoxCollider*>& GetColliders() const { return m_Colliders; }

private:
    using Pair = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    void StepTriggers();
    static void Notify(BoxCollider& self, BoxCollider& other, bool enter);

    std::vector<BoxCollider*> m_Colliders;
    std::vector<Pair> m_Touching;
    Runtime::HookId m_Hook = 0;
};

}  // namespace Engine
