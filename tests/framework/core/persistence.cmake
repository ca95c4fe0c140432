# Crypto and persistence; the JSON and parse test also covers StaticTools_parse and
# StaticTools_input (tools).
pelko_add_tests(framework_persistence_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScramblerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SecurityValueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HashAndCompressionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CipherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonAndParseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileUtilTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveCommitterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveFileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameVersionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataSaverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileWriterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileToolsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SnapshotTest.cpp
  LIBRARIES framework_core_persistence framework_core_tools engine_render)
