# Where `cmake --install` puts the game: the program in bin/; packaging/ adds the desktop entry,
# the software-centre page and the icons under share/.
include(GNUInstallDirs)

install(TARGETS virola RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian's place for the licence of a package's files.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
