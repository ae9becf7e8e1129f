# The transcript saved from the page, mid-run and at the end, against the one the real program
# writes with --transcript in a terminal for the same keys.
# test_transcript.sh PROGRAM PAGE (MODEL_SCREENS and PANE_COMPARE in the environment)
source "$(dirname "$0")/../tmux/lib.sh"
PAGE=$(readlink -f "$2")

model_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
TRANSPORT_ARGS="--transcript $WORK/terminal.txt" tm_start
tm_play_to_end 0
/usr/bin/python3 "$(dirname "$0")/page_case.py" "$PAGE" "$MODEL_SCREENS" transcript --terminal "$WORK/terminal.txt" ||
  fail "the page's transcript"
