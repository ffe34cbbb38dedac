# The game for browsers: build-web/site is a folder of static files to serve.

set(WENLA_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "The build that has baked the content")
set(site ${CMAKE_BINARY_DIR}/site)

wenla_sources(web_sources src/hosts/web)
add_library(wenla_web OBJECT src/hosts/web/main.cpp ${web_sources})
target_link_libraries(wenla_web PUBLIC wenla_hosts openal idbfs.js)
target_link_options(wenla_web PUBLIC --bind -sENVIRONMENT=web -sMODULARIZE -sEXPORT_NAME=createWenla -sINVOKE_RUN=0
                    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sEXPORTED_RUNTIME_METHODS=FS,callMain)

# wenla_web_program(NAME FOLDER SOURCE...): makes FOLDER/wenla.js and wenla.wasm.
function(wenla_web_program name folder)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE wenla_web)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME wenla RUNTIME_OUTPUT_DIRECTORY ${folder}
        # Debian's emscripten finds its script optimiser there.
        CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
endfunction()

wenla_web_program(wenla ${site})

# The same with a handle on its device layer, for tests.
wenla_web_program(wenla-probe ${CMAKE_BINARY_DIR}/probe tests/browser/device_probe.cpp)
target_link_options(wenla-probe PRIVATE -O1)

# The whole game with a way to find its objects by name, so that a test can play it by touch as scripts do.
wenla_web_program(wenla-game-probe ${CMAKE_BINARY_DIR}/game-probe tests/browser/game_probe.cpp
                  src/hosts/drive/target.cpp src/hosts/drive/reports.cpp)
target_link_options(wenla-game-probe PRIVATE -O1)

add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${site}/content
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${WENLA_NATIVE_BUILD}/content ${site}/content
    COMMAND ${CMAKE_COMMAND} -E copy_directory src/hosts/web/page ${site}
    COMMAND ${CMAKE_COMMAND} -DPAGE=src/hosts/web/page/index.html -DICON=content/common/app_icon.svg
            -DPROGRAM=${site}/wenla.wasm -DOUTPUT=${site}/index.html -P ${CMAKE_CURRENT_LIST_DIR}/site_page.cmake
    COMMAND ${CMAKE_COMMAND} -E copy content/common/app_icon.svg ${site}/icon.svg
    COMMAND node tools/site.mjs compress ${site}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Gathering the site")
add_dependencies(site wenla)

# Each script is a test: tests/browser/page.test.js is browser.page.
file(GLOB scripts CONFIGURE_DEPENDS tests/browser/*.test.js)
foreach(script ${scripts})
    cmake_path(GET script STEM name)
    add_test(NAME browser.${name} COMMAND node ${script})
    set_tests_properties(browser.${name} PROPERTIES TIMEOUT 1200
                         ENVIRONMENT "WENLA_WEB_BUILD=${CMAKE_BINARY_DIR};WENLA_FIXTURES=${WENLA_NATIVE_BUILD}/fixtures")
endforeach()
