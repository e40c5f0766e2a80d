#!/usr/bin/env bash
# run_damaged_files.sh DRIVE [FILE...]: plays a profile once, then for each of the player's files (all by default)
# starts the game again over a copy whose file is emptied, cut, scrambled or made unwritable, online and offline.
# Every start must reach Home; a damaged file must be named in a log line and kept, never replaced unread; and the
# balances the service holds must come through every damage to a local file untouched.
set -euo pipefail
drive=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} LP_NUM_THREADS=${LP_NUM_THREADS:-2}

# The game runs as an ordinary user where it can, so that a file without write permission is really unwritable.
as_player=()
if ((EUID == 0)) && command -v setpriv >/dev/null; then
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$work"
fi

profile=$work/profile
mkdir "$profile"
chown nobody:nogroup "$profile" 2>/dev/null || true
"${as_player[@]}" "$drive" --data-dir "$profile" "$here/damaged_profile.play" >"$work/profile.log" 2>&1 || {
    cat "$work/profile.log"
    exit 1
}

balances() {  # the profile's gold and cash as the service holds them
    sqlite3 -readonly "$1/Cloud.db" \
        "SELECT json_extract(state, '$.sections.currency.Gold.balance') || ' ' ||
                json_extract(state, '$.sections.currency.Cash.balance') FROM profiles"
}
good_balances=$(balances "$profile")
local_balances() {  # the same, as the device's saved copy of the server state holds them
    sqlite3 :memory: "SELECT json_extract(readfile('$1/Offline_v2.json'), '$.currency.Gold.balance') || ' ' ||
                             json_extract(readfile('$1/Offline_v2.json'), '$.currency.Cash.balance')"
}
good_local_balances=$(local_balances "$profile")
whole_json() { [ "$(sqlite3 :memory: "SELECT json_valid(readfile('$1'))")" = 1 ]; }

damage() {  # damage KIND FILE
    local size
    size=$(stat -c %s "$2")
    case $1 in
        emptied) : >"$2" ;;
        cut) truncate -s $((size / 2)) "$2" ;;
        scrambled) # a run of random bytes over the middle of the file, the same for every run
            head -c $((size / 4 + 1)) /dev/zero | tr '\0' '\377' |
                dd of="$2" bs=1 seek=$((size / 3)) conv=notrunc status=none ;;
        unwritable) chmod a-w "$2" "$(dirname "$2")" ;;
    esac
}

files=("$@")
((${#files[@]})) || files=(BackendDevice.json Offline_v2.json OfflineProgress.json Prefs.json Cloud.db)
failures=0
for file in "${files[@]}"; do
    for kind in emptied cut scrambled unwritable; do
        for start in online offline; do
            name=$file.$kind.$start
            data=$work/$name
            cp -a "$profile" "$data"
            damage "$kind" "$data/$file"
            cp "$data/$file" "$work/$name.bytes"
            script=$here/reach_home.play
            [ $start = online ] || script=$here/reach_home_offline.play
            # Offline, with the saved state unreadable, the player cannot be told from a new one.
            [ $start-$file = offline-Offline_v2.json ] && [ $kind != unwritable ] &&
                script=$here/reach_tutorial_offline.play
            problem=
            if ! "${as_player[@]}" "$drive" --data-dir "$data" "$script" >"$work/$name.log" 2>&1; then
                problem="the game did not reach Home"
            elif [ $kind != unwritable ] && ! grep -aEq "$file|backend identities" "$work/$name.log" &&
                ! cmp -s "$data/$file" "$work/$name.bytes" && ! whole_json "$data/$file"; then
                # An online start never reads the saved copy of the server state; it refreshes it whole.
                problem="the damaged $file was replaced with no log line naming it"
            elif [ $kind != unwritable ] && ! cmp -s "$data/$file" "$work/$name.bytes" && ! whole_json "$data/$file" &&
                ! for aside in "$data/$file".damaged*; do cmp -s "$aside" "$work/$name.bytes" && break; done; then
                problem="the damaged $file was neither kept nor kept aside"
            elif [ $kind = unwritable ] && ! cmp -s "$data/$file" "$work/$name.bytes"; then
                problem="the unwritable $file changed"
            elif [ "$file" != Cloud.db ] && [ "$(balances "$data")" != "$good_balances" ]; then
                problem="the service's balances changed from $good_balances to $(balances "$data")"
            elif [ "$file" = Cloud.db ] && [ "$(local_balances "$data")" != "$good_local_balances" ]; then
                problem="the saved copy's balances changed from $good_local_balances to $(local_balances "$data")"
            fi
            chmod -R u+w "$data"
            if [ -n "$problem" ]; then
                echo "FAILED $name: $problem"
                sed 's/^/    /' "$work/$name.log" | tail -20
                failures=$((failures + 1))
            else
                echo "ok     $name: $(grep -a -m1 -E "damaged|unreadable|Couldn't|database" "$work/$name.log" || echo 'no log line')"
            fi
        done
    done
done
((failures == 0))
