include(${PROJECT_SOURCE_DIR}/tests/support/net.cmake)

pelko_add_tests(framework_textures_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataCacheManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextureHelperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextureLeakTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextureLoadTest.cpp
  LIBRARIES framework_loading test_support_net
  LABEL integration)
