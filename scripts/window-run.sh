#!/usr/bin/env bash
# Opens the game's window on a private virtual X server for a few seconds, then closes it as a person
# closing the window would (SDL turns SIGINT into a quit). The run must end with exit code 0: under the
# sanitizers that includes the leak check at exit.
# Usage: window-run.sh GAME [SECONDS]
set -euo pipefail
game=$1
seconds=${2:-3}
work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1400x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "window-run: the virtual X server did not start" >&2; exit 1; }

status=0
DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy \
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
