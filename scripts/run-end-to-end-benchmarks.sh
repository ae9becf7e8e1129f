#!/usr/bin/env bash
# The whole path on dense random problem files (costs 1..1000, stocks and needs 1..1000), closed
# and open, 10x10 to 3000x3000, and with limits on every tenth route from 100x100 (make bench,
# after run-large-benchmarks.sh): the real program,
# transport --solve FILE --answers, against LEMON's network simplex in a program that reads the
# same file with the program's reader (bench/end_to_end_bench.cpp), each a process of its own:
#   1. wall time from the fork to the end, the two in turn, the median of several runs, and the
#      peak memory (max RSS from wait4) of each; both must write the same F;
#   2. a problem through 3000 intermediate points with about 2.5 million routes (a transit file,
#      the other pairs M) against LEMON on the points' own graph, the same way;
#   3. --start vogel and russell against the default rows at 1000x1000;
#   4. --solve --format json (every value as one JSON document) against --answers at 1000x1000;
#   5. the reader alone, per byte, at 1000x1000 and 3000x3000, and its instructions against a
#      plain std::from_chars pass over the same bytes (bench/reader_bench.cpp);
#   6. the growth of the times with the size: BUILD_DIR/bench-results/end_to_end_growth.dat and,
#      with gnuplot, end_to_end_growth.svg.
# The problem files are written once into BUILD_DIR/bench-results/files (45 MB at 3000x3000, 23 MB
# the transit file).
# Usage: run-end-to-end-benchmarks.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: run-end-to-end-benchmarks.sh BUILD_DIR}
bench="$build/bench/end_to_end_bench"
work="$build/bench-results"
files="$work/files"
mkdir -p "$files"

# runs of each, per size
runs() { case $1 in 3000) echo 3 ;; 1000) echo 5 ;; 300) echo 7 ;; *) echo 11 ;; esac; }

echo
echo "== 6. The whole path: transport --solve FILE --answers against LEMON reading the same file (dense, costs 1..1000)"
echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg); $("$bench" floor 5 | cut -d' ' -f2) KiB peak for /bin/true started the same way"
printf "%-10s %-7s %12s %12s %7s %12s %12s %7s %14s   %s\n" size kind "program (s)" "LEMON (s)" ratio "program KiB" "LEMON KiB" ratio F \
  "targets from 100x100: time and memory at most 1.00 of LEMON's"
: >"$work/end_to_end_growth.dat"
for n in 10 30 100 300 1000 3000; do
  line="$n"
  for kind in closed open; do
    file="$files/dense-$n-$kind.txt"
    [ -s "$file" ] || "$bench" write "$n" "$kind" "$file"
    status=0
    "$bench" compare "$file" "$(runs "$n")" >"$work/end_to_end.$n.$kind" || status=$?
    if [ "$status" = 3 ]; then
      # The program's own path up to 12 x 12 (the plain tables) is not this benchmark's.
      printf "%-10s %-7s %s\n" "${n}x$n" "$kind" "not measured: the program does not solve it on this build (see above)"
      line="$line NaN NaN"
      continue
    fi
    [ "$status" = 0 ] || exit "$status"
    read -r _ ours theirs ratio ourPeak theirPeak peakRatio f < <(tail -1 "$work/end_to_end.$n.$kind")
    awk -v n="$n" -v kind="$kind" -v a="$ours" -v b="$theirs" -v r="$ratio" -v p="$ourPeak" -v q="$theirPeak" -v pr="$peakRatio" -v f="$f" 'BEGIN {
      verdict = n < 100 ? "" : (a <= b ? "met" : "not met") ", " (p <= q ? "met" : "not met")
      printf "%-10s %-7s %12.6f %12.6f %7.2f %12d %12d %7.2f %14s   %s\n", n "x" n, kind, a, b, r, p, q, pr, f, verdict }'
    line="$line $ours $theirs"
  done
  echo "$line" >>"$work/end_to_end_growth.dat"
done

echo
echo "== 6. The whole path with limits on every tenth route (1..100): LEMON's arcs the same upper bounds"
printf "%-10s %-14s %12s %12s %7s %12s %12s %7s %14s   %s\n" size kind "program (s)" "LEMON (s)" ratio "program KiB" "LEMON KiB" ratio F \
  "target: time at most 1.00 of LEMON's"
for n in 100 300 1000 3000; do
  for kind in closed-limits open-limits; do
    file="$files/dense-$n-$kind.txt"
    [ -s "$file" ] || "$bench" write "$n" "$kind" "$file"
    "$bench" compare "$file" "$(runs "$n")" >"$work/end_to_end.$n.$kind"
    read -r _ ours theirs ratio ourPeak theirPeak peakRatio f < <(tail -1 "$work/end_to_end.$n.$kind")
    awk -v n="$n" -v kind="$kind" -v a="$ours" -v b="$theirs" -v r="$ratio" -v p="$ourPeak" -v q="$theirPeak" -v pr="$peakRatio" -v f="$f" 'BEGIN {
      printf "%-10s %-14s %12.6f %12.6f %7.2f %12d %12d %7.2f %14s   %s\n", n "x" n, kind, a, b, r, p, q, pr, f, a <= b ? "met" : "not met" }'
  done
