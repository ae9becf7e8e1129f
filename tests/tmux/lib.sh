# Helpers for running the real program in a tmux pane: start it, type, read the screen back.
# Each test script sources this file and gets the program's path as its first argument.
set -euo pipefail

PROGRAM=$(readlink -f "$1")
WORK=$(mktemp -d)
TMUX_CONF="$(dirname "${BASH_SOURCE[0]}")/tmux.conf"
SOCKETS=()

# Every pane gets a tmux server of its own: a server just told to exit may still take a new
# session (and then go), so a server is never used again.
tm_new_server() {
  SOCKET="transport-test-$$-${#SOCKETS[@]}"
  SOCKETS+=("$SOCKET")
  TM=(tmux -L "$SOCKET" -f "$TMUX_CONF")
}
tm_new_server

cleanup() {
  local socket
  for socket in "${SOCKETS[@]}"; do tmux -L "$socket" kill-server >/dev/null 2>&1 || true; done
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
# shell that records the terminal settings before and after it and its exit code. The shell
# runs RUN_PRELUDE (if set) first, passes TRANSPORT_ARGS to the program and adds RUN_REDIRECTS
# (e.g. </dev/null) to its command line.
tm_start() {
  local columns=80 rows=25
  if [ "${1:-}" != "--" ] && [ $# -ge 2 ]; then columns=$1; rows=$2; shift 2; fi
  [ "${1:-}" = "--" ] && shift
  # The shell's own reports (a child killed by a signal) go to a file, not into the pane.
  cat >"$WORK/run.sh" <<SCRIPT
exec 2>"$WORK/shell.stderr"
${RUN_PRELUDE:-}
stty -g >"$WORK/stty.before"
env -u LANGUAGE LANG=C.UTF-8 LC_ALL=C.UTF-8 $* "$PROGRAM" \${TRANSPORT_ARGS:-} 2>"$WORK/stderr" ${RUN_REDIRECTS:-}
echo \$? >"$WORK/rc.tmp"
stty -g >"$WORK/stty.after"
mv "$WORK/rc.tmp" "$WORK/rc"
# The pane stays open for reading the screen, unless the terminal is gone (the pane closed).
if [ -t 0 ]; then exec sleep 600; fi
SCRIPT
  tm_new_server
  "${TM[@]}" new-session -d -s t -x "$columns" -y "$rows" "bash --noprofile --norc $WORK/run.sh"
  tm_wait_size "$columns" "$rows"
}

# tm_start_shell: an interactive shell with job control in a new 80x25 pane, its prompt
# "shell>". Commands are typed into it with tm_command.
tm_start_shell() {
  tm_new_server
  "${TM[@]}" new-session -d -s t -x 80 -y 25 \
    "env -u LANGUAGE PS1='shell> ' HISTFILE=/dev/null LANG=C.UTF-8 LC_ALL=C.UTF-8 bash --norc --noprofile -i"
  tm_wait_size 80 25
  tm_wait_text "shell>"
}

# The pane's size as tmux shows it, and as its terminal tells the program (TIOCGWINSZ), as
# "COLUMNSxROWS COLUMNSxROWS"; the terminal's part is empty once the pane is gone.
tm_sizes() {
  local tty shown told=""
  read -r tty shown < <("${TM[@]}" display-message -p -t t '#{pane_tty} #{pane_width}x#{pane_height}' 2>/dev/null) || true
  if [ -n "$tty" ] && told=$(stty -F "$tty" size 2>/dev/null); then
    told="${told#* }x${told% *}"
  fi
  echo "$shown $told"
}

# tm_wait_size COLUMNS ROWS : waits until the pane has the size and its terminal has been told
# (tmux tells the terminal of a resize later than it shows it, and may let a new size wait
# behind an earlier one), or fails.
tm_wait_size() {
  local want="${1}x${2} ${1}x${2}" now="" k
  for ((k = 0; k < 400; k++)); do
    now=$(tm_sizes)
    [ "$now" = "$want" ] && return 0
    sleep 0.05
  done
  fail "the pane never took the size ${1}x${2}: pane and terminal are $now"
}

# tm_resize COLUMNS ROWS : resizes the window and waits until the pane and its terminal have
# the size.
tm_resize() {
  "${TM[@]}" resize-window -t t -x "$1" -y "$2"
  tm_wait_size "$1" "$2"
}

# The bytes the program has read so far (from its terminal and from its own signal pipe).
tm_bytes_read() { sed -n 's/^rchar: //p' "/proc/$1/io"; }

# tm_wait_read PID COUNT : waits until the program has read more than COUNT bytes, or fails.
tm_wait_read() {
  local k
  for ((k = 0; k < 400; k++)); do
    [ "$(tm_bytes_read "$1")" -gt "$2" ] && return 0
    sleep 0.05
  done
  fail "the program never read what was typed"
}

# tm_command LINE : types the line into the pane's shell and presses Enter.
tm_command() {
  "${TM[@]}" send-keys -t t -l "$1"
  "${TM[@]}" send-keys -t t Enter
}

# Waits until the file exists (written by a command in the pane), or fails.
tm_wait_file() {
  local k
  for ((k = 0; k < 400; k++)); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  fail "no file $1"
}

# Text typed literally, and named keys (Enter, BSpace, Escape, Up, F1, C-c ...).
tm_type() { "${TM[@]}" send-keys -t t -l "$1"; }
tm_key() { "${TM[@]}" send-keys -t t "$@"; }

tm_screen() { "${TM[@]}" capture-pane -p -t t; }
tm_screen_colours() { "${TM[@]}" capture-pane -p -e -t t; }

# Waits until the screen shows the text (a fixed string), or fails.
tm_wait_text() {
  local text=$1 tries=${2:-400}
  for ((k = 0; k < tries; k++)); do
    if tm_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.05
  done
  fail "the screen never showed: $text"
}

# Waits until the program has ended and prints its exit code.
tm_wait_exit() {
  local tries=${1:-400}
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

# Rows FIRST to LAST of the screen, trailing blanks trimmed.
tm_rows() { tm_screen | sed -n "${1},${2}p" | sed 's/ *$//'; }

# tm_wait_rows FIRST LAST TEXT WHAT : waits until rows FIRST to LAST are the text (a frame
# reaches tmux in pieces: one row already shown says nothing of the rows after it), or fails.
tm_wait_rows() {
  local k
  for ((k = 0; k < 400; k++)); do
    [ "$(tm_rows "$1" "$2")" = "$3" ] && return 0
    sleep 0.05
  done
  fail "$4: rows $1 to $2 never became [$3], they are [$(tm_rows "$1" "$2")]"
}

# tm_until WHAT COMMAND... : waits until the command succeeds, or fails.
tm_until() {
  local what=$1 k
  shift
  for ((k = 0; k < 400; k++)); do
    "$@" && return 0
    sleep 0.05
  done
  fail "never: $what"
}

expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"
}

# The process id of the program running in the pane (the child of the pane's shell).
tm_program_pid() {
  local shell pid k
  shell=$("${TM[@]}" display-message -p -t t '#{pane_pid}')
  for ((k = 0; k < 400; k++)); do
    pid=$(ps -o pid= --ppid "$shell" | tr -d ' ' | head -1)
    if [ -n "$pid" ] && [ "$(readlink -f "/proc/$pid/exe" 2>/dev/null)" = "$PROGRAM" ]; then
      echo "$pid"
      return 0
    fi
    sleep 0.05
  done
  fail "the program's process was not found under the pane's shell $shell"
}

# --- The console model ------------------------------------------------------------------------
# The screens the program must show come from running it in-process on its console model
# (tests/tools/model_screens.cpp) with the same key script; pane_compare compares a captured
# pane with one of them cell by cell. CTest passes both tools' paths.
MODEL_SCREENS=${MODEL_SCREENS:-$(dirname "$PROGRAM")/tests/model_screens}
PANE_COMPARE=${PANE_COMPARE:-$(dirname "$PROGRAM")/tests/pane_compare}
MODEL="$WORK/model"

# entry_keys VALUE... : the key script that types each value and presses Enter.
entry_keys() { local value; for value in "$@"; do printf '%s Enter ' "$value"; done; }

# model_run TOKEN... : the model's screens for the key script (see tests/tools/key_script.h).
# Sets MODEL_STEPS (the steps the program takes, "NAME COUNT" each) and MODEL_END ("exit CODE"
# or "waiting").
model_run() {
  [ -x "$MODEL_SCREENS" ] && [ -x "$PANE_COMPARE" ] || fail "the tools model_screens and pane_compare are not built"
  MODEL="$WORK/model"
  rm -rf "$MODEL"
  mkdir -p "$MODEL"
  "$MODEL_SCREENS" "$MODEL" "$@" || fail "the model could not run the key script"
  mapfile -t MODEL_STEPS <"$MODEL/steps"
  MODEL_END=$(cat "$MODEL/end")
}

# The pane as pane_compare reads it: the text with its escape sequences, then the cursor and
# the pane's height.
tm_capture() { "${TM[@]}" capture-pane -p -e -t t "$@" \; display-message -p -t t '#{cursor_x},#{cursor_y},#{pane_height}'; }

# tm_expect_model N [--no-colour] [--after-exit] : waits (bounded) until the pane shows the
# model's screen N, or fails with the first differing cell.
tm_expect_model() {
  local n=$1 difference="" status=0 k
  shift
  local capture=()
  [[ " $* " == *" --after-exit "* ]] && capture=(-S -1)
  for ((k = 0; k < 1000; k++)); do
    status=0
    difference=$(tm_capture "${capture[@]}" | "$PANE_COMPARE" "$@" "$MODEL/screen.$n") || status=$?
    [ "$status" = 0 ] && return 0
    [ "$status" = 1 ] || fail "pane_compare could not compare with screen $n"
    sleep 0.02
  done
  echo "--- the model's screen $n ---" >&2
  sed -n 2,26p "$MODEL/screen.$n" >&2
  local when="after the last step"
  [ -n "${MODEL_STEPS[n]:-}" ] && when="the wait before step $n: ${MODEL_STEPS[n]}"
  fail "the pane never showed the model's screen $n ($when): $difference"
}

# tm_send_step NAME COUNT : presses the key COUNT times at once (a one-character name is typed
# literally).
tm_send_step() {
  if [ ${#1} = 1 ]; then
    "${TM[@]}" send-keys -t t -N "$2" -l "$1"
  else
    "${TM[@]}" send-keys -t t -N "$2" "$1"
  fi
}

# tm_play FROM TO [--no-colour] : steps FROM to TO-1 of the model's script, each sent once the
# pane shows the model's screen of the wait before it.
tm_play() {
  local from=$1 to=$2 name count s
  shift 2
  for ((s = from; s < to; s++)); do
    tm_expect_model "$s" "$@"
    read -r name count <<<"${MODEL_STEPS[s]}"
    tm_send_step "$name" "$count"
  done
}

# tm_play_to_end FROM [--no-colour] : the rest of the script; then the last screen, and for a
# program that ends, its exit code, the screen left behind and the terminal settings.
tm_play_to_end() {
  local from=$1
  shift
  local last=${#MODEL_STEPS[@]}
  tm_play "$from" "$last" "$@"
  if [ "$MODEL_END" = waiting ]; then
    tm_expect_model "$last" "$@"
    return 0
  fi
  expect_eq "exit $(tm_wait_exit)" "$MODEL_END" "the end of the program"
  tm_expect_model "$last" --after-exit "$@"
  tm_check_stty
}

# tm_whole_run TOKEN... : a whole run typed as the tokens, then Space at every pause, checked
# against the model at every key wait and at the end.
tm_whole_run() {
  model_run "$@" $(printf 'Space %.0s' {1..40})
  expect_eq "$MODEL_END" "exit 0" "the model's run of the script"
  tm_start
  tm_play_to_end 0
}
