# `cmake --install` lays out a prefix as the build tree is laid out: the program in bin/, the simulation in lib/ and
# the content in share/korvane, so the installed game finds them beside itself. The desktop gets a launcher and an icon.
# The scripted player is a separate component, for checking an installed game: --component drive.
install(TARGETS korvane RUNTIME DESTINATION bin COMPONENT game)
# The game opens lib/ by that name, whatever the system's library folder is called.
install(TARGETS Android_Korvane LIBRARY DESTINATION lib COMPONENT game)
install(DIRECTORY ${CONTENT_OUTPUT}/ DESTINATION share/korvane COMPONENT game)
install(FILES ${CONTENT_SOURCE}/desktop/korvane.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT game)
# The launcher names the program by its full path, so it starts from a prefix that is not on PATH. The prefix is read
# at install time, so `cmake --install --prefix` gets it right too.
install(CODE "
    set(KORVANE_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/korvane\")
    configure_file(\"${CONTENT_SOURCE}/desktop/korvane.desktop.in\" \"${PROJECT_BINARY_DIR}/korvane.desktop\" @ONLY)
" COMPONENT game)
install(FILES ${PROJECT_BINARY_DIR}/korvane.desktop DESTINATION share/applications COMPONENT game)

install(TARGETS korvane-drive RUNTIME DESTINATION bin COMPONENT drive EXCLUDE_FROM_ALL)