done

echo
echo "== 6. A problem through 3000 intermediate points (about 2.5 million routes, the other pairs M): transport --solve FILE"
echo "   --answers against LEMON on the points' graph (an arc for each route), both reading the file with the program's reader"
echo "machine: $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
file="$files/transit-3000.txt"
[ -s "$file" ] || "$bench" transit 3000 2500000 "$file"
"$bench" compare "$file" 11 >"$work/end_to_end.transit"
read -r _ ours theirs ratio ourPeak theirPeak peakRatio f < <(tail -1 "$work/end_to_end.transit")
awk -v a="$ours" -v b="$theirs" -v r="$ratio" -v p="$ourPeak" -v q="$theirPeak" -v pr="$peakRatio" -v f="$f" 'BEGIN {
  printf "transit 3000 points: program %.4f s, LEMON %.4f s: %.3f (target: at most 1.00, %s); %d and %d KiB (%.2f); F = %s\n",
    a, b, r, r <= 1 ? "met" : "not met", p, q, pr, f }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "== 6. The first plan's method at 1000x1000, the whole path (median of 5 runs each, in turn)"
for kind in closed open; do
  "$bench" starts "$files/dense-1000-$kind.txt" 5 | awk -v kind="$kind" '
    $2 != "rows" { printf "%-7s %-8s %.4f s, %.2f of rows (target: at most 3.00, %s)\n", kind, $2, $3, $4, $4 <= 3 ? "met" : "not met" }
    $2 == "rows" { printf "%-7s %-8s %.4f s\n", kind, $2, $3 }'
done

echo
echo "== 6. --solve --format json against --answers at 1000x1000 (median of 11 runs each, in turn)"
for kind in closed open; do
  "$bench" json "$files/dense-1000-$kind.txt" 11 | awk -v kind="$kind" '{
    printf "%-7s json %.4f s, answers %.4f s: %.2f of answers (target: at most 1.20, %s); %d and %d KiB; %d bytes\n",
      kind, $2, $3, $4, $4 <= 1.2 ? "met" : "not met", $5, $6, $7 }'
done

echo
echo "== 6. The program's reader alone (ReadProblemFile, in one process, median of 5)"
for n in 1000 3000; do
  "$bench" read "$files/dense-$n-closed.txt" 5 | awk -v n="$n" '{ printf "%s: %d bytes in %.4f s: %.1f MB/s, %.1f ns a byte\n", n "x" n, $2, $3, $4, $5 }'
done

echo
echo "== 6. The reader against a plain std::from_chars pass over the same bytes (1000x1000, costs 1..9999; callgrind)"
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/reader.cg" \
  "$build/bench/reader_bench" >"$work/reader_count.txt" 2>"$work/reader_count.log"
for dump in "$work"/reader.cg.*; do
  echo "$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump") $(sed -n 's/^totals: //p' "$dump")"
done | awk -v sizes="$(tr '\n' ' ' <"$work/reader_count.txt")" '
  { split($1, part, "/"); count[part[2], part[1]] = $2 }
  END {
    n = split(sizes, word, " ")
    for (k = 1; k + 2 <= n; k += 3) bytes[word[k + 1]] = word[k + 2]
    printf "%-9s %10s %14s %14s %7s %12s   %s\n", "form", "bytes", "reader", "floor", "ratio", "reader/byte",
           "target: the reader at most 1.50 of the floor"
    split("lf crlf comments", order, " ")
    for (k = 1; k <= 3; ++k) {
      f = order[k]
      r = count[f, "Reader"] / count[f, "Floor"]
      printf "%-9s %10d %14.0f %14.0f %7.2f %12.1f   %s\n", f, bytes[f], count[f, "Reader"], count[f, "Floor"], r,
             count[f, "Reader"] / bytes[f], r <= 1.5 ? "met" : "not met"
    }
  }'
"$build/bench/reader_bench" time 5 | awk '{ printf "%-9s %-7s %.4f s, %.1f MB/s\n", $2, $3, $4, $5 }'

if command -v gnuplot >/dev/null; then
  gnuplot <<PLOT
set terminal svg size 720,480 dynamic font "sans,12"
set output "$work/end_to_end_growth.svg"
set title "Dense problem files n x n, costs 1..1000: the whole path, median wall time"
set xlabel "n (suppliers = consumers)"
set ylabel "seconds"
set logscale xy
set key top left
set grid
set datafile missing NaN
plot "$work/end_to_end_growth.dat" using 1:2 with linespoints title "transport --solve --answers, closed", \
     "" using 1:3 with linespoints title "LEMON reading the file, closed", \
     "" using 1:4 with linespoints title "transport --solve --answers, open", \
     "" using 1:5 with linespoints title "LEMON reading the file, open"
PLOT
  echo
  echo "the growth with the size: $work/end_to_end_growth.dat, plotted in $work/end_to_end_growth.svg"
fi
