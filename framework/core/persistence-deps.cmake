# Libraries of the persistence group: libcrypto (AES, MD5, PBKDF2, Base64), zlib and minizip.
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
target_link_libraries(framework_core PUBLIC OpenSSL::Crypto ZLIB::ZLIB PkgConfig::MINIZIP)
# Images, the packaged-assets folder and the keyboard and pointer tests.
target_link_libraries(framework_core PUBLIC engine_render engine_assets engine_input)
