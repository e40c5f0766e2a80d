#!/usr/bin/env bash
# run_play.sh DRIVE SCRIPT [OPTION...]: plays a script in a fresh data folder, every launch with the options given (such
# as --size 1080x2340). A script with a line "// after: other.play" is a later launch of the game: the other script is
# played first, in the same folder.
set -euo pipefail
drive=$1
script=$2
shift 2
options=("$@")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() {
    local earlier
    earlier=$(sed -n 's|^// after: *||p' "$1")
    [ -z "$earlier" ] || play "$(dirname "$1")/$earlier"
    "$drive" --data-dir "$data" ${options[@]+"${options[@]}"} "$1"
}
play "$script"
