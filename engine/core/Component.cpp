/*
 * Runs the lifecycle hooks of a component and forwards its name and transform to the owning
 * object. Three flags record which hooks have run, so repeated or nested calls do not raise them
 * twice. Destruction runs the hooks first and then has the object remove the component.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Engine {

Transform* Component::GetTransform() const {
    return m_SceneObject != nullptr ? m_SceneObject->GetTransform() : nullptr;
}

const std::string& Component::GetName() const {
    return m_SceneObject != nullptr ? m_SceneObject->GetName() : Object::GetName();
}

void Component::SetName(std::string name) {
    if (m_SceneObject != nullptr) {
        m_SceneObject->SetName(std::move(name));
    }
}

void Component::RunAwakeAndEnable() {
    if (!m_Awoken) {
        // Set before the hook, so that a nested call from inside Awake does not run it again.
        m_Awoken = true;
        Guard("Awake", [&] { Awake(); });
    }
    // Checked after Awake, which may itself have destroyed the component or deactivated its
    // object.
    if (!IsDestroying() && m_SceneObject->GetActiveInHierarchy()) {
        RunEnable();
    }
}

void Component::RunEnable() {
    if (!m_EnableRaised && IsEnabledSelf()) {
        m_EnableRaised = true;
        Guard("OnEnable", [&] { OnEnable(); });
    }
}

void Component::RunDisable() {
    // OnDisable answers only an earlier OnEnable; a component that was never enabled gets neither.
    if (m_EnableRaised) {
        m_EnableRaised = false;
        Guard("OnDisable", [&] { OnDisable(); });
    }
}

void Component::RunDestroyHooks() {
    if (m_DestroyHooksRan) {
        return;  // its own destroy is under way, and a hook destroyed the object too
    }
    m_DestroyHooksRan = true;
    // OnDisable runs before OnDestroy, so a subclass can release in the first what its OnEnable
    // acquired.
    RunDisable();
    if (m_Awoken) {
        Guard("OnDestroy", [&] { OnDestroy(); });
    }
}

void Component::DestroyNow() {
    if (m_SceneObject == nullptr) {
        Object::DestroyNow();
        return;
    }
    if (m_SceneObject->GetTransform() == this) {
        Log::Error("Component: a transform is destroyed only with its object");
        return;
    }
    MarkDestroying();
    Ref<Component> self(this);  // a hook may destroy the object, and this component with it
    RunDestroyHooks();
    if (self) {
        m_SceneObject->RemoveComponent(this);  // frees this component
    }
}

}  // namespace Engine
