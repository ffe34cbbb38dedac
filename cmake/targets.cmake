# Shorthands for declaring targets.

# wenla_sources(VARIABLE FOLDER...): every source file below the folders, but for the programs' main.cpp.
function(wenla_sources variable)
    list(TRANSFORM ARGN REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(wenla_library name)
    wenla_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
endfunction()

# The standard headers that nearly every file includes, compiled once. They are most of a small file's
# compile time. CMake's own precompiled headers record the checkout's path, which would cost every ccache
# hit between checkouts; made from the root folder and with none of our files, these bytes are the same
# in all.
set(precompiled_headers array compare coroutine cstdint exception functional map memory optional set span
    stdexcept string string_view typeinfo unordered_map utility variant vector)

# wenla_precompile(NAME FLAG...): makes NAME.pch for targets of game code.
function(wenla_precompile name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    list(TRANSFORM precompiled_headers PREPEND "--include=" OUTPUT_VARIABLE includes)
    set(file ${CMAKE_BINARY_DIR}/${name}.pch)
    add_custom_command(
        OUTPUT ${file}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} ${WENLA_GAME_OPTIMISATION} ${sanitizer_flags}
                -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${includes} ${ARGN}
                -MD -MT ${file} -MF ${file}.d -x c++-header ${precompiled_root} -o - > ${file}
        DEPENDS ${CMAKE_CXX_COMPILER}
        DEPFILE ${file}.d
        WORKING_DIRECTORY /
        COMMENT "Precompiling the ${name} headers")
    add_custom_target(${name}_headers DEPENDS ${file})
endfunction()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT EMSCRIPTEN)
    # The headers are compiled from the first of them, which lies at the same place for every checkout.
    # The compiler names that file among the dependencies of each object that uses them, and ccache
    # will not cache an object that depends on a device such as /dev/null.
    list(GET precompiled_headers 0 first_header)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -x c++ -E -M -MT - -include ${first_header} /dev/null
                    OUTPUT_VARIABLE dependencies COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "[^ \\\n]*/${first_header}[ \\\n]" precompiled_root "${dependencies}")
    string(STRIP "${precompiled_root}" precompiled_root)
    cmake_path(NORMAL_PATH precompiled_root)
    wenla_precompile(standard)
    wenla_precompile(testing -DGTEST_HAS_PTHREAD=1 --include=gmock/gmock.h)
endif()

# wenla_is_game_code(TARGET [testing]): for the many files that change often, and should compile fast.
function(wenla_is_game_code target)
    set(headers standard)
    if(ARGN)
        set(headers ${ARGN})
    endif()
    target_compile_options(${target} PRIVATE ${WENLA_GAME_OPTIMISATION})
    if(TARGET ${headers}_headers)
        add_dependencies(${target} ${headers}_headers)
        target_compile_options(${target} PRIVATE "SHELL:-include-pch ${headers}.pch")
        get_target_property(sources ${target} SOURCES)
        set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${headers}.pch)
    endif()
endfunction()

add_custom_target(layers COMMAND tools/check_layers.sh WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  COMMENT "Checking that includes point one way")
