include(${PROJECT_SOURCE_DIR}/tests/support/net.cmake)
find_package(CURL REQUIRED)

pelko_add_bench(framework_download_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/DownloadBench.cpp
                LIBRARIES framework_loading test_support_net CURL::libcurl)
