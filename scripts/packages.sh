# Sourced by the other scripts: the Debian packages that Korvane needs, and how to get the missing ones.
GAME_PACKAGES=(g++ cmake ninja-build ccache mold pkgconf libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev
    libegl-mesa0 libgl1-mesa-dri libfreetype-dev libopenal-dev libglm-dev nlohmann-json3-dev libfmt-dev libsqlite3-dev
    libsodium-dev libcli11-dev fonts-roboto-unhinted)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb python3-xlib sqlite3 clang libclang-rt-14-dev)

require_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Korvane needs your system's equivalents of these Debian packages: $*"
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
