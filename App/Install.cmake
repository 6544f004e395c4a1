# The game looks for share/stallwood/Assets above its own folder, so an installed tree can be moved as a whole.
install(TARGETS stallwood DESTINATION bin)
install(DIRECTORY Assets DESTINATION share/stallwood)
install(FILES CREDITS.txt Assets/Fonts/OFL.txt DESTINATION share/doc/stallwood)
install(FILES Assets/Icons/Ui/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME stallwood.png)

# The desktop entry holds the program's full path, which `--prefix` may change after the build.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/stallwood.desktop.in]] [[${CMAKE_BINARY_DIR}/stallwood.desktop]] @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/stallwood.desktop DESTINATION share/applications)
