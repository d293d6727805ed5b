#!/usr/bin/env bash
# Measures the desktop game in a real window on a virtual X server (Xvfb, so drawing runs on the CPU):
# the time from nothing to the first frame on screen, and the share of one core the whole process uses
# on the main menu and during a match at 60 frames a second.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --measure
cmake --preset release >/dev/null
cmake --build --preset release --target tablorix_bench
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/tablorix_bench --benchmark_filter='Desktop'
