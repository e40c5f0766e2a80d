#!/usr/bin/env bash
# run_play.sh DRIVE SCRIPT: plays a script in a fresh data folder. A script with a line "// after: other.play" is a later
# launch of the game: the other script is played first, in the same folder.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() {
    local earlier
    earlier=$(sed -n 's|^// after: *||p' "$1")
    [ -z "$earlier" ] || play "$(dirname "$1")/$earlier"
    "$drive" --data-dir "$data" "$1"
}
play "$2"
