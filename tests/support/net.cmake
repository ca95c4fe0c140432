# The local HTTP(S) test server and its test CA, for every test or benchmark that talks HTTP.
include_guard(GLOBAL)
if(NOT TARGET test_support_net)
  find_package(OpenSSL REQUIRED)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  add_library(test_support_net STATIC
    ${PROJECT_SOURCE_DIR}/tests/support/LocalServer.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/TestCertificates.cpp
  )
  target_include_directories(test_support_net PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(test_support_net PUBLIC PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto
                        nlohmann_json::nlohmann_json Threads::Threads)
endif()
