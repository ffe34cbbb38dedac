# `cmake --install`: the game, its content, and its place in the desktop's menus.
# The game finds its content from where it lies, so the installed folder may be moved.

include(GNUInstallDirs)

set(installed_content ${CMAKE_INSTALL_DATADIR}/wenla/content)
file(RELATIVE_PATH content_from_programs ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/wenla/content)
set_source_files_properties(src/hosts/native/folders.cpp PROPERTIES
                            COMPILE_DEFINITIONS WENLA_INSTALLED_CONTENT="${content_from_programs}")

# A player has no use for the debugging information, which is most of the program.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS wenla RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${installed_content})

# The menu entry names the program by its whole path, which is known only once `--prefix` has been given.
set(entry ${CMAKE_BINARY_DIR}/packaging/wenla.desktop)
install(CODE "
    set(programs ${CMAKE_INSTALL_BINDIR})
    cmake_path(ABSOLUTE_PATH programs BASE_DIRECTORY \${CMAKE_INSTALL_PREFIX})
    set(WENLA_INSTALLED_PROGRAM \${programs}/wenla)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/wenla.desktop.in ${entry} @ONLY)")
install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES content/common/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME wenla.svg)

# Only for the test of the installed game, which plays it from where it was installed.
install(TARGETS wenla-drive RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT drive EXCLUDE_FROM_ALL)
