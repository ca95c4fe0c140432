# The content-server protocol, the reply records and the content proxies: unit tests, and tests
# against the local content server.
include(${PROJECT_SOURCE_DIR}/tests/support/net.cmake)

pelko_add_tests(data_net_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/net/ReplyParserTest.cpp
  LIBRARIES data_content)

pelko_add_tests(data_content_tests
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/tools/content/ContentFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ContentDataFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/NetHelperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/ServerConfigTest.cpp
  LIBRARIES data_content content_server_lib content_maker_lib test_support_net
  LABEL integration)

pelko_add_tests(data_content_proxy_tests
  SOURCES
    ${PROJECT_SOURCE_DIR}/tests/tools/content/ContentFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ContentDataFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/support/ContentProxyFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/BannerAndBackupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/ContentCachesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/DailyProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/GalleryProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/NetListenerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/PagingLoaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/content/ThemeProxyTest.cpp
  LIBRARIES data_content content_server_lib content_maker_lib test_support_net
  LABEL integration)
