#!/usr/bin/env bash
# run_fuzzer.sh FUZZER CORPUS SECONDS: a libFuzzer program runs every input of the corpus, then mutates for SECONDS;
# new inputs and any crashing one land in a scratch folder, never in the committed corpus. A replaying build (no
# engine) runs the corpus once.
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3
help=$("$fuzzer" -help=1 2>&1 || true)
if [[ $help != *max_total_time* ]]; then
    exec "$fuzzer" "$corpus"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/found"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/found" "$corpus" || status=$?
for artifact in "$scratch"/crash-* "$scratch"/timeout-* "$scratch"/oom-* "$scratch"/leak-*; do
    [ -e "$artifact" ] || continue
    echo "Failing input $(basename "$artifact"), as base64:"
    base64 -w0 "$artifact"
    echo
done
exit "$status"
