# --transcript=FILE (or --transcript FILE): the file holds, in UTF-8, the screen of every pause
# (the typing once, as the entered table on the first of them) and the final screen, then the
# summary: what --solve writes for the same problem under its file's heading. A FILE that cannot
# be created is refused with a message before the screen is touched, exit code 2. A FILE that
# stops taking the text (a full device, a pipe whose reader left, the size limit of ulimit -f)
# does not stop the run and raises no signal: at the end the terminal is restored as always,
# the file name and the reason are reported, exit code 74.
source "$(dirname "$0")/lib.sh"

# A closed 3x3 problem that takes four tables.
problem=(3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4)
model_run $(entry_keys "${problem[@]}") $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
TRANSPORT_ARGS="--transcript=$WORK/transcript.txt" tm_start
tm_play_to_end 0

echo "${problem[*]}" >"$WORK/problem.txt"
"$PROGRAM" --solve "$WORK/problem.txt" >"$WORK/solved.txt" || fail "--solve of the same problem failed"
# --solve writes the first plan's construction before table 1's screens (by rows, checked by
# hand: A1 serves B3 (3) 13; A2 B3 (6) 34, then of B1 and B2 at 8 the larger need, B2, its last
# 6; A3 finds B3 served, B2 (8) the 26 left, B1 (9) 12); the transcript keeps the screens alone.
dashes=$(printf -- '-%.0s' {1..80})
expect_eq "$(sed -n 2,3p "$WORK/solved.txt")" "Первый план (по строкам): A1B3 = 13, A2B3 = 34, A2B2 = 6, A3B2 = 26, A3B1 = 12.
$dashes" "--solve's first plan"
tail -n +4 "$WORK/solved.txt" >"$WORK/expected"
iconv -f UTF-8 -t UTF-8 "$WORK/transcript.txt" >/dev/null || fail "the transcript is not UTF-8"
cmp -s "$WORK/expected" "$WORK/transcript.txt" ||
  fail "the transcript differs from --solve's screens and summary: $(diff "$WORK/expected" "$WORK/transcript.txt" | head -5)"
[ "$(grep -c "^$dashes\$" "$WORK/transcript.txt")" -ge 5 ] || fail "fewer than 5 screens in the transcript"
grep -qF "Решение оптимально" "$WORK/transcript.txt" || fail "the transcript lacks the last screen"
grep -qF "Оптимальный план перевозок:" "$WORK/transcript.txt" || fail "the transcript lacks the summary"
grep -qF "Введите количество поставщиков" "$WORK/transcript.txt" && fail "the transcript keeps the typing"
cleanup

WORK=$(mktemp -d)
TRANSPORT_ARGS="--transcript $WORK/no/such/dir/transcript.txt" tm_start
expect_eq "$(tm_wait_exit)" 2 "exit code for a transcript that cannot be created"
expect_eq "$(cat "$WORK/stderr")" \
  "transport: не удаётся создать файл $WORK/no/such/dir/transcript.txt: нет такого файла или каталога" \
  "the message"
expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane"
tm_check_stty
cleanup

# case | file | the shell's prelude | reason
fifo_prelude='mkfifo $WORK/fifo; head -c 1000 $WORK/fifo >/dev/null & echo $! >$WORK/reader'
cases=(
  "full device|/dev/full||на устройстве не осталось места"
  "reader gone|\$WORK/fifo|$fifo_prelude|Broken pipe"
  "ulimit -f 2|\$WORK/transcript.txt|ulimit -f 2|файл слишком велик"
)
# The reader of the fifo ends after 1000 bytes: the run goes on once it has gone (the screens of
# the first pauses are more than that), so that the writes of the last four pauses find the
# pipe broken.
reader_gone() { [ -s "$WORK/reader" ] && ! kill -0 "$(cat "$WORK/reader")" 2>/dev/null; }
model_run $(entry_keys "${problem[@]}") $(printf 'Space %.0s' {1..10})
last=${#MODEL_STEPS[@]}
for case in "${cases[@]}"; do
  IFS='|' read -r what file RUN_PRELUDE reason <<<"$case"
  WORK=$(mktemp -d)
  file=${file//\$WORK/$WORK}
  RUN_PRELUDE=${RUN_PRELUDE//\$WORK/$WORK}
  TRANSPORT_ARGS="--transcript $file" tm_start
  tm_play 0 $((last - 4))
  [ "$what" = "reader gone" ] && tm_until "the fifo's reader gone" reader_gone
  tm_play $((last - 4)) "$last"
  expect_eq "$(tm_wait_exit)" 74 "exit code ($what)"
  tm_expect_model "$last" --after-exit
  tm_check_stty
  expect_eq "$(cat "$WORK/stderr")" "transport: ошибка записи в файл $file: $reason" "the message ($what)"
  expect_eq "$(cat "$WORK/shell.stderr")" "" "the shell's report ($what)"
  cleanup
done
echo ok
