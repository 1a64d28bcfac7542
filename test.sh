#!/usr/bin/env bash
# Builds Parlune and runs every test. Installs missing Debian packages first.
# Environment: BUILD_DIR (default build), PARLUNE_CMAKE_ARGS (extra configure arguments).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh test

build_dir=${BUILD_DIR:-build}
jobs=$(nproc)
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja ${PARLUNE_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300
