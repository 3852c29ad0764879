#!/usr/bin/env bash
# Installs what is missing, builds Quorvex and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quorvex needs a graphical display: start it from a desktop session." >&2
    exit 1
fi
exec build/src/app/quorvex "$@"
