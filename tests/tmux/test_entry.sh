# The entry of a problem typed into the real program: the table read back in Russian and in
# box-drawing glyphs, every value in its cell.
source "$(dirname "$0")/lib.sh"

tm_start
tm_wait_text "(2<=Na<=5)"
tm_type "2"; tm_key Enter
tm_wait_text "(2<=Nb<=5)"
tm_type "3"; tm_key Enter
tm_wait_text "Введите количество продукции:"
for value in 30 25 20 15 10; do
  tm_type "$value"; tm_key Enter
done
tm_wait_text "Введите стоимость перевозки"
for cost in 4 2 4 3 5; do
  tm_type "$cost"; tm_key Enter
done
tm_wait_text "A2 - B3"
tm_type "1"
tm_wait_text "A2 - B3  1"
expect_eq "$(tm_row 1 | sed 's/ *$//')" "Введите стоимость перевозки A2 - B3  1" "row 1 during the last cost"
tm_key Enter
# The stocks exceed the needs: the open problem waits for a key before it is drawn again.
tm_wait_rows 1 1 "Таблица N1         Открытая задача (Нажмите любую клавишу)" "row 1 after the entry"

expected=$(cat <<'TABLE'
┌───────╥───────┬───────┬───────╥────┐
│  \Bj  ║   B1  │   B2  │   B3  ║    │
│  Ai\  ║    20 │    15 │    10 ║alfa│
╞═══════╬═══════╪═══════╪═══════╬════╡
│   A1  ║ 4     │ 2     │ 4     ║    │
│    30 ║       │       │       ║    │
├───────╫───────┼───────┼───────╫────┤
│   A2  ║ 3     │ 5     │ 1     ║    │
│    25 ║       │       │       ║    │
╞═══════╬═══════╪═══════╪═══════╬════╡
│ betta ║       │       │       ║    │
└───────╨───────┴───────┴───────╨────┘
TABLE
)
tm_wait_rows 2 13 "$expected" "the table after the entry"
# The costs stand in light cyan, the stocks in yellow.
tm_screen_colours | sed -n 6p | grep -qF $'\e[96m4' || fail "cost 4 of A1-B1 is not light cyan"
tm_screen_colours | sed -n 7p | grep -qF $'\e[93m30' || fail "stock 30 is not yellow"
echo ok
