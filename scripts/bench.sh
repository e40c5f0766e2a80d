#!/usr/bin/env bash
# Builds the release programs and measures the whole game at 720x1280 as a player meets it: frames on Home, in the
# garage and in races with traffic, the game's own work without drawing, launch to the first frame, memory, growth
# over many races, and the installed size. With --micro, the micro-benchmarks run first; options after it go to them
# (try --micro --benchmark_filter=REGEX).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"

require_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cd "$root"
[ -f build/release/build.ninja ] || cmake --preset release -DKORVANE_TESTS=ON
cmake --build --preset release --target korvane korvane-drive korvane-bench content >/dev/null

if [ "${1:-}" = "--micro" ]; then
    shift
    echo "== micro-benchmarks"
    build/release/bin/korvane-bench "$@"
fi

drive=$root/build/release/bin/korvane-drive
size=720x1280
races=${RACES:-50}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== machine"
echo "$(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "drawing: Mesa's software renderer (llvmpipe), ${LP_NUM_THREADS:-all} drawing threads, no window"

# A new player's first launch (the tutorial) happens at the default size, where its drags are measured; every later
# launch plays at the measured size from the same data folder.
"$drive" --data-dir "$scratch/data" tests/play/new_player.play >/dev/null

# Home greets a returning player with one alert, which the back key dismisses.
home='wait-for "TO THE GARAGE" 30
wait 1
key back
wait-gone "TO THE GARAGE" 5
wait 2'
# An Endless race from the pre-race screen, driven by the autopilot, then wrecked and given up.
race='tap "ENDLESS"
wait-for "DRIVE" 10
wait 1
tap "DRIVE"
autopilot on
wait-for mode:EndlessPlay 20'
# The results: the count skipped, the rewards shown; a race that earned a crate opens it before it can go on (taps at
# 720x1280: the summary).
cat >"$scratch/open_crate.play" <<'EOF'
tap "OPEN CRATE"
wait-for "TAP TO OPEN" 10
tap "TAP TO OPEN"
wait-for "REVEAL ALL" 10
tap "REVEAL ALL"
wait-for "YOUR REWARDS" 10
wait 1
tap 360 1200
wait 1
tap 360 1200
wait-gone "YOUR REWARDS" 10
EOF
# The autopilot keeps beating the checkpoints, so it ends the race by driving into what is ahead until wrecked.
finish="autopilot crash
wait-for \"GIVE UP\" 300
autopilot off
wait 1
tap \"GIVE UP\"
wait-for \"SKIP\" 10
tap \"SKIP\"
wait-gone \"SKIP\" 20
wait 1
run-if \"OPEN CRATE\" $scratch/open_crate.play
wait-for \"CONTINUE\" 10
tap \"CONTINUE\""

# Each "bench 10" of the script prints one line of figures, ten seconds of drawn frames; these label them in order.
labels=("Home" "Garage" "City race, its first 10 s (the stage loads)" "City race, with traffic"
    "Casino race, with traffic")
script=$(
    echo "$home"
    echo 'bench 10'
    echo 'tap "GARAGE"'
    echo 'wait-for mode:Garage 10'
    # A new player's first visit explains the upgrades once.
    echo 'wait-for "GOT IT" 15'
    echo 'tap #Dismiss'
    echo 'wait-gone "GOT IT" 5'
    echo 'wait 2'
    echo 'bench 10'
    echo 'key back'
    # Back on Home the day's login reward waits to be claimed.
    echo 'wait-for "CLAIM" 10'
    echo 'wait 1'
    echo 'tap "CLAIM"'
    echo 'wait 3'
    echo "$race"
    echo 'bench 10'
    echo 'bench 10'
    echo "$finish"
    # Having seen the garage, Home does not send the player there again.
    echo 'wait-for "ENDLESS" 30'
    echo 'wait 2'
    # The pre-race screen offers the next two stages by fast travel for one token, which a new player has.
    echo 'tap "ENDLESS"'
    echo 'wait-for "CASINO" 10'
    echo 'tap "CASINO"'
    echo 'wait 1'
    echo "${race#*$'\n'}"
    echo 'bench 10'
    echo "$finish"
)

# The far stages need a faster car than a new player's: at its top speed of 150 mph the countdown runs out on the
# third stage of a branch. From a copy of the player's folder (the memory section below starts from the first), the
# car's upgrades and its level-up are bought and finished for gold in the garage, at the default size where its taps
# are measured; the level-up also opens Classic. Then one race takes every right fork from City to NeonHighway, and
# one fast travels to Casino, with a travel token from the store, and takes the left forks.

