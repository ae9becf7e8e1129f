# A problem through intermediate points past 12 x 12, as a user solves it from the shell: a chain
# of 13 points (P1 sends 10 along P1 -> P2 -> ... -> P13, every neighbour reaching back too, so
# that each point is a row and a column of a 13x13 table). --solve and --answers, text and HTML,
# in Russian and in English, say that it is a problem through points, which point each row and
# column is, and the flows between the points.
source "$(dirname "$0")/lib.sh"

{
  echo "transit  # a chain of 13 points"
  echo 13
  echo "10 0 0 0 0 0 0 0 0 0 0 0 -10"
  for ((p = 1; p <= 13; p++)); do
    row=""
    for ((q = 1; q <= 13; q++)); do
      if ((p == q)); then row+=" -"; elif ((q == p + 1 || q == p - 1)); then row+=" 1"; else row+=" M"; fi
    done
    echo "${row# }"
  done
} >"$WORK/chain.txt"

run() {
  status=0
  "$PROGRAM" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  expect_eq "$status" 0 "exit code of: $*"
  expect_eq "$(cat "$WORK/err")" "" "standard error of: $*"
}

# The lines from the flows' heading to the first blank line.
flows() { sed -n "/^$1\$/,/^\$/p" "$WORK/out" | sed '/^$/d'; }

chain_flows() {
  local p
  echo "$1"
  for ((p = 1; p <= 12; p++)); do printf '  %-10s  %6d\n' "P$p -> P$((p + 1))" 10; done
}

rows="" columns="" points=""
for ((k = 1; k <= 13; k++)); do
  rows+="${rows:+, }A$k = P$k"
  columns+="${columns:+, }B$k = P$k"
  points+="${points:+, }P$k"
done

# Russian, the text report: the points named before the balance, the flows after the plan.
run --lang ru --solve "$WORK/chain.txt"
expect_eq "$(sed -n 2p "$WORK/out")" "Задача 13x13 больше 12x12: таблицы не показываются, только итог." "the note"
expect_eq "$(sed -n 6,9p "$WORK/out")" "Задача с промежуточными пунктами P1..P13; B = 10 (больший из итогов запасов и потребностей пунктов).
Строки таблицы: $rows.
Столбцы таблицы: $columns.
Транзитные пункты $points: к запасу и потребности каждого добавлено B, перевозка в себя стоит 0." "the points"
expect_eq "$(sed -n 11p "$WORK/out")" "Баланс: запасы 140, потребности 140; задача закрытая." "the balance after the points"
expect_eq "$(flows 'Перевозки между пунктами:')" "$(chain_flows 'Перевозки между пунктами:')" "the flows"
expect_eq "$(tail -1 "$WORK/out")" "F = 120" "F"

# The HTML page: the same lines and the flows as a table with their costs.
run --lang ru --solve --format html "$WORK/chain.txt"
expect_eq "$(grep -c '^<p class="transit">' "$WORK/out")" 4 "the points' lines on the page"
grep -qF "<p class=\"transit\">Строки таблицы: $rows.</p>" "$WORK/out" || fail "the rows on the page"
grep -qF '<caption>Перевозки между пунктами</caption>' "$WORK/out" || fail "the flows' table"
expect_eq "$(grep -c '^<tr><td>P[0-9]* -&gt; P[0-9]*</td><td class="n">10</td><td class="n">1</td></tr>$' "$WORK/out")" 12 "the flows on the page"
grep -qF '<tr><td>P12 -&gt; P13</td><td class="n">10</td><td class="n">1</td></tr>' "$WORK/out" || fail "the last flow on the page"

# The answers: F, the routes, then the flows between points.
run --lang ru --solve --answers "$WORK/chain.txt"
expect_eq "$(sed -n 2p "$WORK/out")" "F = 120" "the answer's F"
expect_eq "$(flows 'Перевозки между пунктами:')" "$(chain_flows 'Перевозки между пунктами:')" "the answer's flows"
run --lang ru --solve --answers --format html "$WORK/chain.txt"
grep -qF '<pre class="flows">Перевозки между пунктами:' "$WORK/out" || fail "the answer sheet's flows"
expect_eq "$(grep -c '^  P[0-9]* -&gt; P[0-9]* *10$' "$WORK/out")" 12 "the flows on the answer sheet"

# English.
run --lang en --solve "$WORK/chain.txt"
expect_eq "$(sed -n 6,7p "$WORK/out")" "A problem through intermediate points P1..P13; B = 10 (the larger of the points' total supply and total demand).
Rows of the table: $rows." "the points in English"
expect_eq "$(flows 'Flows between the points:')" "$(chain_flows 'Flows between the points:')" "the flows in English"
run --lang en --solve --format html "$WORK/chain.txt"
grep -qF '<caption>Flows between the points</caption>' "$WORK/out" || fail "the flows' table in English"
grep -qF "<p class=\"transit\">Columns of the table: $columns.</p>" "$WORK/out" || fail "the columns on the English page"
run --lang en --solve --answers "$WORK/chain.txt"
expect_eq "$(flows 'Flows between the points:')" "$(chain_flows 'Flows between the points:')" "the English answer's flows"
echo "PASS"
