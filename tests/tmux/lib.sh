# Helpers for running the real program in a tmux pane: start it, type, read the screen back.
# Each test script sources this file and gets the program's path as its first argument.
set -euo pipefail

PROGRAM=$(readlink -f "$1")
WORK=$(mktemp -d)
SOCKET="transport-test-$$"
TM=(tmux -L "$SOCKET" -f /dev/null)

cleanup() {
  "${TM[@]}" kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if "${TM[@]}" has-session 2>/dev/null; then
    echo "--- screen ---" >&2
    "${TM[@]}" capture-pane -p -t t >&2 || true
  fi
  exit 1
}

# tm_start [COLUMNS ROWS] -- ENV... : runs the program in a new pane of that size, inside a
# shell that records the terminal settings before and after it and its exit code.
tm_start() {
  local columns=80 rows=25
  if [ "${1:-}" != "--" ] && [ $# -ge 2 ]; then columns=$1; rows=$2; shift 2; fi
  [ "${1:-}" = "--" ] && shift
  cat >"$WORK/run.sh" <<SCRIPT
stty -g >"$WORK/stty.before"
env LANG=C.UTF-8 LC_ALL=C.UTF-8 $* "$PROGRAM" \${TRANSPORT_ARGS:-} 2>"$WORK/stderr"
echo \$? >"$WORK/rc.tmp"
stty -g >"$WORK/stty.after"
mv "$WORK/rc.tmp" "$WORK/rc"
exec sleep 600
SCRIPT
  "${TM[@]}" new-session -d -s t -x "$columns" -y "$rows" "bash --noprofile --norc $WORK/run.sh"
  "${TM[@]}" set-option -t t status off >/dev/null
}

# Text typed literally, and named keys (Enter, BSpace, Escape, Up, F1, C-c ...).
tm_type() { "${TM[@]}" send-keys -t t -l "$1"; }
tm_key() { "${TM[@]}" send-keys -t t "$@"; }

tm_screen() { "${TM[@]}" capture-pane -p -t t; }
tm_screen_colours() { "${TM[@]}" capture-pane -p -e -t t; }

# Waits until the screen shows the text (a fixed string), or fails.
tm_wait_text() {
  local text=$1 tries=${2:-100}
  for ((k = 0; k < tries; k++)); do
    if tm_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  fail "the screen never showed: $text"
}

# Waits until the program has ended and prints its exit code.
tm_wait_exit() {
  local tries=${1:-100}
  for ((k = 0; k < tries; k++)); do
    if [ -f "$WORK/rc" ]; then cat "$WORK/rc"; return 0; fi
    sleep 0.05
  done
  fail "the program did not end"
}

# Fails unless the terminal settings after the program equal those before it.
tm_check_stty() {
  cmp -s "$WORK/stty.before" "$WORK/stty.after" ||
    fail "terminal settings changed: $(cat "$WORK/stty.before") -> $(cat "$WORK/stty.after")"
}

# Row N (1-based) of the screen.
tm_row() { tm_screen | sed -n "${1}p"; }

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"
}
