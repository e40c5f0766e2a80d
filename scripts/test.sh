#!/usr/bin/env bash
# Builds everything and runs all tests. The optional argument is a preset: release (the default), dev or sanitize.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
preset=${1:-release}

require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset "$preset" -DKORVANE_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
