# --transcript=FILE (or --transcript FILE): the file holds, in UTF-8, every screen the user
# looked at while the program waited for a key, the same screen once; a FILE that cannot be
# created is refused with a message before the screen is touched, exit code 2. A FILE that
# stops taking the text (a full device, a pipe whose reader left, the size limit of ulimit -f)
# does not stop the run and raises no signal: at the end the terminal is restored as always,
# the file name and the reason are reported, exit code 74.
source "$(dirname "$0")/lib.sh"

model_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
TRANSPORT_ARGS="--transcript=$WORK/transcript.txt" tm_start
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
cleanup

# case | file | the shell's prelude | reason
fifo_prelude='mkfifo $WORK/fifo; head -c 1000 $WORK/fifo >/dev/null & echo $! >$WORK/reader'
cases=(
  "full device|/dev/full||No space left on device"
  "reader gone|\$WORK/fifo|$fifo_prelude|Broken pipe"
  "ulimit -f 2|\$WORK/transcript.txt|ulimit -f 2|File too large"
)
# The reader of the fifo ends after 1000 bytes: the run goes on once it has gone (the first
# table is more than that), so that the writes after it find the pipe broken.
reader_gone() { [ -s "$WORK/reader" ] && ! kill -0 "$(cat "$WORK/reader")" 2>/dev/null; }
model_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
last=${#MODEL_STEPS[@]}
for case in "${cases[@]}"; do
  IFS='|' read -r what file RUN_PRELUDE reason <<<"$case"
  WORK=$(mktemp -d)
  file=${file//\$WORK/$WORK}
  RUN_PRELUDE=${RUN_PRELUDE//\$WORK/$WORK}
  TRANSPORT_ARGS="--transcript $file" tm_start
  tm_play 0 20
  [ "$what" = "reader gone" ] && tm_until "the fifo's reader gone" reader_gone
  tm_play 20 "$last"
  expect_eq "$(tm_wait_exit)" 74 "exit code ($what)"
  tm_expect_model "$last" --after-exit
  tm_check_stty
  expect_eq "$(cat "$WORK/stderr")" "transport: ошибка записи в файл $file: $reason" "the message ($what)"
  expect_eq "$(cat "$WORK/shell.stderr")" "" "the shell's report ($what)"
  cleanup
done
echo ok
