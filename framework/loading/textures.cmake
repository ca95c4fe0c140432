# Picture textures: the memory cache, the loaders behind every raw image and the texture
# operations drawn by the renderer.
list(APPEND FRAMEWORK_LOADING_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CacheExtension.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataCacheManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SafeFileName.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableMD5.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureLoadAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureLoadAgentManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureLoadManager.cpp
)

# The purge of the textures held by image loaders.
list(APPEND FRAMEWORK_LOADING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataCacheHelper.cpp)
