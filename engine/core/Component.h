#pragma once

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;

// A part attached to a scene object. The object owns it.
class Component : public Object {
public:
    SceneObject* GetSceneObject() const { return m_SceneObject; }
    Transform* GetTransform() const;
    // A component carries the name of its object.
    const std::string& GetName() const override;
    void SetName(std::string name) override;

    template <class T>
    T* GetComponent() const;

    bool HasAwoken() const { return m_Awoken; }
    // Enabled and on an object active in the hierarchy, not being destroyed.
    inline bool IsActiveAndEnabled() const;
    virtual bool IsEnabledSelf() const { return true; }

protected:
    Component() = default;

    // Called once, when the object is first active (inside AddComponent for an active object).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Called when the component or its object is destroyed, if it had woken.
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Behaviour;
    void Attach(SceneObject* owner) { m_SceneObject = owner; }
    // Lifecycle driven by the scene object; each runs a hook at most once per state change.
    void RunAwakeAndEnable();
    void RunEnable();
    void RunDisable();
    void RunDestroyHooks();
    virtual void OnAttachedToRuntime() {}
    virtual void OnDetachedFromRuntime() {}

    SceneObject* m_SceneObject = nullptr;
    bool m_Awoken = false;
    bool m_DestroyHooksRan = false;
    bool m_EnableRaised = false;
};

}  // namespace Engine

// Component::GetComponent is defined with the scene object.
#include "engine/core/SceneObject.h"
