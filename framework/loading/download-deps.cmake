# Libraries of the download group: web requests, audio clips from downloaded bytes, OpenSSL.
find_package(OpenSSL REQUIRED)
target_link_libraries(framework_loading PUBLIC engine_net engine_audio OpenSSL::Crypto)
