find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(portable REQUIRED IMPORTED_TARGET libcurl>=7.85 libssl>=3 libcrypto>=3 libarchive re2 libbrotlidec)
