# Kernel, events and pools; the bus test reads payloads with StaticTool::Translate (tools).
pelko_add_tests(framework_core_kernel_tests
  SOURCES
    ActionTest.cpp
    SingletonTest.cpp
    RoutineControllerTest.cpp
    MainLoopTest.cpp
    EventBusTest.cpp
    HubTest.cpp
    TimeEventManagerTest.cpp
    GameSystemTest.cpp
    ContainersTest.cpp
  LIBRARIES framework_core_kernel framework_core_events framework_core_pools framework_core_tools)
