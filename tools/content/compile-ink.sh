#!/usr/bin/env bash
# Compiles every .ink story under content/ to the .json next to it, with the inkjs 2.1.0 compiler, then
# plays every compiled story along fixed and seeded paths and checks the content rules (ink-tool.js).
#
#   tools/content/compile-ink.sh           compile in place, then check
#   tools/content/compile-ink.sh --check   compile into a temporary folder, fail when any committed .json
#                                          differs from a fresh compile (or is missing), then check
#   --minimums                             also fail when a chapter or date is shorter than a player should get
#                                          (see MINIMUMS in ink-tool.js)
#   --only Mira-Sollen,Jasper-Lindqvale    only these characters' stories (their folder names); no onboarding
#
# The check prints a table per story: lines shown, character lines, choice points (least-most over every
# playthrough), the endings reachable and the number of playthroughs (definitions in ink-survey.js).
#
# inkjs is installed once into a cache folder outside the repository ($PARLUNE_INKJS_DIR, by default
# $XDG_CACHE_HOME/parlune-inkjs) with the ordinary npm client. Needs Node.js and npm.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
content="$root/content"
check=0
minimums=()
only=""
while [[ $# -gt 0 ]]; do
    case "$1" in
    --check) check=1 ;;
    --minimums) minimums=(--minimums) ;;
    --only)
        [[ $# -ge 2 ]] || { echo "compile-ink: --only needs a list of character folders" >&2; exit 2; }
        only="$2"
        shift
        ;;
    *) echo "usage: compile-ink.sh [--check] [--minimums] [--only Name-One,Name-Two]" >&2; exit 2 ;;
    esac
    shift
done

# Whether a story file belongs to the characters asked for (every story without --only).
wanted() {
    [[ -z "$only" ]] && return 0
    local folder
    folder="$(basename "$(dirname "$1")")"
    [[ ",$only," == *",$folder,"* ]]
}

# Exit status 77 (a skipped test to CTest) when the tools to compile are not at hand.
command -v node >/dev/null || { echo "compile-ink: node is not installed" >&2; exit 77; }
inkjs_dir="${PARLUNE_INKJS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/parlune-inkjs}"
if [[ "$(node -p "try{require('$inkjs_dir/node_modules/inkjs/package.json').version}catch(e){''}" 2>/dev/null)" != 2.1.0 ]]; then
    command -v npm >/dev/null || { echo "compile-ink: npm is needed to install inkjs 2.1.0" >&2; exit 77; }
    mkdir -p "$inkjs_dir"
    [[ -f "$inkjs_dir/package.json" ]] || echo '{"name":"parlune-ink-tools","private":true}' >"$inkjs_dir/package.json"
    (cd "$inkjs_dir" && npm install --no-audit --no-fund --silent inkjs@2.1.0) ||
        { echo "compile-ink: inkjs 2.1.0 could not be installed" >&2; exit 77; }
fi
export NODE_PATH="$inkjs_dir/node_modules"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

status=0
mapfile -d '' sources < <(find "$content" -name '*.ink' -print0 | sort -z)
for src in "${sources[@]}"; do
    wanted "$src" || continue
    json="${src%.ink}.json"
    if [[ $check -eq 1 ]]; then
        out="$tmp/$(echo "${src#"$content"/}" | tr '/' '_').json"
        node "$here/ink-tool.js" compile "$src" "$out" || { status=1; continue; }
        if ! cmp -s "$out" "$json"; then
            echo "compile-ink: ${json#"$root"/} is missing or out of date; run tools/content/compile-ink.sh" >&2
            status=1
        fi
    else
        node "$here/ink-tool.js" compile "$src" "$json" || status=1
    fi
done

# Walk every story by kind: the onboarding, the dates, and the chat chapters.
stories() {
    local file
    while IFS= read -r file; do
        wanted "$file" && echo "$file"
    done < <(find "$1" -name '*.json' ! -name '*.date.json' | sort)
}
mapfile -t chats < <(stories "$content/ink/chats")
mapfile -t dates < <(stories "$content/dates")
onboarding=()
[[ -z "$only" ]] && mapfile -t onboarding < <(stories "$content/onboarding")
[[ ${#chats[@]} -gt 0 ]] && { node "$here/ink-tool.js" play chat "${minimums[@]}" "${chats[@]}" || status=1; }
[[ ${#dates[@]} -gt 0 ]] && { node "$here/ink-tool.js" play date "${minimums[@]}" "${dates[@]}" || status=1; }
[[ ${#onboarding[@]} -gt 0 ]] && { node "$here/ink-tool.js" play onboarding "${onboarding[@]}" || status=1; }
exit $status
