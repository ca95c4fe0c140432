# Libraries of the tools group: built-in resources, tweens and layers.
target_link_libraries(framework_core PUBLIC engine_assets engine_tween engine_physics)
