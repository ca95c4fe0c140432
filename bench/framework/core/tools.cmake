pelko_add_bench(framework_tools_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ToolsBench.cpp
  LIBRARIES framework_core_tools engine_ui)
