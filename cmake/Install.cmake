# Where `cmake --install` puts the game: the program in bin/ (a distribution may name games/);
# packaging/ adds the manual page, the desktop entry, the software-centre page and the icons.
include(GNUInstallDirs)

install(TARGETS virola RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
