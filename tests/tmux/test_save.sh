# --save FILE: the typed problem is written to FILE once its last cost is entered, whole (a
# temporary file renamed), and transport FILE then shows the same screens. A FILE that cannot
# be created is refused before the screen is touched.
source "$(dirname "$0")/lib.sh"

values=(2 3 30 25 15 10 20 4 2 4 3 5 1)
entry=0
for value in "${values[@]}"; do entry=$((entry + ${#value} + 1)); done
model_run $(entry_keys "${values[@]}") $(printf 'Space %.0s' {1..12})
expect_eq "$MODEL_END" "exit 0" "the model's typed run"

mkdir "$WORK/saves"
saved="$WORK/saves/problem.txt"
TRANSPORT_ARGS="--save $saved" tm_start
# Up to the Enter of the last cost nothing is written.
tm_play 0 $((entry - 1))
tm_expect_model $((entry - 1))
expect_eq "$(ls -A "$WORK/saves")" "" "the folder before the last cost is entered"
tm_play $((entry - 1)) "$entry"
tm_expect_model "$entry"
tm_wait_file "$saved"
tm_play_to_end "$entry"
expect_eq "$(ls -A "$WORK/saves")" "problem.txt" "the files after the save"
expected=$(cat <<'TEXT'
# Na Nb: поставщиков и потребителей
2 3
# запасы A1..A2
30 25
# потребности B1..B3
15 10 20
# стоимости перевозки: строка поставщика A1..A2, столбец потребителя B1..B3
4 2 4
3 5 1
TEXT
)
expect_eq "$(cat "$saved")" "$expected" "the saved file"
cp "$saved" "$WORK/kept.txt"
cleanup

# The saved file runs as the typed run from the first pause on.
WORK=$(mktemp -d)
model_run $(entry_keys "${values[@]}") $(printf 'Space %.0s' {1..12})
cp /dev/stdin "$WORK/problem.txt" <<<"$expected"
TRANSPORT_ARGS="$WORK/problem.txt" tm_start
tm_play_to_end "$entry"
cleanup

# A run broken off before the last cost, by Ctrl-C or by SIGTERM, leaves no file behind.
for end in C-c TERM; do
  WORK=$(mktemp -d)
  TRANSPORT_ARGS="--save $WORK/never.txt" tm_start
  tm_wait_text "Введите количество поставщиков"
  if [ "$end" = C-c ]; then tm_key C-c; else kill -TERM "$(tm_program_pid)"; fi
  code=$(tm_wait_exit)
  [ "$code" = 255 ] || [ "$code" = 143 ] || fail "exit code $code after $end"
  expect_eq "$(ls -A "$WORK" | grep -c never)" 0 "files left after $end"
  cleanup
done

WORK=$(mktemp -d)
TRANSPORT_ARGS="--save $WORK/no/such/dir/problem.txt" tm_start
expect_eq "$(tm_wait_exit)" 2 "exit code for a file that cannot be created"
expect_eq "$(cat "$WORK/stderr")" \
  "transport: не удаётся создать файл $WORK/no/such/dir/problem.txt: нет такого файла или каталога" "the message"
expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane"
tm_check_stty
echo ok
