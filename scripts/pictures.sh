#!/usr/bin/env bash
# pictures.sh [BUILD_DIR]: retakes the README's picture strip (docs/pictures/*.png) with the scripted player, at a phone
# size from a fresh data folder: the tutorial's first card, Home, an Endless race in the City with traffic, the garage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
drive=$build/bin/korvane-drive
out=$root/docs/pictures
size=360x640
[ -x "$drive" ] || { echo "pictures.sh: no $drive; build first (cmake --build --preset release)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen

play() {  # play DATA_DIR SIZE: the script on stdin
    "$drive" --data-dir "$1" --size "$2" --seed 7 - >/dev/null
}

# The tutorial's first card, on a folder of its own.
play "$data/tutorial" "$size" <<STEPS
wait-for "HOLD YOUR FINGER ON THE SCREEN TO ACCELERATE" 30
wait 1.5
shot $out/tutorial.png
STEPS

# A new player through the tutorial drive (its touches are placed for the default size), then Home, a race and the
# garage at the phone size.
play "$data/player" 540x960 < "$root/tests/play/new_player.play"
play "$data/player" "$size" <<STEPS
wait-for mode:Home 30
wait-for "UPGRADE READY" 5
tap #Dismiss
wait-gone "UPGRADE READY" 5
wait 2
shot $out/home.png
tap "GARAGE"
wait-for mode:Garage 10
wait-for "UPGRADE YOUR CAR" 3
tap "GOT IT"
wait-gone "UPGRADE YOUR CAR" 2
wait 2
shot $out/garage.png
key back
wait-for mode:Home 10
wait-for "DAILY REWARDS" 5
tap "CLAIM"
wait-gone "DAILY REWARDS" 5
tap #Endless
wait-for mode:Endless 10
tap #Drive
wait-for mode:EndlessPlay 60
autopilot on
wait 12.9
shot $out/race.png
STEPS
ls -l "$out"
