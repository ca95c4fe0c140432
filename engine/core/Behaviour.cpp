/*
 * Adds an enabled switch, routines and runtime registration to components. SetEnabled turns a
 * change of the flag into the enable or disable hook of the base class, while routines run in the
 * runtime's scheduler with this component as their host.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // Before waking or on an inactive object only the flag changes; RunEnable reads it later
    // through IsEnabledSelf.
    if (!HasAwoken() || GetSceneObject() == nullptr || !GetSceneObject()->GetActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    SceneObject* object = GetSceneObject();
    if (object == nullptr || !object->GetActiveInHierarchy() || IsDestroying() || object->IsDestroying()) {
        Log::Warning("Behaviour: a routine cannot start on the inactive object '" + GetName() + "'");
        return {};
    }
    return Runtime::Current().GetRoutines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    // Without a current runtime there is no scheduler to ask, so the call does nothing.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->GetRoutines().Stop(handle);
    }
}

void Behaviour::StopAllRoutines() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->GetRoutines().StopAll(this);
    }
}

void Behaviour::DestroyNow() {
    // Must come before the base call, which may free this component.
    StopAllRoutines();
    Component::DestroyNow();
}

void Behaviour::OnAttachedToRuntime() {
    Runtime::Current().RegisterBehaviour(this);
}

void Behaviour::OnDetachedFromRuntime() {
    StopAllRoutines();
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        runtime->UnregisterBehaviour(this);
    }
}

}  // namespace Engine
