# The content baker: a library for the tests, and the program wenla-bake, and the targets that run it.

pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml libpng libjpeg yaml-cpp)
find_file(WENLA_FONT_FILE Comfortaa-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/comfortaa comfortaa TTF REQUIRED)

# Cached results are keyed by the code that made them, so nobody has to remember to clear the cache.
file(GLOB_RECURSE baker_code CONFIGURE_DEPENDS src/bake/*.h src/bake/*.cpp)
set(fingerprints ${CMAKE_BINARY_DIR}/baker/code_fingerprints.inc)
add_custom_command(
    OUTPUT ${fingerprints}
    COMMAND ${CMAKE_COMMAND} -DBAKER=${CMAKE_SOURCE_DIR}/src/bake -DOUTPUT=${fingerprints}
            -P ${CMAKE_CURRENT_LIST_DIR}/bake_fingerprints.cmake
    DEPENDS ${baker_code} src/engine/content/value_codec.cpp ${CMAKE_CURRENT_LIST_DIR}/bake_fingerprints.cmake
    COMMENT "Fingerprinting the bake steps")

wenla_library(wenla_bake src/bake)
target_sources(wenla_bake PRIVATE ${fingerprints})
target_include_directories(wenla_bake PRIVATE ${CMAKE_BINARY_DIR}/baker)
set_source_files_properties(src/bake/baker.cpp PROPERTIES COMPILE_DEFINITIONS WENLA_FONT_FILE="${WENLA_FONT_FILE}")
target_link_libraries(wenla_bake PUBLIC wenla_game PRIVATE header_libraries PkgConfig::BAKING fmt Threads::Threads)

add_executable(wenla-bake src/bake/main.cpp)
target_link_libraries(wenla-bake PRIVATE wenla_bake header_libraries)

# These always run: the baker knows best what has changed, and is quick when nothing has.
add_custom_target(content ALL
    COMMAND wenla-bake content ${CMAKE_BINARY_DIR}/content
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Baking the content" USES_TERMINAL)

add_custom_target(fixtures ALL)
file(GLOB fixture_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/fixtures tests/fixtures/*)
foreach(name ${fixture_folders})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/fixtures/${name})
        add_custom_target(fixture_${name}
            COMMAND wenla-bake tests/fixtures/${name} ${CMAKE_BINARY_DIR}/fixtures/${name}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Baking the fixture ${name}")
        add_dependencies(fixtures fixture_${name})
    endif()
endforeach()
