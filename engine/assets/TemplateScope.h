#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Where the node paths of one template document resolve: its root in the tree being built, or,
// when a copy rebuilds only part of an instance, that instance's root outside the copy.
struct TemplateScope {
    SceneObject* root = nullptr;
    Ref<SceneObject> outside;
};

}  // namespace Engine
