pelko_add_bench(framework_persistence_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PersistenceBench.cpp
  LIBRARIES framework_core_persistence)
