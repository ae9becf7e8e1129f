# Signals that end the program in the middle of a run (SIGTERM, SIGHUP, and those nobody
# expects: SIGPIPE, SIGXFSZ, SIGUSR1, SIGALRM, SIGSYS): the program puts the terminal back as
# it found it, leaves the screen it showed, and dies of the signal (exit status 128 + the
# signal).
source "$(dirname "$0")/lib.sh"

entry=$(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1)
# signal, exit status, the key script up to the moment of the signal
cases=(
  "TERM 143 $entry Space"              # at the pause of table 1
  "HUP 129 $(entry_keys 2 3 30 25) 2"  # with a digit typed into the field of B1
  "PIPE 141 $(entry_keys 2 3 30) 2"
  "XFSZ 153 $entry Space"
  "USR1 138 $(entry_keys 2 3 30 25) 2"
  "ALRM 142 $(entry_keys 2 3)"
  "SYS 159 $entry Space"
)
# No core files from the signals that dump one.
RUN_PRELUDE="ulimit -c 0"
for case in "${cases[@]}"; do
  read -r signal status script <<<"$case"
  WORK=$(mktemp -d)
  model_run $script
  expect_eq "$MODEL_END" waiting "the model's run up to the signal"
  tm_start
  tm_play_to_end 0
  kill -s "$signal" "$(tm_program_pid)"
  expect_eq "$(tm_wait_exit)" "$status" "exit status after SIG$signal"
  tm_check_stty
  tm_expect_model "${#MODEL_STEPS[@]}" --after-exit
  expect_eq "$(cat "$WORK/stderr")" "" "standard error after SIG$signal"
  cleanup
done
echo ok
