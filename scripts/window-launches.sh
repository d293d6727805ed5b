#!/usr/bin/env bash
# Launches the game's window four times on a private virtual X server, each straight on a match between
# four computers at Instant speed, and compares the dice they roll: two plain launches must differ, two
# launches with the same --seed must agree. Sound goes to an ALSA card that does not exist, as on a
# machine without a sound device: standard error must hold the game's own lines only.
# Usage: window-launches.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/virtual-x.sh"
trap 'stop_virtual_x; rm -rf "$work"' EXIT
start_virtual_x "$work"

fail() {
    echo "window-launches: $*" >&2
    exit 1
}

# Prints the rolls of one launch; its standard error is kept in $work/err.$1.
rolls() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    printf 'tablorix-preferences 1\nComputerSpeed=2\n' >"$work/$name/preferences.txt"
    SDL_AUDIODRIVER=alsa AUDIODEV=hw:99,0 timeout 60 "$game" --prefs "$work/$name/preferences.txt" \
        --seats cpu,cpu,cpu,cpu --frames 60 --narrate "$@" >"$work/$name/out" 2>"$work/err.$name" ||
        fail "launch $name ended with exit code $?: $(cat "$work/err.$name")"
    grep ' rolled ' "$work/$name/out" || true
}

first=$(rolls first)
second=$(rolls second)
(($(wc -l <<<"$first") >= 5)) || fail "the first launch rolled fewer than five times: $first"
[[ $first != "$second" ]] || fail "two launches rolled the same dice: $first"
seeded=$(rolls seeded --seed 42)
again=$(rolls again --seed 42)
[[ -n $seeded && $seeded == "$again" ]] || fail "two launches with --seed 42 rolled different dice"
for err in "$work"/err.*; do
    if grep -v '^tablorix: ' "$err" >/dev/null; then
        fail "standard error holds lines that are not the game's own: $(grep -v '^tablorix: ' "$err")"
    fi
done
echo "window-launches: each launch rolls its own dice, a seed repeats them, standard error is the game's own"
