#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {

// The originals and copies of one clone, so that a cloner can point a reference into the
// copied tree: a reference to something outside the tree keeps pointing at the original.
class CloneContext {
public:
    // The copy of the object when it is in the cloned tree, else the object itself.
    SceneObject* Map(SceneObject* original) const;
    // The copy of the component when it is in the cloned tree, else the component itself.
    template <class T>
    T* Map(T* original) const {
        auto found = m_Components.find(original);
        return found != m_Components.end() ? static_cast<T*>(found->second) : original;
    }

    void Add(const SceneObject* original, SceneObject* copy) { m_Objects[original] = copy; }
    void Add(const Component* original, Component* copy) { m_Components[original] = copy; }

private:
    std::unordered_map<const SceneObject*, SceneObject*> m_Objects;
    std::unordered_map<const Component*, Component*> m_Components;
};

}  // namespace Engine
