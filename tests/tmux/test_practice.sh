# transport --practice in a terminal: a 2x2 problem file done step by step by keys, one wrong
# try among them; the run ends with exit code 0, the score on the terminal after the table,
# and the transcript keeps every attempt and ends with the score.
source "$(dirname "$0")/lib.sh"

printf '2 2\n30 20\n25 25\n1 2\n2 5\n' >"$WORK/p.txt"
TRANSPORT_ARGS="--practice --transcript $WORK/t.txt $WORK/p.txt" tm_start

# Waits for the question (or message) on row 1, then sends the keys that answer it.
row1_has() { tm_row 1 | grep -qF -- "$1"; }
ask() {
  local question=$1
  shift
  tm_until "row 1 shows $question" row1_has "$question"
  tm_key "$@"
}

ask "План A1-B1:" 2 5 Enter
ask "План A1-B2:" 5 Enter
ask "План A2-B1:" Enter
ask "План A2-B2:" 2 0 Enter
ask "alfa2:" 7 Enter
ask "Неверно: alfa2 = c22 - c12 + alfa1" 3 Enter
ask "betta1:" 1 Enter
ask "betta2:" 2 Enter
ask "F таблицы 1:" 1 3 5 Enter
ask "Нажмите любую клавишу" Space
ask "Оценка A2-B1:" - 2 Enter
ask "Вводимая клетка:" Down Enter
ask "Цикл:" Up Enter Right Enter Down Enter Space
ask "Нажмите любую клавишу" Space
ask "Тета:" 2 0 Enter
ask "alfa2:" 1 Enter
ask "betta1:" 1 Enter
ask "betta2:" 2 Enter
ask "F таблицы 2:" 9 5 Enter
ask "Нажмите любую клавишу" Space
ask "Оценка A2-B2:" 2 Enter
ask "Решение оптимально" Space
expect_eq "$(tm_wait_exit)" 0 "exit code"
tm_wait_text "Тренировка: итог"
tm_screen | grep -q "^потенциалы  *5  *1  *0  *0$" || fail "the score of the potentials on the terminal: $(tm_screen | grep потенциалы)"
grep -qF "Таблица 1. alfa2: 7 - неверно: alfa2 = c22 - c12 + alfa1: по базисным клеткам A1-B2, A2-B2" "$WORK/t.txt" ||
  fail "the transcript lacks the wrong try"
grep -qF "Таблица 1. alfa2: 3 - верно" "$WORK/t.txt" || fail "the transcript lacks the right try"
grep -qF "Таблица 1. цикл: A2-B1(+) A1-B1(-) A1-B2(+) A2-B2(-) - верно" "$WORK/t.txt" || fail "the transcript lacks the cycle"
[ "$(tail -9 "$WORK/t.txt" | head -1)" = "Тренировка: итог" ] || fail "the transcript does not end with the score: $(tail -9 "$WORK/t.txt")"
grep -qF "Решение оптимально" "$WORK/t.txt" || fail "the transcript lacks the last screen"
tm_check_stty
cleanup
