# What ./check --bench measures the game against: a window that only shows one picture, and a probe, loaded
# ahead of SDL, that notes when a program shows its first.

pkg_check_modules(BARE_GL REQUIRED IMPORTED_TARGET glesv2)
add_executable(wenla-bare-window tools/bench/bare_window.cpp)
target_link_libraries(wenla-bare-window PRIVATE PkgConfig::WINDOW PkgConfig::BARE_GL)

add_library(wenla-swap-probe MODULE tools/bench/swap_probe.cpp)
target_link_libraries(wenla-swap-probe PRIVATE PkgConfig::WINDOW ${CMAKE_DL_LIBS})
set_target_properties(wenla-swap-probe PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
