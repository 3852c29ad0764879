# Shared set-up of play.sh and test.sh: installs the Debian packages that are
# missing and builds the project. Meant to be sourced from the repository root.

# Everything the build, the game and the tests need from Debian 12.
QUORVEX_PACKAGES=(
    cmake g++ make
    qt6-base-dev libgl-dev
    fonts-dejavu-core
)

install_missing_packages() {
    local missing=()
    for package in "${QUORVEX_PACKAGES[@]}"; do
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

# build DIR [CMAKE OPTIONS...]: configures DIR once, then builds what changed.
build() {
    local dir=$1
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_WERROR=ON "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
