# Libraries of the texture group: raw images of the UI.
target_link_libraries(framework_loading PUBLIC engine_ui)
