# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared set-up of play.sh and test.sh: installs the Debian packages that are
# missing and builds the project. Meant to be sourced from the repository root.

# What the build and the game need from Debian 12, and the Debian package made from it.
QUORVEX_PACKAGES=(
    cmake g++ ninja-build
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-multimedia-dev libgl-dev qt6-wayland
    fonts-dejavu-core dpkg-dev
)
# What the tests need besides: displays of their own, the window managers of the desktops
# players run (GNOME's mutter, KDE Plasma's KWin with its Breeze frame, Openbox), the
# sound servers players have (PulseAudio, and PipeWire with its PulseAudio front and
# session manager), and the checks of the installed files. A player's machine is spared them.
QUORVEX_TEST_PACKAGES=(
    xvfb xauth xdotool x11-utils libxcb1-dev weston openbox mutter kwin-x11 kwin-wayland breeze
    pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon
    desktop-file-utils appstream man-db lintian reuse
)

# install_missing_packages [PACKAGE...]: the game's packages and the ones given, where missing.
install_missing_packages() {
    local missing=()
    for package in "${QUORVEX_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build DIR [-DNAME=VALUE...]: configures DIR with the options the first time, and sets
# them again when its cache holds another value for one (a folder play.sh made without
# the tests, that test.sh needs with them); then builds what changed. Ninja finds that
# nothing changed in a fraction of a second, where make runs every target's code
# generator again. The compiler's output goes to DIR/build.log and is shown only when
# the build fails.
build() {
    local dir=$1
    shift
    mkdir -p "$dir"
    echo "Building $dir ..."
    if ! configure "$dir" "$@" >"$dir/build.log" 2>&1 ||
        ! cmake --build "$dir" --parallel "$(nproc)" >>"$dir/build.log" 2>&1; then
        tail -n 60 "$dir/build.log" >&2
        echo "The build failed; the whole log is in $dir/build.log." >&2
        return 1
    fi
}

# configure DIR [-DNAME=VALUE...]: what build does before it builds.
configure() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WERROR=ON "$@"
        return
    fi
    local option setting
    for option in "$@"; do
        setting=${option#-D}
        grep -q "^${setting%%[:=]*}:[A-Z]*=${setting#*=}\$" "$dir/CMakeCache.txt" ||
            { cmake -S . -B "$dir" "$@"; return; }
    done
}
