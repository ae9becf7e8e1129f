# Five suppliers by five consumers, three tables, in a window larger than 80x25; the first
# pause is ended by a cursor key, which has no character code and so ends the next pause too.
source "$(dirname "$0")/lib.sh"
model_run $(entry_keys 5 5 30 20 40 10 25 15 35 25 20 30 \
  12 7 3 9 14 5 11 8 2 6 9 4 13 7 3 6 10 5 12 8 3 8 9 4 11) Up $(printf 'Space %.0s' {1..20})
expect_eq "$MODEL_END" "exit 0" "the model's run of the script"
tm_start 120 40
tm_play_to_end 0
echo ok