# What the races and the level-up open on Home: cards that are dismissed (the challenges of each stage reached come
# one after the other), a reward that is claimed.
for card in "SPEND A CLASSIC TOKEN" "CHALLENGES UNLOCKED"; do
    file=$scratch/dismiss_${card// /_}.play
    printf 'tap #Dismiss\nwait 1\nrun-if "%s" %s\n' "$card" "$file" >"$file"
done
cat >"$scratch/claim_loyalty.play" <<'EOF'
tap "CLAIM"
wait-gone popup:loyalty 10
wait 1
EOF
levelUp="wait-for \"ENDLESS\" 30
wait 2
tap \"GARAGE\"
wait-for mode:Garage 10
wait 1
run $root/tests/play/steps/level_up_car.play
key back
wait-for mode:Home 10
wait 2"
# On reaching a stage: a few seconds into its road, with traffic ahead, it is timed.
reach() {
    echo "wait-for stage:$1 $2"
    echo 'wait 3'
    echo 'wait-for road:traffic 20'
    echo 'bench 10'
}
homeClear="wait-for \"ENDLESS\" 30
wait 2
run-if \"CHALLENGES UNLOCKED\" $scratch/dismiss_CHALLENGES_UNLOCKED.play
run-if \"SPEND A CLASSIC TOKEN\" $scratch/dismiss_SPEND_A_CLASSIC_TOKEN.play
run-if popup:loyalty $scratch/claim_loyalty.play"
stageLabels=("Marina race, with traffic" "Industrial race, with traffic" "Harbour race, with traffic"
    "NeonHighway race, with traffic" "Desert race, with traffic" "Rural race, with traffic" "Classic race")
stages=$(
    echo "$homeClear"
    echo 'tap "ENDLESS"'
    echo 'wait-for "DRIVE" 10'
    echo 'wait 1'
    echo 'tap "DRIVE"'
    echo 'autopilot on right'
    echo 'wait-for mode:EndlessPlay 20'
    reach Marina 200
    reach Industrial 300
    reach Harbour 300
    reach NeonHighway 400
    echo "$finish"
    echo "$homeClear"
    # The token bought first, then the stage: the travel is paid from the player's own balance.
    echo 'tap "ENDLESS"'
    echo 'wait-for "CASINO" 10'
    # Stages reached since the last visit bring a card that explains fast travel.
    echo 'wait 2'
    echo "run-if \"FAST TRAVEL\" $root/tests/play/steps/got_it.play"
    echo 'tap #GetTravelTokens'
    echo 'wait-for popup:purchaseTokens 5'
    echo 'tap #Purchase'
    echo 'wait-gone popup:purchaseTokens 5'
    echo 'wait 1'
    echo 'tap "CASINO"'
    echo 'wait 1'
    echo 'wait-for "DRIVE" 10'
    echo 'tap "DRIVE"'
    echo 'autopilot on left'
    echo 'wait-for mode:EndlessPlay 20'
    reach Desert 300
    reach Rural 300
    echo "$finish"
    # Classic: no traffic, but blockers and a rising minimum speed; its first hit ends the race.
    echo "$homeClear"
    echo 'tap #Classic'
    echo 'wait-for mode:Classic 10'
    echo 'wait 1'
    echo "run-if \"SPEND A CLASSIC TOKEN\" $scratch/dismiss_SPEND_A_CLASSIC_TOKEN.play"
    echo 'tap #Drive'
    echo 'wait-for mode:ClassicPlay 10'
    echo 'autopilot on'
    echo 'wait 5'
    echo 'bench 10'
    echo 'autopilot crash'
    echo 'wait-for mode:ClassicResults 60'
    echo 'autopilot off'
    echo 'wait-for "CONTINUE" 30'
    echo 'tap "CONTINUE"'
    echo 'wait-for mode:Home 10'
)

echo "== frames at $size (goal: median 16.7 ms, 99th percentile 33 ms; the game's own work: median 0.3 ms)"
printf '%-42s %9s %9s %10s %10s %6s %9s\n' "" "frame p50" "frame p99" "logic p50" "logic max" "draws" "triangles"
# rows LOG LABEL...: a row for each "bench" line of a run's output read from standard input, labelled in order; it
# says so when the run stopped before its last.
rows() {
    local log=$1 i=1 line p50 p99 logic50 logicMax draws tris
    shift
    while read -r line; do
        [[ $line == frame_ms_p50* ]] || continue
        read -r _ p50 _ p99 _ logic50 _ logicMax _ draws _ tris _ _ _ _ <<<"$line"
        printf '%-42s %9s %9s %10s %10s %6s %9s\n' "${!i:-?}" "$p50" "$p99" "$logic50" "$logicMax" "$draws" "$tris"
        i=$((i + 1))
    done < <(tee "$log")
    [ "$i" -gt "$#" ] || { echo "the run stopped early:"; tail -5 "$log"; }
}
printf '%s\n' "$script" | "$drive" --data-dir "$scratch/data" --size "$size" --seed 1 - 2>&1 |
    rows "$scratch/frames.log" "${labels[@]}" || true
cp -r "$scratch/data" "$scratch/stages"
printf '%s\n' "$levelUp" | "$drive" --data-dir "$scratch/stages" - >"$scratch/level_up.log" 2>&1 ||
    { echo "the level-up stopped early:"; tail -5 "$scratch/level_up.log"; }
printf '%s\n' "$stages" | "$drive" --data-dir "$scratch/stages" --size "$size" --seed 1 - 2>&1 |
    rows "$scratch/stages.log" "${stageLabels[@]}" || true
echo "(frame: game and drawing, finished by the renderer; logic: the game and its simulation without drawing)"

echo "== launch to the first frame (goal: 1 s)"
start=$(date +%s%N)
printf 'bench 0.02\n' | "$drive" --data-dir "$scratch/data" --size "$size" - | {
    read -r _
    echo "$((($(date +%s%N) - start) / 1000000)) ms"
    cat >/dev/null
}

echo "== memory over $races races in a row (goals: peak 200 MB, growth 5 MB over an hour of game time)"
# The player has seen the garage by now, so Home opens with nothing in front of it, before and after each race.
homeAgain='wait-for "ENDLESS" 30
wait 2'
longRun=$(
    echo "$homeAgain"
    for ((n = 0; n < races; ++n)); do
        echo "$race"
        # Fifty races of a minute and more of driving each: over an hour of game time.
        echo 'wait 50'
        echo "$finish"
        echo "$homeAgain"
        echo 'bench 0.1'
    done
)
memory=$(printf '%s\n' "$longRun" | "$drive" --data-dir "$scratch/data" --size "$size" --seed 2 - 2>&1 |
    tee "$scratch/memory.log" | grep '^frame_ms_p50' || true)
# Growth counts from the end of the first race, once every race asset has been loaded once.
held() { sed -n "${1}s/.*now_mb \([0-9]*\).*/\1/p" <<<"$memory"; }
finished=$(grep -c . <<<"$memory" || true)
peak=$(tail -1 <<<"$memory" | sed 's/.*peak_mb \([0-9]*\).*/\1/')
points=()
for n in 1 10 25; do if [ "$n" -lt "$finished" ]; then points+=("race $n: $(held "$n") MB"); fi; done
points+=("race $finished: $(held '$') MB")
echo "held after $(IFS=,; echo "${points[*]}" | sed 's/,/, /g')"
echo "peak: ${peak:-?} MB"
[ "$finished" -eq "$races" ] || { echo "the run stopped early:"; tail -5 "$scratch/memory.log"; }

echo "== installed size, without system libraries (goal: 30 MB)"
cmake --install build/release --prefix "$scratch/prefix" >/dev/null
du -sh --apparent-size "$scratch/prefix" | cut -f1

echo "== memory over one long drive: a survival challenge for an hour of game time (goal: growth 5 MB)"
# A survival race ends only when the hearts are gone, and the autopilot keeps them for long stretches. A new player
# of its own, who has seen nothing but the tutorial: Home, then the challenges, the first visit's hint dismissed, and
# City's survival row (its third; a tap at 720x1280).
minutes=${MINUTES:-60}
"$drive" --data-dir "$scratch/drive" tests/play/new_player.play >/dev/null
survival=$(
    cat <<'EOF'
tap #Challenge
wait-for mode:ChallengeSelect 10
wait-for "LET'S GO" 10
tap #Dismiss
wait-gone "LET'S GO" 5
wait 1
tap 360 617
wait-for "STAY ON THE ROAD AS LONG AS YOU CAN" 10
wait 1
tap #Drive
wait-for mode:ChallengePlay 20
wait 3
autopilot on
EOF
)
longDrive=$(
    echo "$home"
    echo "$survival"
    # The race has loaded and the car is up to speed; then every five minutes, while the race goes on.
    echo 'wait 10'
    echo 'bench 0.1'
    for ((m = 5; m <= minutes; m += 5)); do
        echo 'wait 300'
        echo 'wait-for mode:ChallengePlay 1'
        echo 'bench 0.1'
    done
)
memory=$(printf '%s\n' "$longDrive" | "$drive" --data-dir "$scratch/drive" --size "$size" --seed 3 - 2>&1 |
    tee "$scratch/drive.log" | grep '^frame_ms_p50' || true)
finished=$(grep -c . <<<"$memory" || true)
driven=$(((finished - 1) * 5))
if [ "$finished" -eq 0 ]; then
    echo "the drive did not start:"
    tail -5 "$scratch/drive.log"
else
    points=()
    for ((n = 1; n <= finished; ++n)); do points+=("$(((n - 1) * 5)) min: $(held "$n") MB"); done
    echo "held at $(IFS=,; echo "${points[*]}" | sed 's/,/, /g')"
    echo "growth: $(($(held '$') - $(held 1))) MB over $driven minutes; peak: $(tail -1 <<<"$memory" |
        sed 's/.*peak_mb \([0-9]*\).*/\1/') MB"
    if [ "$driven" -lt "$minutes" ]; then
        echo "the race ended before minute $((driven + 5)):"
        grep -A1 '^FAILED' "$scratch/drive.log"
    fi
fi
