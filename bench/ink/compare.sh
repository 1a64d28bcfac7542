#!/usr/bin/env bash
# Side-by-side speed of our ink runtime and inkjs 2.1.0 (ES2015 modules, inkjs/engine/Story) on the
# benchmark stories in bench/ink/stories: playthroughs per second, story load time, save/load cost, and
# the whole-process time of inkplay against node playing the same story once.
#
# Usage: bench/ink/compare.sh [BUILD_DIR]   (BUILD_DIR holds bench/ink/ink_bench and tools/inkplay/inkplay;
#        default: build). INK_BENCH_SECONDS sets the time per inkjs figure (default 2).
# inkjs is installed with npm into bench/ink/.node/ when missing (node_modules only; nothing to commit).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
node_dir=${INK_NODE_DIR:-$here/.node}

for tool in "$build/bench/ink/ink_bench" "$build/tools/inkplay/inkplay"; do
    [[ -x $tool ]] || { echo "missing $tool: build the ink_bench and inkplay targets first" >&2; exit 1; }
done
command -v node >/dev/null || { echo "node is needed for the inkjs side" >&2; exit 1; }
if [[ ! -f $node_dir/node_modules/inkjs/package.json ]]; then
    echo "Installing inkjs 2.1.0 into $node_dir"
    mkdir -p "$node_dir"
    npm install --prefix "$node_dir" --no-save --no-package-lock --no-audit --no-fund --silent inkjs@2.1.0
fi
export NODE_PATH=$node_dir/node_modules

exec python3 "$here/compare.py" "$build" "$here"
