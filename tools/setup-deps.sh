#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Parlune need, when any is missing.
# Usage: tools/setup-deps.sh [build|test|format|fuzz]   (test adds the test and benchmark libraries; format is
# only the formatter that CI checks the sources with; fuzz adds clang and its fuzzer runtime)
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core)
case "${1:-build}" in
    test) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev python3) ;;
    format) packages=(clang-format) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
