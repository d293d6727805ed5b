#!/usr/bin/env bash
# Opens the game's window on a private virtual X server for a few seconds, then closes it as a person
# closing the window would (SDL turns SIGINT into a quit). The run must end with exit code 0: under the
# sanitizers that includes the leak check at exit.
# Usage: window-run.sh GAME [SECONDS]
set -euo pipefail
game=$1
seconds=${2:-3}
work=$(mktemp -d)
source "$(dirname "$0")/virtual-x.sh"
trap 'stop_virtual_x; rm -rf "$work"' EXIT
start_virtual_x "$work"

status=0
SDL_AUDIODRIVER=dummy \
    timeout --preserve-status -s INT "$seconds" "$game" --prefs "$work/preferences.txt" >"$work/out" || status=$?
if ((status != 0)); then
    echo "window-run: the game ended with exit code $status" >&2
    exit 1
fi
if [[ -s $work/out ]]; then
    echo "window-run: the game played headless instead of opening its window:" >&2
    cat "$work/out" >&2
    exit 1
fi
echo "window-run: the window opened, ran and closed cleanly"
