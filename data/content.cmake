# The content-server protocol, the reply parser and records, the finished-load listener, the
# server group configuration, the paging loaders (net/) and the content proxies (content/), in
# the library "data_content" on top of the player data's "data".
add_library(data_content STATIC
  ${CMAKE_CURRENT_LIST_DIR}/content/BuiltInBannerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/ConfigDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/ContentCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/ContentProxies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetBackupPictureDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetBannerConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetBannerDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetDailyDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetFeatureDataInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetFeatureDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetPictureDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetPictureLoadManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content/NetPictureSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/ContentServerState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetConfigDataJsonParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetConfigDataLoadHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetContentLink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetListener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/NetParameterCtrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/ServerConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/ServerConfigHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net/TextParts.cpp
)
target_include_directories(data_content PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(data_content PUBLIC data framework_core framework_loading)
