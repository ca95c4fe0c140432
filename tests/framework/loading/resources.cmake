pelko_add_tests(framework_resources_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ResourceManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetBundleLoaderTest.cpp
  LIBRARIES framework_loading engine_render)
target_compile_definitions(framework_resources_tests PRIVATE
  PELKO_LOADING_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
