find_package(fmt REQUIRED)
target_link_libraries(framework_core PUBLIC fmt::fmt engine_render)
