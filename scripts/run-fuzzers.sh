#!/usr/bin/env bash
# Runs every built fuzzer for a bounded time from its seed corpus and prints its figures.
# Usage: run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
status=0
for target in run key_decoder; do
  binary="$build/fuzz/fuzz_$target"
  [ -x "$binary" ] || continue
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/fuzz_$target.log"
  echo "fuzz_$target: $seconds s"
  if ! "$binary" -max_total_time="$seconds" -print_final_stats=1 -print_pcs=0 \
      -artifact_prefix="$build/crash-$target-" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz_$target FAILED; the input is kept as $build/crash-$target-*" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
  grep -E "^#[0-9]+.*(DONE|INITED)|^stat::number_of_executed_units|^stat::peak_rss_mb" "$log" || true
  grep -oE "cov: [0-9]+ ft: [0-9]+" "$log" | tail -n 1 || true
done
exit $status
