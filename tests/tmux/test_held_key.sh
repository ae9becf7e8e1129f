# A key held down. In a number field thousands of digits change nothing outside row 1 (the red
# warning stands and Enter is refused), and Backspace brings the number back; in a count line
# the line stops at 126 characters. The pane equals the model after every burst and the
# program goes on.
source "$(dirname "$0")/lib.sh"

# The rows below the first one, as the pane shows them (with their colours).
rows_below_first() { tm_screen_colours | sed -n '2,$p'; }

# A stock of 3000 sevens, Enter refused, 2994 Backspaces: A1 = 777777, then the whole run.
model_run 2 Enter 2 Enter 7*3000 Enter BSpace*2994 Enter \
  $(entry_keys 222223 500000 500000 1 2 3 4) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
tm_start
tm_play 0 4
tm_expect_model 4
before=$(rows_below_first)
tm_play 4 6
tm_expect_model 6
expect_eq "$(rows_below_first)" "$before" "the rows below row 1 after 3000 digits and Enter"
tm_wait_text "Не более 999999"
tm_play 6 7
tm_expect_model 7
expect_eq "$(rows_below_first)" "$before" "the rows below row 1 after 2994 Backspaces"
tm_play_to_end 7
tm_screen | grep -qF "│777777 ║" || fail "A1 is not 777777"
cleanup

# 300 letters in the supplier count line: 126 of them echoed; Esc takes them back (the
# echo cannot go back over the start of a row) and the run goes on with 3 and 2.
WORK=$(mktemp -d)
model_run x*300 Escape 3 Enter 2 Enter
expect_eq "$MODEL_END" waiting "the model's run"
tm_start
tm_play 0 1
tm_expect_model 1
expect_eq "$(tm_screen | tr -cd x | wc -c)" 126 "letters echoed in the count line"
tm_play_to_end 1
tm_wait_text "Введите количество продукции:"
echo ok
