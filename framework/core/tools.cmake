# Static tools and utilities: texts, dates, conversions, extensions, the debug log and the
# exception collector.
list(APPEND FRAMEWORK_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BaseExtensions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BitField.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CanvasMetrics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Debuger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExceptionAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExceptionHunter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExceptionLogParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LocalizationAgent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TypeAttributeRegistry.cpp
)
