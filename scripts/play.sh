#!/usr/bin/env bash
# Builds the game and starts it; any options go to the game (try --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

require_packages "${GAME_PACKAGES[@]}"
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release -DKORVANE_TESTS=OFF
    cmake --build --preset release --target korvane
)
exec "$root/build/release/bin/korvane" "$@"
