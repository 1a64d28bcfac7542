#!/usr/bin/env bash
# Draws every picture of the sample content with parlune-content-images and puts them in content/images/.
#
#   tools/content/generate-images.sh [--check] [build folder | --tool path/to/parlune-content-images]
#
# The tool runs twice into two temporary folders and the two results must be byte-identical (the pictures
# are drawn deterministically). Without --check the result then replaces content/images/; with --check it is
# compared with content/images/ and any difference fails. Without --tool the generator is built in the build
# folder (build-content/ by default).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
check=0
tool=""
while [[ $# -gt 0 ]]; do
    case "$1" in
    --check) check=1 ;;
    --tool) tool="$2"; shift ;;
    *) build="$1" ;;
    esac
    shift
done

if [[ -z "$tool" ]]; then
    build="${build:-$root/build-content}"
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build" -DPARLUNE_BUILD_TESTS=OFF -DPARLUNE_BUILD_BENCH=OFF >/dev/null
    fi
    cmake --build "$build" --target parlune-content-images >/dev/null 2>&1 ||
        cmake --build "$build" --target parlune-content-images
    tool="$build/tools/content/parlune-content-images"
fi

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$tool" "$tmp/first" >/dev/null
"$tool" "$tmp/second"
if ! diff -r -q "$tmp/first" "$tmp/second"; then
    echo "generate-images: two runs of the generator differ; a picture depends on something besides its seed" >&2
    exit 1
fi

target="$root/content/images"
if [[ $check -eq 1 ]]; then
    if ! diff -r -q "$tmp/first" "$target"; then
        echo "generate-images: content/images/ is not what the generator draws; run tools/content/generate-images.sh" >&2
        exit 1
    fi
    echo "generate-images: content/images/ is current"
else
    rm -rf "$target"
    cp -r "$tmp/first" "$target"
    echo "generate-images: content/images/ updated ($(find "$target" -name '*.png' | wc -l) pictures, $(du -sh "$target" | cut -f1))"
fi
