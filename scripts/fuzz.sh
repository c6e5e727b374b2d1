#!/usr/bin/env bash
# Builds every fuzz harness with clang as a libFuzzer program under ASan and UBSan (and the two
# shared libraries, which must link under the same sanitizers), then runs each
# for the given number of seconds (default 60) from a copy of its seed corpus, and prints its
# executions, coverage and any crash, leak or timeout input.
# Usage: scripts/fuzz.sh [seconds] [build-dir]     (build-dir defaults to build-fuzz)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${2:-$here/build-fuzz}"
jobs="${KAW_FUZZ_JOBS:-3}"

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKAW_SANITIZE=ON -DKAW_FUZZ=ON -DKAW_BUILD_TESTS=OFF -DKAW_BUILD_BENCHMARKS=OFF >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
targets=$(cd "$here/fuzz/corpus" && for d in */; do echo "fuzz_${d%/}"; done)
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target kaw_data hydrovap32 matsolv32 $targets || exit 1

export QT_QPA_PLATFORM=offscreen
export KAW_PROGRAM_DIR="$build/bin"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=\"$here/cmake/lsan.supp\":print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
work="$build/fuzz-runs"
mkdir -p "$work"
failed=0
printf '%-16s %12s %8s %8s  %s\n' harness executions cov ft result
for target in $targets; do
  name="${target#fuzz_}"
  corpus="$work/$name/corpus"; artifacts="$work/$name/artifacts/"
  rm -rf "$work/$name"; mkdir -p "$corpus" "$artifacts"
  cp -r "$here/fuzz/corpus/$name/." "$corpus/"
  export KAW_USER_DIR="$work/$name/home"; mkdir -p "$KAW_USER_DIR"
  log="$work/$name/log.txt"
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*')
  crashes=$(find "$artifacts" -type f | tr '\n' ' ')
  result=ok
  if [ "$rc" -ne 0 ] || [ -n "$crashes" ]; then result="FAILED (exit $rc) $crashes; log: $log"; failed=1; fi
  printf '%-16s %12s %8s %8s  %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit $failed
