# How everything is compiled and linked.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys a temporary inside co_await twice. "
                        "Build with clang: ./play, or cmake --preset release.")
endif()

option(WENLA_SANITIZE "Build under the address and undefined-behaviour sanitizers" OFF)
set(WENLA_GAME_OPTIMISATION "" CACHE STRING "For game code and tests, when it differs from the engine's: -O0")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)

if(EMSCRIPTEN)
    # Its standard library has coroutines only as an experiment, which its compiler frowns on.
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fwasm-exceptions)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    string(REGEX MATCH "^[0-9]+" clang_version ${CMAKE_CXX_COMPILER_VERSION})
    find_program(WENLA_LLD NAMES ld.lld-${clang_version} ld.lld)
    if(WENLA_LLD)
        add_link_options(--ld-path=${WENLA_LLD})
    endif()
    # Object files then name no checkout, and one from the cache is as good as our own.
    add_compile_options(-fdebug-compilation-dir=.)
endif()

if(WENLA_SANITIZE)
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
endif()

# Set up so that all checkouts and work trees on a computer share their compiled files. For that, no
# command line may hold an absolute path other than as a file or include folder: no -DFOLDER="...".
find_program(WENLA_CCACHE ccache)
if(WENLA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${WENLA_CCACHE})
endif()

if(EMSCRIPTEN)
    # Each compile starts Python. A version manager's stand-in for it would take longer than the compile.
    list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env PATH=/usr/bin:/bin)
endif()
