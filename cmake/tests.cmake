# Each folder of tests/ that holds C++ is one test program: tests/story gives wenla-story-tests.

find_package(GTest REQUIRED)
include(GoogleTest)

wenla_library(wenla_test_support tests/support)
target_include_directories(wenla_test_support PUBLIC tests)
target_link_libraries(wenla_test_support PUBLIC wenla_drive wenla_bake header_libraries GTest::gmock)
wenla_is_game_code(wenla_test_support testing)
set_source_files_properties(tests/support/engine_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS WENLA_FONT_FILE="${WENLA_FONT_FILE}")

file(GLOB test_folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/*)
list(REMOVE_ITEM test_folders browser fixtures play support)
foreach(folder ${test_folders})
    wenla_sources(sources tests/${folder})
    if(sources)
        add_executable(wenla-${folder}-tests ${sources})
        target_link_libraries(wenla-${folder}-tests PRIVATE wenla_test_support GTest::gmock_main)
        wenla_is_game_code(wenla-${folder}-tests testing)
        gtest_discover_tests(wenla-${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST
                             DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
    endif()
endforeach()

# Each script is a test: tests/play/salons/spa.play is play.salons.spa.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/play)
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.play)
# Those in parts/ are only included by others.
list(FILTER scripts EXCLUDE REGEX "^play/parts/")
foreach(script ${scripts})
    string(REGEX REPLACE "\\.play$" "" name ${script})
    string(REPLACE "/" "." name ${name})
    add_test(NAME ${name} COMMAND wenla-drive ${CMAKE_SOURCE_DIR}/tests/${script}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/play)
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
endforeach()

# The story crashed at random frames, and a save's keys spoilt in turn; STORY_CRASHES=200 and
# STORED_KEYS=all make them longer.
foreach(name random stored_keys)
    add_test(NAME play.kills.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/play/kills/${name}.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(play.kills.${name} PROPERTIES TIMEOUT 1200)
endforeach()

foreach(name desktop_window drive_program installed_game layers)
    add_test(NAME hosts.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/hosts/${name}.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(hosts.${name} PROPERTIES TIMEOUT 300)
endforeach()
