# The content-server protocol, the reply parser and records, the finished-load listener, the
# server group configuration, the paging loaders (net/) and the content proxies (content/).
add_library(data_content STATIC
  ${CMAKE_CURRENT_LIST_DIR}/net/NetConfigDataJsonParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetLoadResponseType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetParameterCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/ServerConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/ServerConfigHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/TextParts.cpp
)
target_include_directories(data_content PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(data_content PUBLIC framework_core framework_loading)
