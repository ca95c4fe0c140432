include(${PROJECT_SOURCE_DIR}/tests/support/net.cmake)

pelko_add_tests(framework_download_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AssetbundleDataParserTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AESCenterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AssetbundleCacheTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DecodeCodecTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HttpClientWrapperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetCDNPlannerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileLoaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetLoaderBundleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetLoaderOverloadsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetLoaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetLoadRequestTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetRequestCoolManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WebRequestManagerTest.cpp
  LIBRARIES framework_loading test_support_net
  LABEL integration)
