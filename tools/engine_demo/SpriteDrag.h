#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace EngineDemo {

// Drags scene objects with box colliders: a touch that begins over one picks it (ray cast from
// the main camera through the touch) and brings it above the other sprites, the same finger moves
// it, lifting drops it.
class SpriteDrag final : public Engine::Behaviour {
public:
    // The object being dragged, or null.
    Engine::SceneObject* GetHeld() const { return m_Held.Get(); }

protected:
    void Update() override;

private:
    void Pick(const Engine::Camera& camera, const Engine::Touch& touch);
    void Follow(const Engine::Camera& camera, const Engine::Touch& touch);
    static void BringToFront(Engine::SceneObject& object);
    Engine::Vector3 TouchOnObjectPlane(const Engine::Camera& camera, const Engine::Touch& touch) const;

    std::array<Engine::RaycastHit, 4> m_Hits;
    Engine::Ref<Engine::SceneObject> m_Held;
    Engine::Vector3 m_Offset;
    int m_Finger = -1;
};

}  // namespace EngineDemo
