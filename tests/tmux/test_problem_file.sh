# transport FILE: the run starts at the first pause after the entry, on the very screen a typed
# run of the same values shows there, and goes on with keys as usual. A wrong file is refused
# with its message and exit code 65 before the terminal is touched.
source "$(dirname "$0")/lib.sh"

values=(3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4)
cat >"$WORK/closed.txt" <<'TEXT'
# a closed 3x3 problem that takes four tables
3 3
13 40 38
12 32 47
7 8 3
8 8 6
9 8 4
TEXT
# The typed run's steps: each value's digits and Enter; then a key at every pause.
entry=0
for value in "${values[@]}"; do entry=$((entry + ${#value} + 1)); done
model_run $(entry_keys "${values[@]}") $(printf 'Space %.0s' {1..20})
expect_eq "$MODEL_END" "exit 0" "the model's typed run"

TRANSPORT_ARGS="$WORK/closed.txt --transcript $WORK/transcript.txt" tm_start
tm_play_to_end "$entry"
# The transcript begins with the screen of the first pause, up to its last row that is not
# blank (the shell's $(...) drops the blank rows of the model's 25 alike).
expected_first=$(sed -n 2,26p "$MODEL/screen.$entry")
expect_eq "$(sed '/^-\{80\}$/,$d' "$WORK/transcript.txt")" "$expected_first" "the transcript's first screen"
[ "$(sed -n '/^-\{80\}$/{=;q}' "$WORK/transcript.txt")" -lt 25 ] || fail "the transcript keeps the blank rows of its first screen"
cleanup

# Wrong files: the message names the file, the line and the column; the pane stays empty.
WORK=$(mktemp -d)
printf '3 3\n13 40 38\n12 -32 47\n' >"$WORK/bad.txt"
TRANSPORT_ARGS="$WORK/bad.txt" tm_start
expect_eq "$(tm_wait_exit)" 65 "exit code for a wrong file"
expect_eq "$(cat "$WORK/stderr")" \
  "transport: $WORK/bad.txt:3:4: знак «-»: ожидается потребность B2, целое число от 0 до 999999 без знака" "the message"
expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane after a wrong file"
tm_check_stty
cleanup

WORK=$(mktemp -d)
TRANSPORT_ARGS="$WORK" tm_start
expect_eq "$(tm_wait_exit)" 65 "exit code for a directory"
expect_eq "$(cat "$WORK/stderr")" "transport: $WORK: это каталог, а не файл задачи" "the message for a directory"
expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane after a directory"
tm_check_stty
cleanup

# Files the console cannot show (a 7x4, a 1x3): read, then refused with the counts and the way
# to solve them, exit code 2; the pane stays empty. --practice and --save refuse them alike.
WORK=$(mktemp -d)
printf '7 4\n1 2 3 4 5 6 7\n8 9 10 1\n' >"$WORK/wide.txt"
for k in 1 2 3 4 5 6 7; do printf '1 2 3 4\n' >>"$WORK/wide.txt"; done
printf '1 3 6 1 2 3 4 5 6\n' >"$WORK/row.txt"
for args in "$WORK/wide.txt" "--practice $WORK/wide.txt" "--save $WORK/saved.txt $WORK/wide.txt" "$WORK/row.txt"; do
  file=${args##* }
  counts=$(head -c 3 "$file" | tr ' ' x)
  TRANSPORT_ARGS="$args" tm_start
  expect_eq "$(tm_wait_exit)" 2 "exit code for $args"
  expect_eq "$(cat "$WORK/stderr")" "transport: $file: консоль показывает задачи от 2 до 5 поставщиков и от 2 до 5 \
потребителей, а эта $counts; решите её командой transport --solve $file" "the message for $args"
  expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane after $args"
  tm_check_stty
  "${TM[@]}" kill-server 2>/dev/null || true
done
[ -e "$WORK/saved.txt" ] && fail "--save wrote a file for a problem the console cannot show"
echo ok
