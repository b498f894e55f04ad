#!/usr/bin/env bash
# The libFuzzer targets of fuzz/ (clang, address and undefined-behaviour sanitizers).
#   scripts/fuzz.sh build BUILD_DIR             configure and build every target in BUILD_DIR
#   scripts/fuzz.sh run BUILD_DIR TARGET [S]    replay TARGET's corpus and found crashes, then
#                                               fuzz it for S seconds (default 30)
# New inputs the fuzzer finds go to a scratch folder, so the checked-in corpus stays as it is;
# a crash leaves its input in BUILD_DIR/crashes/TARGET/ to be added to fuzz/crashes/TARGET/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmd=${1:?build or run}
build=${2:?build directory}

case "$cmd" in
build)
    cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$build" -j "${FUZZ_JOBS:-6}"
    ;;
run)
    target=${3:?target}
    seconds=${4:-30}
    exe="$build/fuzz_$target"
    corpus="$root/fuzz/corpus/$target"
    crashes="$root/fuzz/crashes/$target"
    [[ -x "$exe" ]] || { echo "fuzz: $exe is not built (scripts/fuzz.sh build $build)"; exit 1; }
    # Every input found so far, replayed once each: the regression cases.
    mapfile -t known < <(find "$corpus" "$crashes" -type f 2>/dev/null | sort)
    if [[ ${#known[@]} -gt 0 ]]; then
        "$exe" -runs=1 "${known[@]}" >"$build/$target.replay.log" 2>&1 ||
            { tail -40 "$build/$target.replay.log"; exit 1; }
    fi
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$build/crashes/$target"
    if ! "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target/" "$scratch" "$corpus" \
        >"$build/$target.fuzz.log" 2>&1; then
        tail -60 "$build/$target.fuzz.log"
        exit 1
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/$target.fuzz.log" | tail -2
    ;;
*)
    echo "usage: scripts/fuzz.sh build|run BUILD_DIR [TARGET [SECONDS]]"
    exit 2
    ;;
esac
