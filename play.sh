#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Quorvex and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
# A player's build leaves the tests and benchmarks out. A folder test.sh set up keeps
# them, built already: turned off and on, ninja would forget them and build them again.
if [ -f build/CMakeCache.txt ]; then
    build build
else
    build build -DBUILD_TESTING=OFF -DQUORVEX_BUILD_BENCHMARKS=OFF
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quorvex needs a graphical display: start it from a desktop session." >&2
    exit 1
fi
exec build/src/app/quorvex "$@"
