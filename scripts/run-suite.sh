#!/usr/bin/env bash
# run-suite.sh NAME BUILD_DIR JOBS SUMMARY_FILE [CMAKE_ARGS...]
# One test suite of `make test`: configures and builds BUILD_DIR from SOURCE_DIR (default: the
# project) with the CMake arguments, runs its tests, and prints each result on one line that
# fits 80 columns (status, time, name; a name too long for the line is shortened in the
# middle, the full names of failed tests follow at the end). The suite's one-line summary goes
# to SUMMARY_FILE. The build's lines go to BUILD_DIR/build.log, shown only when the build fails.
# Exits non-zero when the build or a test failed.
set -uo pipefail
name=$1 build=$2 jobs=$3 summary=$4
shift 4
source_dir=${SOURCE_DIR:-$(cd "$(dirname "$0")/.." && pwd)}
width=${SUITE_WIDTH:-80}

say() { echo "$name: $*" >"$summary"; }
mkdir -p "$build" "$(dirname "$summary")"
say "not run"

if ! cmake -S "$source_dir" -B "$build" "$@" >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  say "FAILED, cmake could not configure $build (see above)"
  exit 1
fi
# The build's own lines go to its log; they are shown only when it fails.
echo "$name: building $build (log: $build/build.log)"
if ! cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  say "FAILED, the build failed (see above)"
  exit 1
fi

# ctest's status lines are padded to the longest test name; they are written anew.
log="$build/suite.log"
(cd "$build" && ctest --output-on-failure -j "$jobs") 2>&1 | tee "$log.raw" | awk -v width="$width" '
  /^ +Start +[0-9]+: / { next }
  match($0, /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: /) {
    head = substr($0, 1, RLENGTH); rest = substr($0, RLENGTH + 1)
    split(head, part, " "); counter = part[1]
    # NAME, the padding dots, the status, the time
    if (match(rest, / \.* *[^ .].* +[0-9.]+ sec$/)) {
      test = substr(rest, 1, RSTART - 1); tail = substr(rest, RSTART)
      sub(/^ \.* */, "", tail); sub(/ sec$/, "s", tail); gsub(/  +/, " ", tail)
      line = sprintf("%7s %s  ", counter, tail)
      room = width - length(line)
      if (length(test) > room && room > 10) {
        keep = room - 3
        test = substr(test, 1, int(keep / 2)) "..." substr(test, length(test) - (keep - int(keep / 2)) + 1)
      }
      print line test
      fflush()
      next
    }
  }
  { print; fflush() }'
status=${PIPESTATUS[0]}
mv "$log.raw" "$log"
# "99% tests passed, 1 tests failed out of 255"
read -r failed total < <(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' "$log" | tail -1)
if [ "$status" = 0 ] && [ -n "${total:-}" ]; then
  say "ok, all $total tests passed"
elif [ -n "${total:-}" ]; then
  say "FAILED, $failed of $total tests failed (log: $log)"
else
  say "FAILED, ctest did not finish (log: $log)"
fi
exit "$status"
