# The problem on the maximum and prohibited routes in a real terminal, each screen against the
# console model told the same options: M typed into a cost field with --prohibited (Latin and
# Cyrillic, either case; Backspace takes it back, no digit after it), files with the word max,
# and the end without an admissible plan with exit code 4.
source "$(dirname "$0")/lib.sh"

# The steps of typing the values: each value's characters and Enter.
entry_steps() { local value steps=0; for value in "$@"; do steps=$((steps + ${#value} + 1)); done; echo $steps; }

# Columns FIRST to FIRST+COUNT-1 of row N, counted in characters.
row_cut() { local row; row=$(tm_row "$1"); echo "${row:$(($2 - 1)):$3}"; }

# model_and_pane OPTIONS -- TOKEN... : the model's run of the script with the options, and a
# fresh pane for the program with the same options.
model_and_pane() {
  local options=()
  while [ "$1" != "--" ]; do options+=("$1"); shift; done
  shift
  model_run "${options[@]}" "$@"
  rm -f "$WORK/rc"
  TRANSPORT_ARGS="${options[*]}" tm_start
}

# A typed 3x3 with three prohibited routes, two tables to the optimum F=180: M typed as m, as
# the Cyrillic М (a digit after it ignored, Backspace taking it back, then the Cyrillic м) and
# as M; a letter M after a digit is ignored.
model_and_pane --prohibited -- $(entry_keys 3 3 10 20 30 15 25 20 3) m Enter 5 Enter 2 Enter 4 Enter \
  М 7 BSpace м Enter M Enter 1 M Enter 6 Enter $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run of the typed 3x3"
tm_play_to_end 0
tm_rows 6 6 | grep -qF "│   A1  ║ 3     │ M     │ 5     ║ 0  │" || fail "the cost line of A1 with its M"
tm_row 4 | grep -qF "F2=180" || fail "F2=180 on the last table"
"${TM[@]}" kill-server >/dev/null 2>&1 || true

# A typed 2x2 whose every plan ships on a prohibited route: "Нет допустимого плана" from
# column 39 of the status line, potentials M-1 and -M+2, F1=5M+15, exit code 4 after a key.
model_and_pane --prohibited -- $(entry_keys 2 2 10 10 15 5 1) M Enter M Enter 1 Enter Space Space
expect_eq "$MODEL_END" "exit 4" "the model's run of the typed 2x2"
tm_play_to_end 0
expect_eq "$(row_cut 1 39 21)" "Нет допустимого плана" "the status line at the end"
"${TM[@]}" kill-server >/dev/null 2>&1 || true

# Without --prohibited the cost field takes digits only: M is not echoed and counts for nothing.
model_and_pane -- $(entry_keys 2 2 10 10 15 5) M 1 Enter m 9 Enter М 9 Enter 1 Enter $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run without --prohibited"
tm_play_to_end 0
tm_rows 6 6 | grep -qF "│   A1  ║ 1     │ 9     ║" || fail "M typed without --prohibited is not ignored"
"${TM[@]}" kill-server >/dev/null 2>&1 || true

# transport FILE with the word max: the run starts on the screen the typed run with --max shows
# at the first pause after the entry, "(макс)" on the status line, four tables to F4=580.
cat >"$WORK/max.txt" <<'TEXT'
# profits: the largest F
max
3 4
20 30 25
15 20 25 10
7 3 8 6
5 9 2 7
4 6 9 5
TEXT
values=(3 4 20 30 25 15 20 25 10 7 3 8 6 5 9 2 7 4 6 9 5)
model_run --max $(entry_keys "${values[@]}") $(printf 'Space %.0s' {1..20})
expect_eq "$MODEL_END" "exit 0" "the model's run on the maximum"
rm -f "$WORK/rc"
TRANSPORT_ARGS="$WORK/max.txt" tm_start
tm_play_to_end "$(entry_steps "${values[@]}")"
expect_eq "$(row_cut 1 13 6)" "(макс)" "the mark of the maximum"
tm_row 6 | grep -qF "F4=580" || fail "F4=580 on the last table"
"${TM[@]}" kill-server >/dev/null 2>&1 || true

# A file on the maximum with prohibited routes that every plan must use: the routes are -M, the
# plan has no admissible form, exit code 4.
printf 'max 2 2\n10 10\n15 5\n1 M\nm 1\n' >"$WORK/max_m.txt"
values=(2 2 10 10 15 5 1 M M 1)
model_run --max --prohibited $(entry_keys "${values[@]}") Space Space
expect_eq "$MODEL_END" "exit 4" "the model's run on the maximum with M"
rm -f "$WORK/rc"
TRANSPORT_ARGS="$WORK/max_m.txt" tm_start
tm_play_to_end "$(entry_steps "${values[@]}")"
tm_rows 6 6 | grep -qF "│   A1  ║ 1     │ -M    ║" || fail "a prohibited route on the maximum is not shown -M"
expect_eq "$(row_cut 1 39 21)" "Нет допустимого плана" "the status line at the end on the maximum"

# --practice on the file on the maximum with prohibited routes: the student types the values in
# M as a cost is typed (the Cyrillic м as well), and the practice ends as the normal run does,
# "Нет допустимого плана", exit code 4, with the attempts in the transcript.
row1_has() { tm_row 1 | grep -qF -- "$1"; }
ask() {
  local question=$1
  shift
  tm_until "row 1 shows $question" row1_has "$question"
  tm_key "$@"
}
rm -f "$WORK/rc"
TRANSPORT_ARGS="--practice --transcript $WORK/practice.txt $WORK/max_m.txt" tm_start
ask "План A1-B1:" 1 0 Enter
ask "План A1-B2:" Enter
ask "План A2-B1:" 5 Enter
ask "План A2-B2:" 5 Enter
ask "alfa2:" - M - 1 Enter
ask "betta1:" 1 Enter
ask "betta2:" м + 2 Enter
ask "F1:" - 5 M + 1 5 Enter
ask "Нажмите любую клавишу" Space
ask "Оценка A1-B2:" - 2 m - 2 Enter
ask "Нет допустимого плана" Space
expect_eq "$(tm_wait_exit)" 4 "exit code of the practice without an admissible plan"
grep -qF "Таблица 1. betta2: M+2 - верно" "$WORK/practice.txt" || fail "the transcript lacks betta2 typed with м"
grep -qF "Таблица 1. F1: -5M+15 - верно" "$WORK/practice.txt" || fail "the transcript lacks F1 in M"
grep -qF "все оценки не больше 0, но оптимальный план везёт по запрещённому маршруту (M): нет допустимого плана" \
  "$WORK/practice.txt" || fail "the transcript lacks the end on the maximum"
grep -qF "Тренировка: итог" "$WORK/practice.txt" || fail "the transcript lacks the score"
"${TM[@]}" kill-server >/dev/null 2>&1 || true
echo ok
