# The window made smaller than 80x25 in the middle of a number: only the message stands in the
# pane and keys are not taken; made larger, then 80x25 again, the whole screen is drawn anew,
# equal to the model, and the run goes on to the end.
source "$(dirname "$0")/lib.sh"

model_run $(entry_keys 2 3 30 25) 2 0 Enter $(entry_keys 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
stop=11  # the field of B1 holding "2"
tm_start
tm_play 0 "$stop"
tm_expect_model "$stop"

tm_resize 60 20
message="Окно терминала меньше 80x25 (сейчас 60x20). Увеличьте окно."
tm_wait_text "$message"
expect_eq "$("${TM[@]}" capture-pane -p -J -t t | sed '/^$/d')" "$message" "the small window"
# A key typed now is not taken (the model has no 7 in the field): the window stays too small
# until the program has read it.
pid=$(tm_program_pid)
before=$(tm_bytes_read "$pid")
tm_type "7"
tm_wait_read "$pid" "$before"
tm_resize 61 20
tm_wait_text "(сейчас 61x20)"

# Larger, then at once 80x25 again: the run goes on only once the terminal has the size, and
# ends as a window of 25 rows must (the last row blank: the screen does not scroll).
tm_resize 100 30
tm_expect_model "$stop"
tm_resize 80 25
tm_play_to_end "$stop"
echo ok
