# The libraries that both hosts use, as headers only.

add_library(header_libraries INTERFACE)

if(EMSCRIPTEN)
    # emscripten must not see the rest of /usr/include, so these get a folder of their own.
    set(folder ${CMAKE_BINARY_DIR}/header_libraries)
    file(MAKE_DIRECTORY ${folder})
    foreach(name fmt nlohmann stb xxhash.h)
        file(CREATE_LINK /usr/include/${name} ${folder}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(header_libraries SYSTEM INTERFACE ${folder})
endif()
