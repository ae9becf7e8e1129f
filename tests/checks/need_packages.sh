#!/usr/bin/env bash
# scripts/need-packages.sh with stand-ins for dpkg-query, apt-get and id: packages already
# there install nothing and say nothing; missing ones say one line while apt's many lines go
# to the log; a failed installation shows the log and fails; without root it names the line
# to run and fails.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# Installed are the packages whose names start with "here".
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
case "$3" in here*) printf 'install ok installed' ;; *) exit 1 ;; esac
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$WORK_DIR/calls"
[ "$1" = install ] || exit 0
i=0; while [ $i -lt 600 ]; do echo "Selecting previously unselected package $i."; i=$((i + 1)); done
[ -z "${APT_FAILS:-}" ] || { echo "E: Unable to locate package $4"; exit 100; }
STUB
cat >"$work/bin/id" <<'STUB'
#!/bin/sh
echo "${USER_ID:-0}"
STUB
chmod +x "$work/bin/"*
bad=0
complain() { echo "FAIL: $*"; bad=1; }
# need [VAR=VALUE...] PACKAGES...: the script's exit code, its output in out.
need() {
  local status=0
  env PATH="$work/bin:$PATH" WORK_DIR="$work" PACKAGES_LOG="$work/log" "$@" >"$work/out" 2>&1 || status=$?
  echo "$status"
}

[ "$(need "$root/scripts/need-packages.sh" here-a here-b)" = 0 ] || complain "installed packages: not exit 0"
[ -s "$work/out" ] && complain "installed packages said: $(cat "$work/out")"
[ -e "$work/calls" ] && complain "installed packages ran apt-get"

[ "$(need "$root/scripts/need-packages.sh" here-a gone-b gone-c)" = 0 ] || complain "an installation failed: $(cat "$work/out")"
[ "$(cat "$work/out")" = "Installing gone-b gone-c (log: $work/log)" ] || complain "an installation said: $(head -3 "$work/out")"
[ "$(grep -c '^Selecting' "$work/log")" = 600 ] || complain "apt's output is not in the log"
grep -qx "apt-get install -y -qq gone-b gone-c" "$work/calls" || complain "apt-get was not asked for the missing packages"

[ "$(need APT_FAILS=1 "$root/scripts/need-packages.sh" gone-b)" != 0 ] || complain "a failed installation succeeded"
grep -qx "E: Unable to locate package gone-b" "$work/out" || complain "a failed installation did not show the log"
tail -1 "$work/out" | grep -qx "Installing gone-b failed (log: $work/log)" || complain "no last line for the failure"

[ "$(need USER_ID=1000 "$root/scripts/need-packages.sh" gone-b)" != 0 ] || complain "without root it succeeded"
grep -qx "  sudo apt-get install gone-b" "$work/out" || complain "without root: $(cat "$work/out")"
[ "$bad" = 0 ] || exit 1
echo ok
