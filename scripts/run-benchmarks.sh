#!/usr/bin/env bash
# Runs the benchmarks built in BUILD_DIR (make bench) and prints their figures, each with its
# target beside it:
#   1. solving: the program's procedures against LEMON and GLPK, instructions per problem
#      (callgrind; these decide the target), then times (separate medians, alternating blocks);
#   2. a keystroke on the terminal front end: instructions (callgrind) and bytes per key;
#   3. the bytes of a whole run against their lower bound and against ncurses;
#   4. the start-up to the first prompt: time and peak memory against a bare ncurses program.
# Usage: run-benchmarks.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: run-benchmarks.sh BUILD_DIR}
bench="$build/bench"
work="$build/bench-results"
rm -rf "$work"
mkdir -p "$work"
command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }

echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "== 1. Solving: instructions per problem (callgrind, each set solved once; these decide the target)"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/solve.cg" \
  "$bench/solve_bench" --count >"$work/solve_count.txt" 2>"$work/solve_count.log"
problems=$(sed -n 's/^problems per size: //p' "$work/solve_count.txt")
for dump in "$work"/solve.cg.*; do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  total=$(sed -n 's/^totals: //p' "$dump")
  echo "$name $total"
done | awk -v n="$problems" '
  { split($1, part, "/"); count[part[2], part[1]] = $2 / n }
  END {
    printf "%-9s %12s %12s %12s %12s %14s %13s %11s   %s\n", "size", "program", "solver", "LEMON", "GLPK",
           "program/LEMON", "solver/LEMON", "GLPK/LEMON", "targets: program/LEMON at most 1.00, solver/LEMON at most 0.50"
    split("2x2 3x3 4x4 5x5 5x5open", order, " ")
    for (k = 1; k <= 5; ++k) {
      s = order[k]
      if (!((s, "Lemon") in count)) continue
      r = count[s, "Program"] / count[s, "Lemon"]
      q = count[s, "Solver"] / count[s, "Lemon"]
      printf "%-9s %12.0f %12.0f %12.0f %12.0f %14.2f %13.2f %11.2f   %s, %s\n", s, count[s, "Program"], count[s, "Solver"],
             count[s, "Lemon"], count[s, "Glpk"], r, q, count[s, "Glpk"] / count[s, "Lemon"],
             r <= 1.0 ? "met" : "not met", q <= 0.5 ? "met" : "not met"
    }
  }'

echo
echo "== 1. Solving: time per problem (Google Benchmark, median of 5 repetitions; no target: instructions decide)"
"$bench/solve_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.3 --benchmark_color=false >"$work/solve_time.txt" 2>&1
grep '^Load Average' "$work/solve_time.txt" || true
sed -n '/^Time per problem/,$p' "$work/solve_time.txt"

echo
echo "== 2. A keystroke on the terminal front end (pseudo-terminal, whole run of a 5x5 open problem)"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/key.cg.%p" \
  "$bench/key_bench" >"$work/key.txt" 2>"$work/key.log"
grep -v '^wall time' "$work/key.txt"
keys=$(sed -n 's/^keys: //p' "$work/key.txt")
instructions=$(cat "$work"/key.cg.* | sed -n 's/^totals: //p' | awk '{ s += $1 } END { print s }')
echo "instructions: $instructions"
awk -v i="$instructions" -v k="$keys" 'BEGIN {
  printf "instructions per key: %.0f (target: at most 10000, %s)\n", i / k, i / k <= 10000 ? "met" : "not met" }'

echo
echo "== 3. Bytes to the terminal against their lower bound and against ncurses (the same screens)"
"$bench/bytes_bench"

echo
echo "== 4. Start-up to the first prompt against a bare ncurses program (pseudo-terminal, 100 runs of each)"
"$bench/startup_bench" "$build/transport" 100
