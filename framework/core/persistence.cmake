# Files, ciphers, preferences, the save pipeline and the game clock.
list(APPEND FRAMEWORK_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AesCbc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AesEncryption.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BaseSaveData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompressionHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CRC32.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EvolutionDataProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GamePrefs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeySettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MD5Helper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MultipleInt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ParseHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StaticTools_parse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringEncrypt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateIEnumerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrellTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XORHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipHelper.cpp
)
