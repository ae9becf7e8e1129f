# One whole run of the real program, from the first key to "Решение оптимально": the final
# screen read back and compared, exit code 0, the terminal settings restored.
source "$(dirname "$0")/lib.sh"

tm_start
tm_wait_text "(2<=Na<=5)"
for value in 3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4; do
  tm_type "$value"
  tm_key Enter
done
# Table 1, then two keys per shift of the plan, until the optimum.
for table in 1 2 3 4; do
  tm_wait_text "Таблица N$table"
  tm_wait_text "Нажмите любую клавишу"
  tm_type " "
  [ "$table" = 4 ] && break
  tm_wait_text "(+)"
  tm_type " "
done
tm_wait_text "Решение оптимально"

expected=$(cat <<'SCREEN'
Таблица N4         Закрытая задача     Решение оптимально  (any key)
┌───────╥───────┬───────┬───────╥────┐
│  \Bj  ║   B1  │   B2  │   B3  ║    │                          F1=607
│  Ai\  ║    12 │    32 │    47 ║alfa│                          F2=555
╞═══════╬═══════╪═══════╪═══════╬════╡                          F3=531
│   A1  ║ 7     │ 8     │ 3     ║ 0  │                          F4=527
│    13 ║     4 │       │     9 ║    │
├───────╫───────┼───────┼───────╫────┤
│   A2  ║ 8     │ 8     │ 6     ║ 1  │
│    40 ║     8 │    32 │       ║    │
├───────╫───────┼───────┼───────╫────┤
│   A3  ║ 9     │ 8     │ 4     ║ 1  │
│    38 ║       │       │    38 ║    │
╞═══════╬═══════╪═══════╪═══════╬════╡
│ betta ║ 7     │ 7     │ 3     ║    │
└───────╨───────┴───────┴───────╨────┘
SCREEN
)
# Row 1 comes first in the frame: the rest of it is waited for.
tm_wait_rows 1 16 "$expected" "the final screen"
expect_eq "$(tm_screen | sed -n 17,25p | tr -d ' \n')" "" "rows 17 to 25"
# The cursor rests on the first letter of "Решение оптимально".
cursor_at() { [ "$("${TM[@]}" display-message -p -t t '#{cursor_x},#{cursor_y}')" = "$1" ]; }
tm_until "the cursor at 39,0" cursor_at 39,0
tm_type " "
expect_eq "$(tm_wait_exit)" 0 "exit code"
tm_check_stty
echo ok
