# The content replies: reading a large gallery page.
pelko_add_bench(data_content_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ContentReplyBench.cpp LIBRARIES data_content)
