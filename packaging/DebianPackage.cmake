# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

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

# What Debian wants beside every package's files, in /usr/share/doc/quorvex. First the
# copyright file in Debian's machine-readable form: who holds what under which licence, then
# each licence, the one Debian keeps no copy of in full, indented as the form wants with "."
# for an empty line.
set(cc_by_sa ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cc_by_sa})
file(READ ${cc_by_sa} QUORVEX_CC_BY_SA_TEXT)
string(STRIP "${QUORVEX_CC_BY_SA_TEXT}" QUORVEX_CC_BY_SA_TEXT)
string(REGEX REPLACE "[ \t]+\n" "\n" QUORVEX_CC_BY_SA_TEXT "${QUORVEX_CC_BY_SA_TEXT}")
foreach(pass 1 2) # a match ends where the next could begin: two passes fill every run
    string(REPLACE "\n\n" "\n.\n" QUORVEX_CC_BY_SA_TEXT "${QUORVEX_CC_BY_SA_TEXT}")
endforeach()
string(REPLACE "\n" "\n " QUORVEX_CC_BY_SA_TEXT " ${QUORVEX_CC_BY_SA_TEXT}")
configure_file(copyright.in copyright @ONLY)

# Then the changelog. A version without a Debian revision makes the package native, whose
# changelog is changelog.gz; like the manual page it ships without a time stamp.
execute_process(COMMAND date --utc --rfc-email --date ${QUORVEX_RELEASE_DATE}
    OUTPUT_VARIABLE QUORVEX_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz
    COMMAND gzip -9 --no-name --force --keep changelog
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(quorvex_package_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvex)

include(CPack)
