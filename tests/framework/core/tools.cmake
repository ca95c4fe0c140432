pelko_add_tests(framework_tools_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StaticToolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameUtilTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugLogTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CanvasToolsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UIExtensionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StaticToolCipherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BezierLineDemoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MathAndColourTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CameraCtrlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClockTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriangulateToolsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TriggerListenerTest.cpp
  LIBRARIES framework_core_tools engine_ui engine_input engine_physics)
