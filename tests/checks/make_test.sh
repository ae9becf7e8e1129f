#!/usr/bin/env bash
# make test on a small stand-in project with a test that fails and one with a very long name:
# both suites run although the first fails, every status line fits 80 columns, each suite
# ends with its summary line, no test is lost, and make fails.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
long="Suite/$(printf 'AVeryLongParametrisedTestName%.0s' {1..6})/case"
mkdir "$work/project"
cat >"$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.20)
project(standin NONE)
enable_testing()
add_test(NAME passes COMMAND true)
add_test(NAME fails COMMAND false)
add_test(NAME $long COMMAND true)
CMAKE
status=0
SOURCE_DIR="$work/project" make -s -C "$root" test JOBS=2 BUILD="$work/release" \
  SANITIZE_BUILD="$work/sanitize" >"$work/out" 2>&1 || status=$?
bad=0
complain() { echo "FAIL: $*"; bad=1; }
[ "$status" != 0 ] || complain "make test succeeded with a failing test"
for suite in release sanitizer; do
  grep -qx "$suite: FAILED, 1 of 3 tests failed (log: $work/${suite/sanitizer/sanitize}/suite.log)" "$work/out" ||
    complain "no summary line for the $suite suite"
  [ "$(grep -cE '^ *[0-9]+/3 ' "$work/out")" = 6 ] || complain "not every test has its status line"
done
[ "$(grep -cE '^ *[0-9]+/3 \*\*\*Failed .* fails$' "$work/out")" = 2 ] || complain "the failing test is not shown failed"
grep -qF -- "- $long (Failed)" "$work/out" && complain "the long name is listed as failed"
longest=$(grep -E '^ *[0-9]+/3 ' "$work/out" | while IFS= read -r line; do echo "${#line}"; done | sort -n | tail -1)
[ "${longest:-0}" -le 80 ] || complain "a status line of $longest columns"
[ "$bad" = 0 ] || { echo "--- make test said ---"; cat "$work/out"; exit 1; }
echo ok
