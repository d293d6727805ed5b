# Sourced by the window tests: starts a private virtual X server for this shell and points DISPLAY at it.
# The caller's EXIT trap must call stop_virtual_x.
# Usage: start_virtual_x WORKDIR
start_virtual_x() {
    local work=$1
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1400x24 3>"$work/display" >/dev/null 2>&1 &
    virtual_x_server=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || { echo "$(basename "$0"): the virtual X server did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$work/display")"
}

stop_virtual_x() {
    if [[ -n ${virtual_x_server:-} ]]; then kill "$virtual_x_server" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
