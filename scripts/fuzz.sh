#!/usr/bin/env bash
# Builds the readers' fuzzers with clang (the fuzz preset) and runs each over its corpus, then lets it mutate for
# SECONDS (5 by default): scripts/fuzz.sh 600 is the long form. A failing input is printed as base64; add it to the
# fuzzer's corpus once mended, where the ordinary build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
seconds=${1:-5}

require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset fuzz -DKORVANE_FUZZ_SECONDS="$seconds"
cmake --build --preset fuzz
ctest --preset fuzz --parallel 2 --timeout $((seconds + 120))
