# `cpack -G DEB` in the build folder makes quorvex_VERSION_ARCH.deb for Debian 12.
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "The Quorvex developers")
set(CPACK_PACKAGE_CONTACT "The Quorvex developers <quorvex@quorvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space strategy game")
set(CPACK_PACKAGE_DESCRIPTION
    "Command the starship ORVANTE in a galaxy of 8 x 8 quadrants and destroy every
GRESSIK battle cruiser before 30 stardates have passed. Everything the ship
reports appears on character-cell screens in the ship's own dot-matrix font.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps. What it loads by name at run
# time it cannot see: the window system's platform plugin and the multimedia backends
# ship inside libqt6gui6 and libqt6multimedia6, which the libraries already bring, and the
# design font DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Without it a Wayland desktop runs the game through its X server.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
