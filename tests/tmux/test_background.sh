# The console's black background under the whole 80x25, blanks included, whatever the
# terminal's own colours, and nothing of it outside the 80x25; with NO_COLOR no colour at all.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # for the script itself: ${#} counts UTF-8 characters

# Waits (bounded) until the pane, captured with every blank up to each row's end (-N), equals
# model screen N with the black background under every one of its 2,000 cells.
expect_model_on_black() {
  local n=$1 difference="" status k
  for ((k = 0; k < 500; k++)); do
    status=0
    difference=$(tm_capture -N | "$PANE_COMPARE" "$MODEL/screen.$n") || status=$?
    if [ "$status" = 0 ]; then
      # Every row of the 80x25 was written to its end, and nothing beyond it.
      local row width=() line
      while IFS= read -r line; do
        line=$(printf '%s' "$line" | sed 's/\x1b\[[0-9;]*m//g')
        width+=("${#line}")
      done < <("${TM[@]}" capture-pane -p -N -t t)
      for ((row = 0; row < ${#width[@]}; row++)); do
        if ((row < 25)); then
          [ "${width[row]}" = 80 ] || fail "row $((row + 1)) is ${width[row]} cells wide, not 80"
        else
          [ "${width[row]}" = 0 ] || fail "row $((row + 1)), below the 80x25, holds ${width[row]} cells"
        fi
      done
      return 0
    fi
    [ "$status" = 1 ] || fail "pane_compare could not compare with screen $n"
    sleep 0.02
  done
  fail "the pane never showed the model's screen $n on black: $difference"
}

# In a pane larger than 80x25: the prompts, the table as it is typed in, the first table.
model_run $(entry_keys 2 2 30 20 25 25 4 2 3 5) Space
expect_eq "$MODEL_END" "waiting" "the model's run"
tm_start 100 30
expect_model_on_black 0
tm_screen_colours | head -1 | grep -qF $'\e[92m\e[40m' || fail "the prompt is not light green on black"
for ((s = 0; s < ${#MODEL_STEPS[@]}; s++)); do
  case "${MODEL_STEPS[s]}" in Enter*|Space*) expect_model_on_black "$s" ;; esac
  read -r name count <<<"${MODEL_STEPS[s]}"
  tm_send_step "$name" "$count"
done
expect_model_on_black ${#MODEL_STEPS[@]}
tm_key C-c
expect_eq "$(tm_wait_exit)" 255 "the exit code after Ctrl-C"
cleanup

# The way out resets the colours: the shell's prompt after the program is in the terminal's own.
WORK=$(mktemp -d)
tm_start_shell
tm_command "clear; $PROGRAM"
tm_wait_text "(2<=Na<=5)"
tm_key C-c
for ((k = 0; k < 200; k++)); do
  [ "$(tm_row 25)" = "shell> " ] || [ "$(tm_row 25)" = "shell>" ] && break
  sleep 0.05
done
expect_eq "$(tm_row 25 | sed 's/ *$//')" "shell>" "the prompt after the program"
prompt=$("${TM[@]}" capture-pane -p -e -S 24 -E 24 -t t)
# (The rest of the row is the program's: its blanks stay on black.)
[[ "$prompt" == "shell> "* ]] || fail "the prompt after the program is not in the terminal's own colours: $(printf '%q' "$prompt")"
cleanup

# NO_COLOR: not one escape sequence, not even a background.
WORK=$(mktemp -d)
model_run 2 Enter
tm_start 100 30 -- NO_COLOR=1
tm_expect_model 0 --no-colour
tm_type 2
tm_key Enter
tm_expect_model 2 --no-colour
[ -z "$(tm_capture -N | grep -F $'\e')" ] || fail "an escape sequence with NO_COLOR"
echo ok
