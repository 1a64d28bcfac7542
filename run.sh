#!/usr/bin/env bash
# Builds Parlune and starts the game. Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh build

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DPARLUNE_BUILD_TESTS=OFF -DPARLUNE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target parlune
# The game falls back to headless by itself; saying so here keeps it from scrolling away with the build output.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" && " $* " != *" --screenshot "* && " $* " != *" --headless "* ]]; then
    echo "No display found: starting Parlune with --headless"
    set -- --headless "$@"
fi
exec "$build_dir/app/parlune" "$@"
