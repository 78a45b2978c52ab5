# The Debian package of the game: `cpack -G DEB` in a build tree makes virola_<version>_<arch>.deb
# from what `cmake --install` installs, laid out under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME virola)
set(CPACK_PACKAGE_VENDOR "Virola developers")
set(CPACK_PACKAGE_CONTACT "Virola developers <virola@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keno-style lottery game")
# Lines of a Debian description stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Mark 2 to 10 numbers on a board of 80 and stake on them; the game draws
20 numbers and pays by its prize table. Each ticket is a day: pass 100 000
and you have won, fall to zero and the game is over. Play money only.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Virola developers <virola@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://virola.github.io/virola/")
# Written out rather than found by dpkg-shlibdeps, so a build machine without dpkg-dev makes the
# same package. The floors of the C and C++ run-times and libjpeg are what dpkg-shlibdeps derives
# from the symbols the game links, Qt's is the release the build asks for; the font is the one
# the windows are drawn in, and nothing links it. tests/packaging checks that
# every library the program needs belongs to a package named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 5.2), libjpeg62-turbo (>= 1.3.1), libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.4.0), libqt6widgets6 (>= 6.4.0), fonts-liberation2")

include(CPack)
