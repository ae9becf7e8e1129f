# --transcript FILE: the file holds, in UTF-8, every screen the user looked at while the
# program waited for a key, the same screen once; a FILE that cannot be created is refused
# with a message before the screen is touched, exit code 2.
source "$(dirname "$0")/lib.sh"

model_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
TRANSPORT_ARGS="--transcript $WORK/transcript.txt" tm_start
tm_play_to_end 0

# The expected file: the text of the model's screen at each key wait, the same screen once,
# the screens separated by a line of 80 dashes.
dashes=$(printf -- '-%.0s' {1..80})
: >"$WORK/expected"
previous=""
for ((s = 0; s < ${#MODEL_STEPS[@]}; s++)); do
  screen=$(sed -n 2,26p "$MODEL/screen.$s"; echo x)
  [ "$screen" = "$previous" ] && continue
  [ -n "$previous" ] && echo "$dashes" >>"$WORK/expected"
  printf '%s' "${screen%x}" >>"$WORK/expected"
  previous=$screen
done
iconv -f UTF-8 -t UTF-8 "$WORK/transcript.txt" >/dev/null || fail "the transcript is not UTF-8"
cmp -s "$WORK/expected" "$WORK/transcript.txt" ||
  fail "the transcript differs from the model's screens: $(diff "$WORK/expected" "$WORK/transcript.txt" | head -5)"
[ "$(grep -c "^$dashes\$" "$WORK/transcript.txt")" -ge 20 ] || fail "fewer than 21 screens in the transcript"
grep -qF "Решение оптимально" "$WORK/transcript.txt" || fail "the transcript lacks the last screen"
cleanup

WORK=$(mktemp -d)
TRANSPORT_ARGS="--transcript $WORK/no/such/dir/transcript.txt" tm_start
expect_eq "$(tm_wait_exit)" 2 "exit code for a transcript that cannot be created"
expect_eq "$(cat "$WORK/stderr")" \
  "transport: не удаётся создать файл $WORK/no/such/dir/transcript.txt: No such file or directory" \
  "the message"
expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane"
tm_check_stty
echo ok
