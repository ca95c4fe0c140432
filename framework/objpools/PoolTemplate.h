#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace KavoFramWork {

// A template of pooled objects: a scene object kept as a model (held by a component) or a
// template asset of the built-in resources.
class PoolTemplate {
public:
    // A new copy of the template under the parent (a root of the active scene for null); null
    // (logged by the engine) when it cannot be made or the object is neither kind.
    static Engine::SceneObject* Instantiate(const Engine::Object* original,
                                            Engine::SceneObject* parent = nullptr);
    // The name its copies carry before their "(Clone)".
    static std::string NameOf(const Engine::Object& original);
};

}  // namespace KavoFramWork
