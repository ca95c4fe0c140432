#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

PhysicsWorld& PhysicsWorld::Get() {
    return Runtime::Current().GetService<PhysicsWorld>();
}

void PhysicsWorld::Add(BoxCollider* collider) {
    if (std::find(m_Colliders.begin(), m_Colliders.end(), collider) == m_Colliders.end()) {
        m_Colliders.push_back(collider);
    }
}

void PhysicsWorld::Remove(BoxCollider* collider) {
    std::erase(m_Colliders, collider);
}

}  // namespace Engine
