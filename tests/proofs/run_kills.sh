#!/usr/bin/env bash
# run_kills.sh DRIVE KILLS [SEED]: kills the game KILLS times at random moments of purchases.play (a store bundle, a
# crate bought and opened, a race's results rewarded), each time from the same new player, and starts it again.
# Every start must reach Home, and the service's ledger must show nothing charged twice and nothing acknowledged
# lost: each balance is what was earned, bought and spent; nothing is spent or bought beyond what one whole run
# spends and buys; the device's saved copy of the server state (written once a reply has been shown) is never
# ahead of the service; and a restart changes no balance.
set -euo pipefail
drive=$(realpath "$1")
kills=$2
RANDOM=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} LP_NUM_THREADS=${LP_NUM_THREADS:-2}

play() {  # play FOLDER SCRIPT
    "$drive" --data-dir "$1" "$2" >"$work/last.log" 2>&1 || {
        echo "FAILED: $(basename "$2") in $(basename "$1")"
        tail -20 "$work/last.log"
        return 1
    }
}

currencies="Gold Cash TravelToken ClassicToken StarParts"
# One line per currency: balance consumed purchased awarded, from the service or from the device's saved copy.
service_ledger() {
    local currency
    for currency in $currencies; do
        sqlite3 -readonly "$1/Cloud.db" "SELECT json_extract(state, '$.sections.currency.$currency.balance') || ' ' ||
            json_extract(state, '$.sections.currency.$currency.consumed') || ' ' ||
            json_extract(state, '$.sections.currency.$currency.purchased') || ' ' ||
            json_extract(state, '$.sections.currency.$currency.awarded') FROM profiles"
    done
}
saved_ledger() {
    local currency
    for currency in $currencies; do
        sqlite3 :memory: "SELECT json_extract(readfile('$1/Offline_v2.json'), '$.currency.$currency.balance') || ' ' ||
            json_extract(readfile('$1/Offline_v2.json'), '$.currency.$currency.consumed') || ' ' ||
            json_extract(readfile('$1/Offline_v2.json'), '$.currency.$currency.purchased') || ' ' ||
            json_extract(readfile('$1/Offline_v2.json'), '$.currency.$currency.awarded')"
    done
}

# What is wrong with the folder's ledger, if anything.
ledger_fault() {
    local data=$1 verdict
    verdict=$(sqlite3 -readonly "$data/Cloud.db" "PRAGMA integrity_check")
    [ "$verdict" = ok ] || { echo "the database is damaged: $verdict"; return; }
    [ "$(sqlite3 -readonly "$data/Cloud.db" "SELECT count(*) FROM profiles")" = 1 ] || { echo "a second profile"; return; }
    paste -d' ' <(service_ledger "$data") <(service_ledger "$full") <(saved_ledger "$data") |
        while read -r balance consumed purchased awarded _ most_consumed most_purchased _ _ saved_consumed \
            saved_purchased saved_awarded; do
            if ((balance != awarded + purchased - consumed || balance < 0)); then
                echo "a balance of $balance from $awarded earned, $purchased bought and $consumed spent"
            elif ((consumed > most_consumed || purchased > most_purchased)); then
                echo "$consumed spent and $purchased bought, where a whole run spends $most_consumed and buys $most_purchased"
            elif [ -n "$saved_consumed" ] && ((saved_consumed > consumed || saved_purchased > purchased ||
                saved_awarded > awarded)); then
                echo "the device was shown $saved_consumed spent, $saved_purchased bought and $saved_awarded earned, the service holds $consumed, $purchased and $awarded"
            fi
        done | head -1
}

base=$work/base full=$work/full data=$work/data
mkdir "$base"
play "$base" "$here/../play/new_player.play"
cp -a "$base" "$full"
started=$(date +%s%N)
play "$full" "$here/purchases.play"
whole_ms=$((($(date +%s%N) - started) / 1000000))

failures=0
for ((kill = 1; kill <= kills; ++kill)); do
    rm -rf "$data"
    cp -a "$base" "$data"
    at_ms=$((RANDOM * whole_ms / 32768))
    "$drive" --data-dir "$data" "$here/purchases.play" >/dev/null 2>&1 &
    game=$!
    sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
    kill -KILL "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true

    fault=$(ledger_fault "$data")
    killed=$(service_ledger "$data")
    if [ -z "$fault" ] && ! play "$data" "$here/restart.play" >"$work/restart.out"; then
        fault="the game did not start again: $(cat "$work/restart.out")"
    fi
    [ -n "$fault" ] || fault=$(ledger_fault "$data")
    [ -n "$fault" ] || [ "$(service_ledger "$data")" = "$killed" ] || fault="the restart changed the balances"
    if [ -n "$fault" ]; then
        echo "FAILED kill $kill at $at_ms ms: $fault"
        failures=$((failures + 1))
    fi
done
echo "$kills kills over a ${whole_ms} ms run, $failures failed"
((failures == 0))
