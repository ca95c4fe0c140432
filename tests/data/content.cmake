# The content-server protocol, the reply records and the content proxies.
pelko_add_tests(data_net_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/net/ReplyParserTest.cpp
  LIBRARIES data_content)
