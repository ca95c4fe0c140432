# The download engine, URLs, the picture-data container, encrypted replies, the request
# cool-down, the file loader, the CDN planner, the plain HTTP helpers, the asset-bundle cache
# and the codecs.
list(APPEND FRAMEWORK_LOADING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AESCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetbundleCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetbundleCacheManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetbundleDataParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataDecodeAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Decode_Bytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StaticToolBytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Decode_Bytes_AB.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Decode_Str_AES.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Decode_Str_Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileLoadRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpClientWrapper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MethodInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetCDNPlanner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoaderProcessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoadFakeDelayWait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetLoadRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetRequestCoolManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetUrl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NetUrlDefine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureLoadRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebRequestManager.cpp
)
