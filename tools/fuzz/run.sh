#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (under ASan and UBSan) and
# runs each one for SECONDS, or until stopped when SECONDS is 0.
#   tools/fuzz/run.sh [SECONDS] [ini content script feed picture ...]
# New inputs collect in build-fuzz/corpus/TARGET; a crash leaves its input in
# build-fuzz/ and fails the run. Keep such an input in tools/fuzz/findings/TARGET
# once fixed, so it runs with the tests. A picture may ask for no block over
# 64 MB and the process for no more than 1 GB: beyond that is a finding.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-0}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(ini content script feed picture)
tools/deps.sh clang libclang-rt-14-dev
build=${BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVARO_FUZZ=ON -DKELVARO_SANITIZE=ON -DKELVARO_TESTS=OFF -DKELVARO_BENCH=OFF > /dev/null
cmake --build "$build" --target "${targets[@]/#/kelvaro_fuzz_}"
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  seeds=(tools/fuzz/corpus/$t)
  [ -d tools/fuzz/findings/$t ] && seeds+=(tools/fuzz/findings/$t)
  echo "fuzzing $t for ${seconds:-0} s (0: until stopped)"
  limits=()
  [ "$t" = picture ] && limits=(-malloc_limit_mb=64 -rss_limit_mb=1024)
  status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$build/fuzz/kelvaro_fuzz_$t" -max_total_time="$seconds" "${limits[@]}" \
    -print_final_stats=1 -artifact_prefix="$build/crash-$t-" "$build/corpus/$t" "${seeds[@]}" \
    > "$build/fuzz-$t.log" 2>&1 || status=$?
  grep -E "^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units|SUMMARY|artifact_prefix)" "$build/fuzz-$t.log" || true
  [ "$status" -eq 0 ] || { echo "fuzz target $t failed ($build/fuzz-$t.log)"; exit 1; }
done
