#!/usr/bin/env bash
# Plays a new player's first minutes in the window, at a pace a person can follow: the play script
# tests/e2e/first-five-minutes.play on a fresh data folder in a temporary place (never the player's own), the
# step being played in the window title, long waits jumped and said so. At the end the window stays open and you
# play on from there; the data folder is removed when the game closes.
#
#   tools/first-five-minutes.sh [SECONDS_PER_STEP]     (default 0.6; BUILD_DIR picks the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "first-five-minutes: no display found (DISPLAY and WAYLAND_DISPLAY are not set); it plays in a window only" >&2
    exit 1
fi
pace=${1:-0.6}

# The play option exists in developer builds only.
tools/setup-deps.sh build
build_dir=${BUILD_DIR:-build-dev}
cmake -S . -B "$build_dir" -G Ninja -DPARLUNE_DEVTOOLS=ON -DPARLUNE_BUILD_TESTS=OFF -DPARLUNE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target parlune

data=$(mktemp -d "${TMPDIR:-/tmp}/parlune-first-minutes.XXXXXX")
trap 'rm -rf -- "$data"' EXIT
# The script ends by quitting, as the test's run does; here the game stays open at its end instead.
grep -v '^quit$' tests/e2e/first-five-minutes.play > "$data/first-five-minutes.play"
mkdir -p "$data/game"
# The path starts online, as a new player's phone does; the connection screen is not what it shows.
PARLUNE_NET_REACHABILITY=reachable "$build_dir/app/parlune" --play "$data/first-five-minutes.play" \
    --culture de-DE --data-dir "$data/game" --pace "$pace"
