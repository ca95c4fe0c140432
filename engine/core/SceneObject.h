#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/LiveCounter.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class Scene;
class Transform;

// An object of the scene tree: a name, an active switch, a layer, a transform, components and
// children. It owns its components and children; its scene owns it while it is a root.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Creates an active object under the parent, or as a root of the active scene.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    // The same with a transform of a subclass (the UI uses its rect transform).
    template <class TTransform>
    static SceneObject* CreateWith(std::string name, SceneObject* parent = nullptr);
    // The first active object with this name, or with this slash path from a root.
    static SceneObject* Find(std::string_view nameOrPath);
    // How many scene objects exist now.
    static int LiveCount() { return LiveCounter<SceneObject>::Count(); }

    bool GetActiveSelf() const { return m_ActiveSelf; }
    bool GetActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Activation runs the Awake / OnEnable / OnDisable hooks of the subtree inside this call.
    void SetActive(bool active);

    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    bool GetHideInHierarchy() const { return m_HideInHierarchy; }
    void SetHideInHierarchy(bool hide) { m_HideInHierarchy = hide; }

    Transform* GetTransform() const { return m_Transform; }
    Scene* GetScene() const;

    SceneObject* GetParent() const { return m_Parent; }
    std::size_t GetChildCount() const { return m_Children.size(); }
    SceneObject* GetChild(std::size_t index) const;
    // Moves the object under a new parent (null: a root of its scene).
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The child with this name, or the descendant at this slash path; null if none.
    SceneObject* FindChild(std::string_view nameOrPath) const;
    bool IsChildOf(const SceneObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Pre-order over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t GetComponentCount() const { return m_Components.size(); }
    Component* GetComponentAt(std::size_t index) const { return m_Components[index].get(); }

    // Visits this object and its descendants in pre-order; return false to skip a subtree.
    void Walk(const std::function<bool(SceneObject&)>& visit);

protected:
    void DestroyNow() override;
    void OnDestroyRequested() override;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Runtime;
    explicit SceneObject(std::string name);
    static SceneObject* Adopt(std::unique_ptr<SceneObject> object, std::unique_ptr<Transform> transform,
                              SceneObject* parent);

    Component* AddComponentInternal(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    std::vector<std::unique_ptr<SceneObject>>& OwnerList();
    // Takes this object out of its parent's or scene's list; null when it is no longer there.
    std::unique_ptr<SceneObject> DetachFromOwner();
    void MoveToScene(Scene& scene);
    bool ComputeActiveInHierarchy() const;
    // Runs the hooks of the subtree whose active-in-hierarchy state turned to the value.
    void PropagateActivation(bool active);
    // This object and the descendants that share its active-in-hierarchy state.
    void CollectActivationSubtree(std::vector<Ref<SceneObject>>& out, bool whole);

    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    SceneObject* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    Transform* m_Transform = nullptr;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_HideInHierarchy = false;
    bool m_TearingDown = false;
    LiveCounter<SceneObject> m_Live;
};

template <class TTransform>
SceneObject* SceneObject::CreateWith(std::string name, SceneObject* parent) {
    return Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))),
                 std::make_unique<TTransform>(), parent);
}

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* match = ComponentCast::To<T>(component.get());
            match != nullptr && !component->IsDestroying()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? found : AddComponent<T>();
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : m_Components) {
        if (auto* match = ComponentCast::To<T>(component.get());
            match != nullptr && !component->IsDestroying()) {
            out.push_back(match);
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : m_Children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    const_cast<SceneObject*>(this)->Walk([&](SceneObject& object) {
        if (!includeInactive && !object.m_ActiveInHierarchy) {
            return false;
        }
        object.GetComponents(result);
        return true;
    });
    return result;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->m_Parent) {
        if (includeInactive || object->m_ActiveInHierarchy) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return m_Awoken && IsEnabledSelf() && !IsDestroying() && m_SceneObject != nullptr &&
           m_SceneObject->m_ActiveInHierarchy && !m_SceneObject->IsDestroying();
}

template <class T>
T* Component::GetComponent() const {
    return m_SceneObject != nullptr ? m_SceneObject->GetComponent<T>() : nullptr;
}

}  // namespace Engine
