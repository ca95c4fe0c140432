/*
 * Moves one object at a time with one finger. Update reads the touches of the frame: Pick stores
 * the object, the finger and the offset between them, Follow applies that offset as the finger
 * moves, and the end of the touch clears the object and finger.
 */
#include "tools/engine_demo/SpriteDrag.h"

#include <algorithm>

#include "engine/core/FindObjects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace EngineDemo {

using namespace Engine;

void SpriteDrag::Update() {
    const Camera* camera = Camera::GetMain();
    if (camera == nullptr) {
        return;
    }
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Began && !m_Held) {
            // While something is held, a second finger fails both tests and is ignored.
            Pick(*camera, touch);
        } else if (m_Held && touch.fingerId == m_Finger) {
            // Also runs for the last touch, so the object is dropped where the finger left.
            Follow(*camera, touch);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                m_Held = nullptr;
                m_Finger = -1;
            }
        }
    }
}

void SpriteDrag::Pick(const Camera& camera, const Touch& touch) {
    Ray ray = camera.ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
    int count = Physics::RaycastNonAlloc(ray, m_Hits);
    BoxCollider* collider = count > 0 ? m_Hits[0].collider.Get() : nullptr;
    if (collider == nullptr) {
        return;
    }
    m_Held = collider->GetSceneObject();
    m_Finger = touch.fingerId;
    BringToFront(*m_Held);
    // Needs m_Held set, as the plane is taken from it. Keeping the offset stops the object jumping
    // to the finger: held at x 3 and touched at 2.5, it goes to 4.5 when the finger reaches 4.
    m_Offset = m_Held->GetTransform()->GetPosition() - TouchOnObjectPlane(camera, touch);
}

void SpriteDrag::BringToFront(SceneObject& object) {
    auto* held = object.GetComponent<SpriteRenderer>();
    if (held == nullptr) {
        return;
    }
    // Orders 0 for the held sprite and 1 and 2 for the others give 3; a sprite already above all
    // others keeps its order.
    int top = held->GetSortingOrder();
    for (const SpriteRenderer* other : FindObjectsOfType<SpriteRenderer>()) {
        if (other != held) {
            top = std::max(top, other->GetSortingOrder() + 1);
        }
    }
    held->SetSortingOrder(top);
}

void SpriteDrag::Follow(const Camera& camera, const Touch& touch) {
    m_Held->GetTransform()->SetPosition(TouchOnObjectPlane(camera, touch) + m_Offset);
}

Vector3 SpriteDrag::TouchOnObjectPlane(const Camera& camera, const Touch& touch) const {
    // The camera looks along +z unturned: the held object's plane lies this far in front of it.
    float depth = m_Held->GetTransform()->GetPosition().z - camera.GetTransform()->GetPosition().z;
    return camera.ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
}

}  // namespace EngineDemo
