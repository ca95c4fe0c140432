#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Camera;
class Graphic;

// One graphic under a screen point: its object, the camera it was cast through (null for an
// overlay), and where it sits in the draw order (higher is nearer the viewer).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> camera;
    Vector2 screenPosition;
    Vector3 worldPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Engine
