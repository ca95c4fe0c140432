#pragma once

namespace Engine {

// Where engine systems hook into a frame. The frame runs, in order: clock, platform events,
// a pending scene load (LoadScene and LoadSceneAsync both take effect here, so a scene never
// goes away under the hook, routine or handler that asked), BeforeUpdate hooks, Start, Update,
// routines, AfterUpdate hooks, LateUpdate, AfterLateUpdate hooks (tweens), Render hooks,
// routines waiting for the end of the frame, EndOfFrame hooks, then the deferred destroys.
enum class FramePhase { BeforeUpdate, AfterUpdate, AfterLateUpdate, Render, EndOfFrame };

}  // namespace Engine
