#!/usr/bin/env bash
# Runs every fuzzer of the build for a bounded time, from its seed corpus (fuzz/corpus/NAME)
# and what earlier runs found (BUILD_DIR/corpus/NAME), and prints its figures. Exits non-zero
# when a fuzzer is missing or finds a crash, a failed check, a leak, a timeout or runs out of
# memory; the input that did it is kept in BUILD_DIR/artifacts.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$build/artifacts"
mkdir -p "$artifacts"
status=0
for target in run key_decoder problem_file; do
  binary="$build/fuzz/fuzz_$target"
  if [ ! -x "$binary" ]; then
    echo "fuzz_$target FAILED: $binary is not built" >&2
    status=1
    continue
  fi
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/fuzz_$target.log"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$artifacts/$target-")
  if [ -f "$root/fuzz/$target.dict" ]; then options+=(-dict="$root/fuzz/$target.dict"); fi
  echo "fuzz_$target: $seconds s"
  code=0
  "$binary" "${options[@]}" "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1 || code=$?
  if [ "$code" -ne 0 ]; then
    echo "fuzz_$target FAILED (exit code $code); log: $log" >&2
    grep -E "check failed|ERROR:|SUMMARY:" "$log" | head -n 5 >&2 || true
    grep -oE "Test unit written to .*" "$log" >&2 || true
    tail -n 40 "$log" >&2
    status=1
  fi
  grep -E "^#[0-9]+.*(INITED|DONE)" "$log" || true
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)" "$log" || true
done
exit $status
