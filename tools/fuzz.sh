#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer).
#
# Usage: tools/fuzz.sh [TARGET...] [--time SECONDS] [--jobs N] [--workers N] [--merge]
#   TARGET     save_file ink_story ink_state remote_values character_list (default: all five)
#   --time     seconds per target (default 1800)
#   --jobs     targets run side by side (default 4)
#   --workers  fuzzing processes per target, sharing its corpus (default 1; more use libFuzzer's -fork), so a
#              run takes jobs x workers cores
#   --merge    afterwards, adds to the committed seeds (tests/fuzz/corpus/TARGET) the inputs of the work corpus
#              that reach code the seeds do not
# Environment: PARLUNE_FUZZ_WORK, the work folder (default ~/.cache/parlune-fuzz), outside the repository: the
# growing corpus of each target is kept there between runs. BUILD_DIR, the build folder (default build-fuzz);
# PARLUNE_BUILD_JOBS, the compile jobs (default: every core).
#
# Each run prints, per target, the inputs tried, the time, the coverage and the corpus size. A finding (crash,
# hang, leak, memory over the limit, sanitizer report) is copied to tests/fuzz/regressions/TARGET/, where the
# replay test runs it from then on, and printed in base64; the script then exits with 1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

all_targets=(save_file ink_story ink_state remote_values character_list)
targets=()
seconds=1800
jobs=4
workers=1
merge=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --time) seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --merge) merge=1; shift ;;
        --workers) workers=$2; shift 2 ;;
        -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
        *)
            [[ " ${all_targets[*]} " == *" $1 "* ]] || { echo "Unknown target or option: $1" >&2; exit 2; }
            targets+=("$1"); shift ;;
    esac
done
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")
[[ $seconds =~ ^[0-9]+$ && $jobs =~ ^[1-9][0-9]*$ && $workers =~ ^[1-9][0-9]*$ ]] ||
    { echo "--time, --jobs and --workers take whole numbers" >&2; exit 2; }

tools/setup-deps.sh fuzz
build_dir=${BUILD_DIR:-build-fuzz}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DPARLUNE_FUZZ=ON -DPARLUNE_BUILD_TESTS=OFF -DPARLUNE_BUILD_BENCH=OFF \
    -DPARLUNE_CONTENT_CHECKS=OFF -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
cmake --build "$build_dir" -j "${PARLUNE_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

work=${PARLUNE_FUZZ_WORK:-${XDG_CACHE_HOME:-$HOME/.cache}/parlune-fuzz}
export PARLUNE_SOURCE_DIR=$root
# Leaks are findings too; a sanitizer report stops the input at once, so the fuzzer keeps it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Seed folders of a target: its own, and for stories the ink corpus where it lies.
seeds_of() {
    echo "$root/tests/fuzz/corpus/$1"
    [[ -d $root/tests/fuzz/regressions/$1 ]] && echo "$root/tests/fuzz/regressions/$1"
    [[ $1 == ink_story ]] && echo "$root/tests/ink/corpus"
    return 0
}

run_target() {
    local target=$1 dir=$work/$1
    mkdir -p "$dir/corpus" "$dir/findings"
    local seeds
    mapfile -t seeds < <(seeds_of "$target")
    local start=$SECONDS
    local fork=()
    [[ $workers -gt 1 ]] && fork=(-fork="$workers")
    # The first folder is the one the fuzzer adds to: the work corpus, never the repository.
    "$build_dir/tests/fuzz/fuzz_$target" "${fork[@]}" -rss_limit_mb=2048 -timeout=5 -max_total_time="$seconds" \
        -dict="$root/tests/fuzz/dict/$target.dict" -artifact_prefix="$dir/findings/" -print_final_stats=1 \
        -close_fd_mask=1 "$dir/corpus" "${seeds[@]}" >"$dir/log" 2>&1 || true
    echo $((SECONDS - start)) >"$dir/seconds"
}

for target in "${targets[@]}"; do
    rm -rf "${work:?}/$target/findings"
done
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    running=$((running + 1))
    if [[ $running -ge $jobs ]]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
printf '%-16s %12s %8s %10s %8s\n' target inputs seconds coverage corpus
for target in "${targets[@]}"; do
    dir=$work/$target
    if [[ $workers -gt 1 ]]; then
        # The parent's status lines ("#<inputs>: cov: ...") count the inputs of all the workers.
        inputs=$(grep -a -o '^#[0-9]*:' "$dir/log" | tail -1 | tr -d '#:')
    else
        inputs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
    fi
    elapsed=$(cat "$dir/seconds")
    cov=$(grep -a -o 'cov: [0-9]*' "$dir/log" | tail -1 | cut -d' ' -f2)
    corpus=$(find "$dir/corpus" -type f | wc -l)
    printf '%-16s %12s %8s %10s %8s\n' "$target" "${inputs:-?}" "$elapsed" "${cov:-?}" "$corpus"
    for finding in "$dir"/findings/*; do
        [[ -f $finding ]] || continue
        failed=1
        mkdir -p "tests/fuzz/regressions/$target"
        cp "$finding" "tests/fuzz/regressions/$target/"
        echo "FINDING $target: $(basename "$finding") (kept in tests/fuzz/regressions/$target/); the fuzzer's report:"
        grep -a -E 'ERROR|SUMMARY|PROMISE BROKEN|==[0-9]+==' "$dir/log" | head -20 || true
        echo "input (base64): $(base64 -w0 "$finding")"
    done
    if [[ $merge -eq 1 ]]; then
        "$build_dir/tests/fuzz/fuzz_$target" -merge=1 -rss_limit_mb=2048 -timeout=5 "tests/fuzz/corpus/$target" \
            "$dir/corpus" >"$dir/merge.log" 2>&1
        echo "merged $target: $(find "tests/fuzz/corpus/$target" -type f | wc -l) seeds"
    fi
done
exit $failed
