#!/usr/bin/env bash
# Opens the game's window three times on a private virtual X server with one preferences file: a run with
# --window 600x500, a plain run, which must open as the first one closed (it keeps what it opened with),
# and a run whose remembered size is damaged, which opens at the default size and says so once.
# Usage: window-memory.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/virtual-x.sh"
trap 'stop_virtual_x; rm -rf "$work"' EXIT
start_virtual_x "$work"
prefs=$work/preferences.txt

fail() {
    echo "window-memory: $*" >&2
    exit 1
}

launch() {
    SDL_AUDIODRIVER=dummy timeout 60 "$game" --prefs "$prefs" --frames 5 "$@" >/dev/null 2>"$work/err" ||
        fail "a launch ended with exit code $?: $(cat "$work/err")"
}

# The size and place the preferences keep, as "WxH+X+Y".
kept() {
    local w h x y
    w=$(sed -n 's/^WindowWidth=//p' "$prefs")
    h=$(sed -n 's/^WindowHeight=//p' "$prefs")
    x=$(sed -n 's/^WindowX=//p' "$prefs")
    y=$(sed -n 's/^WindowY=//p' "$prefs")
    echo "${w}x${h}+${x}+${y}"
}

launch --window 600x500
first=$(kept)
[[ $first == 600x500+* ]] || fail "a run with --window 600x500 kept $first"
launch
[[ $(kept) == "$first" ]] || fail "a plain run after it opened elsewhere or at another size: $(kept), not $first"
sed -i 's/^WindowWidth=.*/WindowWidth=5/' "$prefs"
launch
[[ $(kept) == 450x800+* ]] || fail "a damaged size did not give the default size: $(kept)"
grep -q 'the remembered size is out of range' "$work/err" || fail "a damaged size was not said: $(cat "$work/err")"
echo "window-memory: the window opens as it closed, --window sets its size, a damaged size gives the default"
