#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Engine {

// A component with an enabled switch, per-frame hooks and routines.
class Behaviour : public Component {
public:
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return m_Enabled; }

    // Starts a routine hosted by this component; its first step runs inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    // Before the first frame in which the component is active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    void DestroyNow() override;

private:
    friend class Runtime;
    friend class RoutineScheduler;
    void OnAttachedToRuntime() override;
    void OnDetachedFromRuntime() override;

    bool m_Enabled = true;
    bool m_Started = false;
    std::size_t m_RegistryIndex = 0;
    int m_RoutineCount = 0;
};

}  // namespace Engine
