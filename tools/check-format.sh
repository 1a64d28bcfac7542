#!/usr/bin/env bash
# Fails, naming each file, when a tracked C++ source is not as .clang-format lays it out.
# Usage: tools/check-format.sh   (installs clang-format when missing; fix a file with clang-format -i FILE)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh format

mapfile -t sources < <(git ls-files '*.h' '*.hpp' '*.cpp')
if ! clang-format --dry-run -Werror "${sources[@]}"; then
    echo "Formatting differs from .clang-format in the files above: run clang-format -i on them." >&2
    exit 1
fi
echo "Formatting: ${#sources[@]} files as .clang-format lays them out."
