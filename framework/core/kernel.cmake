# Kernel: singletons, routine host, main-thread queue, events and hubs, timers, engine settings,
# containers, pools and small math and colour helpers.
list(APPEND FRAMEWORK_CORE_SOURCES
  BaseTaskManager.cpp
  BezierLine.cpp
  BezierLineDemo.cpp
  CCameraCtrl_Orth.cpp
  CEventManager.cpp
  ColorTools.cpp
  Delegate.cpp
  EventHandlerCtrl.cpp
  GameSystem.cpp
  GenericTask.cpp
  IocCtrl.cpp
  MainLoop.cpp
  MathUtil.cpp
  RoutineController.cpp
  RoutineInfo.cpp
  StaticTool.cpp
  Subscription.cpp
  Task.cpp
  TaskExtension.cpp
  TaskHelper.cpp
  TimeEventManager.cpp
  TypeName.cpp
)
