#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it with .clang-format.
# With file arguments it checks only those.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if (($# > 0)); then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.hpp')
fi
if clang-format --dry-run --Werror "${files[@]}"; then
    echo "Formatting: ${#files[@]} files as .clang-format says."
else
    echo "Formatting differs; run: clang-format -i FILE (or scripts/check-format.sh FILE to check one)" >&2
    exit 1
fi
