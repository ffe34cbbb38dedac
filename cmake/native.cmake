# The programs that run on this computer: the game, the drive host and the baker.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(OUTPUT REQUIRED IMPORTED_TARGET glesv2 openal)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET egl sqlite3 libcurl libzip)

target_link_libraries(wenla_hosts PUBLIC PkgConfig::OUTPUT Threads::Threads)

wenla_library(wenla_native src/hosts/native)
target_link_libraries(wenla_native PUBLIC wenla_hosts PkgConfig::SYSTEM)

include(cmake/baker.cmake)
