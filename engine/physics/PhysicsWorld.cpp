#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"

namespace Engine {

namespace {

bool OverlapInPlane(const Bounds& a, const Bounds& b) {
    return a.GetMin().x <= b.GetMax().x && b.GetMin().x <= a.GetMax().x && a.GetMin().y <= b.GetMax().y &&
           b.GetMin().y <= a.GetMax().y;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    m_Hook = Runtime::Current().AddFrameHook(FramePhase::AfterUpdate, [this] { StepTriggers(); });
}

PhysicsWorld::~PhysicsWorld() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->RemoveFrameHook(m_Hook);
    }
}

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

void PhysicsWorld::StepTriggers() {
    std::vector<Pair> touching;
    for (BoxCollider* trigger : m_Colliders) {
        if (!trigger->GetIsTrigger()) {
            continue;
        }
        Bounds triggerBounds = trigger->GetWorldBounds();
        for (BoxCollider* other : m_Colliders) {
            // A pair of triggers is found from both sides: keep it once.
            if (other == trigger || (other->GetIsTrigger() && other < trigger)) {
                continue;
            }
            if (OverlapInPlane(triggerBounds, other->GetWorldBounds())) {
                touching.emplace_back(trigger, other);
            }
        }
    }
    std::vector<Pair> before = std::move(m_Touching);
    m_Touching = touching;
    auto contains = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
    };
    for (const Pair& pair : before) {
        if (pair.first && pair.second && !contains(touching, pair)) {
            Notify(*pair.first, *pair.second, false);
            if (pair.first && pair.second) {
                Notify(*pair.second, *pair.first, false);
            }
        }
    }
    for (const Pair& pair : touching) {
        if (pair.first && pair.second && !contains(before, pair)) {
            Notify(*pair.first, *pair.second, true);
            if (pair.first && pair.second) {
                Notify(*pair.second, *pair.first, true);
            }
        }
    }
}

void PhysicsWorld::Notify(BoxCollider& self, BoxCollider& other, bool enter) {
    std::vector<Component*> components;
    self.GetSceneObject()->GetComponents(components);
    Ref<BoxCollider> otherRef(&other);
    for (Component* component : components) {
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        if (handler == nullptr || !otherRef) {
            continue;
        }
        Guard("trigger handler",
              [&] { enter ? handler->OnTriggerEnter2D(*otherRef) : handler->OnTriggerExit2D(*otherRef); });
    }
}

}  // namespace Engine
