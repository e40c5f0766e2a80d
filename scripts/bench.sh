#!/usr/bin/env bash
# Builds the release programs and measures them: the micro-benchmarks, then whole-game frames drawn by the scripted
# player. Any options go to the micro-benchmarks (try --benchmark_filter=REGEX).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$root"
[ -f build/release/build.ninja ] || cmake --preset release -DKORVANE_TESTS=ON
cmake --build --preset release --target korvane-bench korvane-drive

echo "== micro-benchmarks"
build/release/bin/korvane-bench "$@"

# The title as it settles, then ten seconds of drawn frames at the default picture size.
echo "== whole game"
printf 'wait 3\nbench 10\n' | build/release/bin/korvane-drive -
