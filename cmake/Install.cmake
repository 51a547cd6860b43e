# make install: the game, its resources, a desktop entry and its icon (drawn by the
# content builder). The game finds share/gridlo/resources beside its bin folder.
include(GNUInstallDirs)
set(GRIDLO_ICON ${CMAKE_BINARY_DIR}/gridlo.png)
add_custom_command(OUTPUT ${GRIDLO_ICON}
  COMMAND gridlo-content icon ${GRIDLO_ICON} 256
  DEPENDS gridlo-content
  COMMENT "Drawing the desktop icon"
  VERBATIM)
add_custom_target(gridlo_icon ALL DEPENDS ${GRIDLO_ICON})
install(TARGETS gridlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${GRIDLO_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/gridlo/resources)
install(FILES ${PROJECT_SOURCE_DIR}/launcher/gridlo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GRIDLO_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
