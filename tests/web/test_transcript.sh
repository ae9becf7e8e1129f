# The transcript saved from the page, mid-run and at the end, against the one the real program
# writes with --transcript in a terminal for the same keys: a typed run, and a run from a
# problem file (transport FILE in the terminal, the file opened on the page).
# test_transcript.sh PROGRAM PAGE (MODEL_SCREENS and PANE_COMPARE in the environment)
source "$(dirname "$0")/../tmux/lib.sh"
PAGE=$(readlink -f "$2")
page_case() { /usr/bin/python3 "$(dirname "$0")/page_case.py" "$PAGE" "$MODEL_SCREENS" transcript "$@"; }

entry=$(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1)
model_run $entry $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
TRANSPORT_ARGS="--transcript $WORK/terminal.txt" tm_start
tm_play_to_end 0
page_case --terminal "$WORK/terminal.txt" || fail "the page's transcript of a typed run"
cleanup

WORK=$(mktemp -d)
model_run $entry $(printf 'Space %.0s' {1..10})
printf '2 3\n30 25\n20 15 10\n4 2 4\n3 5 1\n' >"$WORK/problem.txt"
typed=$(for token in $entry; do [ "$token" = Enter ] && echo x || echo "$token"; done | tr -d '\n' | wc -c)
TRANSPORT_ARGS="--transcript $WORK/terminal.txt $WORK/problem.txt" tm_start
tm_play_to_end "$typed"
page_case --terminal "$WORK/terminal.txt" --problem "$WORK/problem.txt" || fail "the page's transcript of a run from a file"
echo ok
