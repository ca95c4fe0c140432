# The download engine, URLs, the picture-data container, encrypted replies, the request
# cool-down and the file loader.
list(APPEND FRAMEWORK_LOADING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AESCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetbundleDataParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLoadRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MethodInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoaderProcessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoadRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetRequestCoolManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetUrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetUrlDefine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureLoadRequest.cpp
)
