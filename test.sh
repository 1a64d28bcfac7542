#!/usr/bin/env bash
# Builds Parlune and runs every test. Installs missing Debian packages first.
# Environment: BUILD_DIR (default build), PARLUNE_CMAKE_ARGS (extra configure arguments).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh test

build_dir=${BUILD_DIR:-build}
jobs=$(nproc)
# run.sh shares the build folder with tests switched off: switch them on again explicitly. Tests run on a
# developer build (with the developer tools).
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja -DPARLUNE_BUILD_TESTS=ON -DPARLUNE_BUILD_BENCH=ON -DPARLUNE_DEVTOOLS=ON ${PARLUNE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300
