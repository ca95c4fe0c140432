#pragma once

#include <vector>

namespace Engine {

class BoxCollider;

// The run's enabled colliders, in the order they were enabled.
class PhysicsWorld {
public:
    // The world of the running engine, made on first use.
    static PhysicsWorld& Get();

    void Add(BoxCollider* collider);
    void Remove(BoxCollider* collider);
    const std::vector<BoxCollider*>& GetColliders() const { return m_Colliders; }

private:
    std::vector<BoxCollider*> m_Colliders;
};

}  // namespace Engine
