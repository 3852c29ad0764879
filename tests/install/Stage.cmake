# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD=DIR -DSTAGE=DIR -P Stage.cmake: installs the build under STAGE as a
# package would install it under /, starting from an empty folder.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    COMMAND_ERROR_IS_FATAL ANY)
