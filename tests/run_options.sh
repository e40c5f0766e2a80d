#!/usr/bin/env bash
# run_options.sh BIN: the game's command line; each refusal is one line on the error output and a failing exit.
set -uo pipefail
game=$1/korvane
failed=0

refuses() {
    local what=$1 pattern=$2
    shift 2
    local output status
    output=$("$@" 2>&1 >/dev/null)
    status=$?
    if ((status == 0)); then
        echo "$what: exited 0"
        failed=1
    elif [[ $(printf '%s\n' "$output" | wc -l) -ne 1 || $output != *$pattern* ]]; then
        printf '%s: wanted one line with "%s", got:\n%s\n' "$what" "$pattern" "$output"
        failed=1
    fi
}

refuses "an unknown option" "--bogus" "$game" --bogus
refuses "a malformed size" "WIDTHxHEIGHT" "$game" --size 12
refuses "no display" "Cannot open a display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
"$game" --version | grep -Eq '^[0-9]+\.[0-9]+' || { echo "--version printed no version"; failed=1; }
exit $failed
