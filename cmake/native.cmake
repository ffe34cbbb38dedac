# The programs that run on this computer: the game, the drive host and the baker.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(OUTPUT REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET egl sqlite3 libcurl libzip)
pkg_check_modules(PICTURES REQUIRED IMPORTED_TARGET libjpeg zlib)

target_link_libraries(wenla_engine PRIVATE PkgConfig::PICTURES)
target_link_libraries(wenla_hosts PUBLIC PkgConfig::OUTPUT Threads::Threads)

wenla_library(wenla_native src/hosts/native)
target_link_libraries(wenla_native PUBLIC wenla_hosts PkgConfig::SYSTEM)

include(cmake/baker.cmake)

wenla_library(wenla_drive src/hosts/drive)
target_link_libraries(wenla_drive PUBLIC wenla_native)
add_executable(wenla-drive src/hosts/drive/main.cpp)
target_link_libraries(wenla-drive PRIVATE wenla_drive)

pkg_check_modules(WINDOW REQUIRED IMPORTED_TARGET sdl2)
wenla_sources(desktop_sources src/hosts/desktop)
add_executable(wenla src/hosts/desktop/main.cpp ${desktop_sources})
target_link_libraries(wenla PRIVATE wenla_native PkgConfig::WINDOW)
include(cmake/bench.cmake)

include(cmake/install.cmake)
