#!/usr/bin/env bash
# Builds Parlune and starts the game. Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh build

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DPARLUNE_BUILD_TESTS=OFF -DPARLUNE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target parlune
exec "$build_dir/app/parlune" "$@"
