#!/usr/bin/env bash
# run_monkeys.sh DRIVE SEEDS SECONDS: for each seed, a monkey plays SECONDS of game time from a new player and from a
# rich one, while the link is cut, slowed, loses a reply and comes back, the window loses its focus and the clock
# jumps a day. No run may fail or log an error; afterwards no balance is negative, and the game started again
# reaches Home (a new player who has not finished the tutorial reaches the tutorial). Run it with the sanitizers'
# build to catch memory faults and leaks too.
set -euo pipefail
drive=$(realpath "$1")
seeds=$2
seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} LP_NUM_THREADS=${LP_NUM_THREADS:-2}

play() {  # play FOLDER SCRIPT [SEED]
    "$drive" --data-dir "$1" ${3:+--seed "$3"} "$2" >"$work/last.log" 2>&1
}

rich=$work/rich
mkdir "$rich"
play "$rich" "$here/../play/store_and_rewards.play" || { tail -30 "$work/last.log"; exit 1; }

# The monkey's session: six bouts, between which the world around the game changes.
bout=$(awk -v s="$seconds" 'BEGIN { printf "%.2f", s / 6 }')
cat >"$work/monkey.play" <<PLAY
// A restless player while the link and the clock misbehave.
// An upgrade bought or hurried while the link is down fails, and its popup logs so, as it must.
allow-error "Purchase Failure"
allow-error "Accelerate Failure"
monkey $bout
network off
monkey $bout
network slow 2
monkey $bout
network on
focus off
wait 2
focus on
monkey $bout
clock +86400
monkey $bout
network lose
monkey $bout
network on
PLAY

negative_balance() {
    [ -f "$1/Cloud.db" ] || return 1
    [ "$(sqlite3 -readonly "$1/Cloud.db" "SELECT count(*) FROM profiles, json_each(json_extract(state, '$.sections.currency'))
        WHERE json_extract(json_each.value, '$.balance') < 0")" != 0 ]
}

failures=0 played=0
for ((seed = 1; seed <= seeds; ++seed)); do
    for start in new rich; do
        data=$work/$start-$seed
        mkdir "$data"
        [ $start = new ] || cp -a "$rich/." "$data/"
        fault=
        if ! play "$data" "$work/monkey.play" "$seed"; then
            fault="the monkey's run failed: $(grep -a -m3 -E 'FAILED|error|ERROR|Sanitizer' "$work/last.log" | tr '\n' ' ')"
        elif negative_balance "$data"; then
            fault="a balance went below zero"
        elif ! play "$data" "$here/restart.play" && ! play "$data" "$here/tutorial.play"; then
            fault="the game started again reached neither Home nor the tutorial: $(head -3 "$work/last.log" | tr '\n' ' ')"
        fi
        played=$(awk -v p="$played" -v s="$seconds" 'BEGIN { print p + s + 2 }')
        if [ -n "$fault" ]; then
            echo "FAILED seed $seed from a $start player: $fault"
            failures=$((failures + 1))
        fi
        rm -rf "$data"
    done
done
echo "$((seeds * 2)) monkey runs, $(awk -v p="$played" 'BEGIN { printf "%.1f", p / 3600 }') hours of game time, $failures failed"
((failures == 0))
