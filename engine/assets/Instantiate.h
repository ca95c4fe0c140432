#pragma once

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// A new object tree from a template, under the parent; null (logged) on failure.
SceneObject* Instantiate(const Template* original, SceneObject* parent = nullptr);
// A deep copy of a scene object (see ObjectCloner for what is copied); null (logged) on failure.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);

}  // namespace Engine
