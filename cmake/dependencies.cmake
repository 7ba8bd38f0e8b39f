find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(PkgConfig REQUIRED)

# `corvela_libraries`: the portable libraries. The vcpkg toolchain brings the Mac bundle's static builds, whose
# packages name what each of them needs in turn; everywhere else they are the system's, found through pkg-config.
add_library(corvela_libraries INTERFACE)
if(VCPKG_TOOLCHAIN)
  find_package(CURL CONFIG REQUIRED)
  find_package(OpenSSL 3 REQUIRED)
  find_package(LibArchive REQUIRED)
  find_package(re2 CONFIG REQUIRED)
  find_package(unofficial-brotli CONFIG REQUIRED)
  target_link_libraries(corvela_libraries INTERFACE CURL::libcurl OpenSSL::SSL OpenSSL::Crypto LibArchive::LibArchive
                                                    re2::re2 unofficial::brotli::brotlidec)
else()
  pkg_check_modules(portable REQUIRED IMPORTED_TARGET libcurl>=7.85 libssl>=3 libcrypto>=3 libarchive re2 libbrotlidec)
  target_link_libraries(corvela_libraries INTERFACE PkgConfig::portable)
endif()
