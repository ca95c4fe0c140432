#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// Every component of the class in the loaded scenes, in scene and hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : Runtime::Current().GetSceneManager().GetLoadedScenes()) {
        for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
            std::vector<T*> inRoot = scene->GetRoot(i)->GetComponentsInChildren<T>(includeInactive);
            std::erase_if(inRoot, [](T* component) { return component->GetSceneObject()->IsDestroying(); });
            found.insert(found.end(), inRoot.begin(), inRoot.end());
        }
    }
    return found;
}

// The first component of the class in the loaded scenes, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
