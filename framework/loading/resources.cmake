# Built-in resources: the path cache, shared asynchronous loads and the asset-bundle map.
list(APPEND FRAMEWORK_LOADING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AssetBundleManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetConfigTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AssetLoadInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultiAssetLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceDefine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceManager.cpp
)
