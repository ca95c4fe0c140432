include(${PROJECT_SOURCE_DIR}/tests/support/net.cmake)

pelko_add_bench(framework_textures_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextureBench.cpp
                LIBRARIES framework_loading test_support_net)
