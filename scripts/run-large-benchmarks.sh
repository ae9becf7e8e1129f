#!/usr/bin/env bash
# The large solver against LEMON's network simplex on dense random problems (costs 1..1000,
# stocks and needs 1..1000), closed and open, 10x10 to 3000x3000 (make bench, after
# run-benchmarks.sh):
#   1. wall time of each solver alone from the same problem in memory, side by side: the two
#      in turn, each solve a process of its own (small sizes solved many times in it), the
#      median over all solves; and each process's peak memory (max RSS, the problem included);
#   2. --start vogel and russell against the default rows at 1000x1000;
#   3. instructions of each solver alone at 10x10 and 30x30 (callgrind);
#   4. the growth of the times with the size: BUILD_DIR/bench-results/large_growth.dat and,
#      with gnuplot, large_growth.svg.
# Usage: run-large-benchmarks.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: run-large-benchmarks.sh BUILD_DIR}
bench="$build/bench/large_bench"
work="$build/bench-results"
mkdir -p "$work"

# processes and solves in each, per size
processes() { case $1 in 3000) echo 3 ;; 1000) echo 5 ;; *) echo 5 ;; esac; }
solves() { case $1 in 10) echo 2000 ;; 30) echo 300 ;; 100) echo 30 ;; 300) echo 5 ;; *) echo 1 ;; esac; }

# median of the first field of the lines in file $1
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# the largest peak memory (fourth field) in file $1
peak() { awk '$4 > m { m = $4 } END { print m }' "$1"; }

echo
echo "== 5. Problems of any size: the large solver alone against LEMON alone (dense, costs 1..1000)"
echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-10s %-7s %12s %12s %8s %12s %12s %8s   %s\n" size kind "large (s)" "LEMON (s)" ratio "large KiB" "LEMON KiB" ratio \
  "targets from 100x100: time and memory at most 1.00 of LEMON's"
: >"$work/large_growth.dat"
for n in 10 30 100 300 1000 3000; do
  line="$n"
  for kind in closed open; do
    rm -f "$work/large.$n.$kind" "$work/lemon.$n.$kind"
    for ((k = 0; k < $(processes "$n"); ++k)); do
      "$bench" time "$n" "$kind" large rows "$(solves "$n")" >>"$work/large.$n.$kind"
      "$bench" time "$n" "$kind" lemon rows "$(solves "$n")" >>"$work/lemon.$n.$kind"
    done
    if [ "$(cut -d' ' -f2 "$work/large.$n.$kind" "$work/lemon.$n.$kind" | sort -u | wc -l)" != 1 ]; then
      echo "${n}x$n $kind: the optima differ" >&2
      exit 1
    fi
    ours=$(median "$work/large.$n.$kind")
    theirs=$(median "$work/lemon.$n.$kind")
    ourPeak=$(peak "$work/large.$n.$kind")
    theirPeak=$(peak "$work/lemon.$n.$kind")
    awk -v n="$n" -v kind="$kind" -v a="$ours" -v b="$theirs" -v p="$ourPeak" -v q="$theirPeak" 'BEGIN {
      verdict = n < 100 ? "" : (a <= b ? "met" : "not met") ", " (p <= q ? "met" : "not met")
      printf "%-10s %-7s %12.6f %12.6f %8.2f %12d %12d %8.2f   %s\n", n "x" n, kind, a, b, a / b, p, q, p / q, verdict }'
    line="$line $ours $theirs"
  done
  echo "$line" >>"$work/large_growth.dat"
done

echo
echo "== 5. The first plan's method at 1000x1000 (time of the whole solve, median of 5 processes each)"
for kind in closed open; do
  for method in rows vogel russell; do
    rm -f "$work/start.$method.$kind"
  done
  for ((k = 0; k < 5; ++k)); do
    for method in rows vogel russell; do
      "$bench" time 1000 "$kind" large "$method" 1 >>"$work/start.$method.$kind"
    done
  done
  rows=$(median "$work/start.rows.$kind")
  for method in vogel russell; do
    awk -v kind="$kind" -v m="$method" -v a="$(median "$work/start.$method.$kind")" -v r="$rows" -v it="$(cut -d' ' -f3 "$work/start.$method.$kind" | head -1)" \
        -v rit="$(cut -d' ' -f3 "$work/start.rows.$kind" | head -1)" 'BEGIN {
      printf "%-7s %-8s %.4f s against rows %.4f s: %.2f (%d pivots against %d; target: at most 3.00, %s)\n", kind, m, a, r, a / r, it, rit,
             a / r <= 3 ? "met" : "not met" }'
  done
done

echo
echo "== 5. Instructions per problem of each solver alone (callgrind, 20 closed problems a size)"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/large.cg" "$bench" count \
  >"$work/large_count.txt" 2>"$work/large_count.log"
for dump in "$work"/large.cg.*; do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  total=$(sed -n 's/^totals: //p' "$dump")
  echo "$name $total"
done | awk '
  { split($1, part, "/"); count[part[2], part[1]] = $2 / 20 }
  END {
    printf "%-7s %14s %14s %8s\n", "size", "large", "LEMON", "ratio"
    split("10x10 30x30", order, " ")
    for (k = 1; k <= 2; ++k) {
      s = order[k]
      printf "%-7s %14.0f %14.0f %8.2f\n", s, count[s, "Large"], count[s, "Lemon"], count[s, "Large"] / count[s, "Lemon"]
    }
  }'

if command -v gnuplot >/dev/null; then
  gnuplot <<PLOT
set terminal svg size 720,480 dynamic font "sans,12"
set output "$work/large_growth.svg"
set title "Dense problems n x n, costs 1..1000: the solver alone, median wall time"
set xlabel "n (suppliers = consumers)"
set ylabel "seconds"
set logscale xy
set key top left
set grid
plot "$work/large_growth.dat" using 1:2 with linespoints title "large solver, closed", \
     "" using 1:3 with linespoints title "LEMON, closed", \
     "" using 1:4 with linespoints title "large solver, open", \
     "" using 1:5 with linespoints title "LEMON, open"
PLOT
  echo
  echo "the growth with the size: $work/large_growth.dat, plotted in $work/large_growth.svg"
fi
