# The pane closed under the running program (tmux kill-pane): the terminal hangs up and the
# program ends at once, leaving no process behind that could spin. With SIGHUP ignored (as
# under nohup) it still ends, on the end of its input, with exit code 1.
source "$(dirname "$0")/lib.sh"

# Fails unless the process is gone (or a zombie, which uses no CPU) within ten seconds (it
# goes at once; the bound is for a loaded machine).
expect_gone() {
  local pid=$1 state=""
  for ((k = 0; k < 200; k++)); do
    state=$(ps -o stat=,time= -p "$pid" 2>/dev/null || true)
    [ -z "$state" ] || [[ "$state" == Z* ]] && return 0
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  fail "the program still ran after the pane was closed: stat and CPU time $state"
}

# prelude of the pane's shell, the exit code recorded afterwards ("" when the shell dies too)
cases=("|" "trap '' HUP|1")
for case in "${cases[@]}"; do
  RUN_PRELUDE=${case%|*}
  status=${case#*|}
  WORK=$(mktemp -d)
  model_run $(entry_keys 2 3 30) 2
  tm_start
  tm_play_to_end 0
  pid=$(tm_program_pid)
  "${TM[@]}" kill-pane -t t
  expect_gone "$pid"
  if [ -n "$status" ]; then
    expect_eq "$(tm_wait_exit)" "$status" "exit code once the terminal hung up"
  fi
  cleanup
done
echo ok
