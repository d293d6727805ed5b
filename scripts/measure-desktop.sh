#!/usr/bin/env bash
# The window figures, as ratios to a bare SDL window measured in the same run, on a virtual X server
# (Xvfb, so drawing is done by the CPU as on a machine without a graphics card).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --measure
cmake --preset release >/dev/null
cmake --build --preset release --target tablorix tablorix_bare_window
xvfb-run -a -s "-screen 0 1280x1024x24" python3 scripts/figures.py window
