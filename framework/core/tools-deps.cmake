# Libraries of the tools group: built-in resources, tweens, layers and the UI.
target_link_libraries(framework_core PUBLIC engine_assets engine_tween engine_physics engine_render engine_ui)
