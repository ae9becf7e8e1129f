# NO_COLOR set: a whole run with not one escape sequence in the pane, every glyph where the
# model has it. NO_COLOR set but empty leaves the colours on.
source "$(dirname "$0")/lib.sh"

model_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
tm_start -- NO_COLOR=1
tm_play_to_end 0 --no-colour
cleanup

WORK=$(mktemp -d)
model_run 3 Enter
tm_start -- NO_COLOR=
tm_play_to_end 0
echo ok
