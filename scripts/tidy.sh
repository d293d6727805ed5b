#!/usr/bin/env bash
# Runs clang-tidy's fault-finding checks (.clang-tidy) over every source file of src/, with the dev
# preset's compile commands; any finding fails the run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset dev >/dev/null
run-clang-tidy-14 -p build/dev -j "${JOBS:-$(nproc)}" -quiet "$PWD/src/" >build/dev/tidy.log 2>&1 || {
    grep -E 'error:|warning:' build/dev/tidy.log | grep -v 'warnings generated' || tail -n 40 build/dev/tidy.log
    echo "clang-tidy found faults (whole log: build/dev/tidy.log)" >&2
    exit 1
}
echo "clang-tidy: no findings"
