# The content layer: reading a large gallery reply, and a gallery refresh of ten pages from the
# local content server.
pelko_add_bench(data_content_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ContentReplyBench.cpp ${CMAKE_CURRENT_LIST_DIR}/GalleryRefreshBench.cpp
  LIBRARIES data_content bench_support_content)
