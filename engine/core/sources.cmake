list(APPEND ENGINE_SOURCES
  core/Asset.cpp
  core/Behaviour.cpp
  core/Component.cpp
  core/Object.cpp
  core/Runtime.cpp
  core/SceneObject.cpp
  core/Transform.cpp
  log/Log.cpp
  routine/Routine.cpp
  routine/RoutineScheduler.cpp
  routine/YieldInstruction.cpp
  scene/Scene.cpp
  scene/SceneManager.cpp
  time/Time.cpp
)
