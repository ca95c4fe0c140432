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
    MathAndColourTest.cpp
    CameraCtrlTest.cpp
  LIBRARIES framework_core)
