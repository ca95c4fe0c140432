# The host calls the registrar of every engine module before the first scene loads, and links
# those modules. Included after the modules' folders were added.
pelko_write_registrars(${CMAKE_CURRENT_BINARY_DIR}/host/EngineModuleRegistrars.cpp
  Engine::Detail::CallModuleRegistrars registrarLibraries)
target_link_libraries(engine_host PUBLIC ${registrarLibraries})
target_sources(engine_host PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/host/EngineModuleRegistrars.cpp)
