# Ctrl-Z and fg from an interactive shell: the program gives the terminal back as it found it
# and stops with its whole job, so the shell's prompt comes back, also when a shell script
# started it; after fg the whole screen is drawn again and the run goes on to the end.
source "$(dirname "$0")/lib.sh"

script=$(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1)$(printf 'Space %.0s' {1..10})

# how the program is started | the step before which Ctrl-Z is pressed
cases=(
  "\$PROGRAM|9"                      # the field of A2 holding "25"
  "sh -c '\$PROGRAM; exit \$?'|31"   # at the pause of the open problem
)
for case in "${cases[@]}"; do
  command=${case%|*}
  stop=${case#*|}
  WORK=$(mktemp -d)
  model_run $script
  expect_eq "$MODEL_END" "exit 0" "the model's run"
  tm_start_shell
  tm_command "stty -g >$WORK/stty.before"
  tm_wait_file "$WORK/stty.before"
  tm_command "export PROGRAM=$PROGRAM; $command 2>$WORK/stderr"
  tm_play 0 "$stop"
  tm_expect_model "$stop"
  tm_key C-z
  tm_wait_text "Stopped"
  tm_command "stty -g >$WORK/stty.stopped"
  tm_wait_file "$WORK/stty.stopped"
  cmp -s "$WORK/stty.before" "$WORK/stty.stopped" ||
    fail "terminal settings while stopped: $(cat "$WORK/stty.before") -> $(cat "$WORK/stty.stopped")"
  tm_command "fg"
  tm_play "$stop" "${#MODEL_STEPS[@]}"
  tm_wait_text "shell>"
  tm_command "echo \$? >$WORK/rc; stty -g >$WORK/stty.after"
  tm_wait_file "$WORK/stty.after"
  expect_eq "$(cat "$WORK/rc")" 0 "exit code of [$command]"
  tm_check_stty
  cleanup
done
echo ok
