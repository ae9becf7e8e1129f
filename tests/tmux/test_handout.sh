# The handout of the real program: each problem as its file gives it (M where the file has it,
# the maximum said in words, a transit problem as its points and their routes), in text and
# HTML, in Russian and English; and every size a file may have, tables up to 12x12 and lists
# past them, with exit code 0.
source "$(dirname "$0")/lib.sh"

# handout ARGS...: the program's handout into $WORK/out; it must end with 0 and say nothing.
handout() {
  status=0
  "$PROGRAM" --solve "$@" --handout </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
  expect_eq "$status" 0 "exit code of --solve $* --handout"
  expect_eq "$(cat "$WORK/err")" "" "standard error of --solve $* --handout"
}

# A set with prohibited routes: every M of the files is an M of the handout, in every form.
"$PROGRAM" --generate 4 --size 3x4 --kind prohibited --seed 11 --out "$WORK/p" >/dev/null
expect_eq "$(sed -n 9p "$WORK/p/02.txt")" "2 5 M 9" "the row of the file"
files_m=$(cat "$WORK"/p/*.txt | grep -v '^#' | grep -o 'M' | wc -l)
[ "$files_m" -gt 0 ] || fail "the set has no prohibited route"
for lang in ru en; do
  handout "$WORK"/p/*.txt --lang "$lang"
  expect_eq "$(grep -c '^A1  *2  *5  *M  *9  *100$' "$WORK/out")" 1 "the row 2 5 M 9 in the $lang text"
  expect_eq "$(grep -o ' M' "$WORK/out" | wc -l)" "$files_m" "the M cells of the $lang text"
  handout "$WORK"/p/*.txt --lang "$lang" --format html
  expect_eq "$(grep -o '<td>M</td>' "$WORK/out" | wc -l)" "$files_m" "the M cells of the $lang page"
done
handout "$WORK/p/02.txt"
expect_eq "$(tail -1 "$WORK/out")" "M — запрещённый маршрут: по нему ничего не везут." "what M means"

# The maximum: the file's word max, and --max, said in words in both forms and languages.
printf 'max\n2 2\n10 20\n15 15\n4 7\n3 5\n' >"$WORK/max.txt"
printf '2 2\n10 20\n15 15\n4 7\n3 5\n' >"$WORK/plain.txt"
for args in "$WORK/max.txt" "$WORK/plain.txt --max"; do
  # shellcheck disable=SC2086
  handout $args
  expect_eq "$(sed -n 2p "$WORK/out")" "Задача на максимум: стоимости - это прибыль, F - наибольшая." "the maximum of $args"
  # shellcheck disable=SC2086
  handout $args --lang en --format html
  grep -q '<p class="note">A maximisation problem: the costs are profits, F is the largest.</p>' "$WORK/out" ||
    fail "the page of $args does not say the maximum"
done
handout "$WORK/plain.txt"
grep -q "максимум" "$WORK/out" && fail "a problem on the minimum is said to be on the maximum"

# A problem through intermediate points: its points, their net stocks and their routes.
printf 'transit\n4\n30 20 0 -40\n- M 2 8\nM - 3 M\nM M - 1\nM M M -\n' >"$WORK/transit.txt"
handout "$WORK/transit.txt"
expect_eq "$(sed -n '3,7p' "$WORK/out" | tr -s ' ')" "$(printf ' P1 P2 P3 P4 запас\nP1 - M 2 8 30\nP2 M - 3 M 20\nP3 M M - 1 0\nP4 M M M - -40')" \
  "the points of the transit problem"
handout "$WORK/transit.txt" --lang en --format html
grep -q '<tr><th>P4</th><td>M</td><td>M</td><td>M</td><td>-</td><td class="margin">-40</td></tr>' "$WORK/out" ||
  fail "the page lacks the transit problem's point P4"

# Sizes: 7x4 and 12x12 as tables, one past 12x12 as lists.
"$PROGRAM" --generate 3 --size 7x4 --out "$WORK/g" >/dev/null
handout "$WORK"/g/*.txt
expect_eq "$(grep -c '^Вариант ' "$WORK/out")" 3 "the variants of the 7x4 set"
expect_eq "$(grep -c '^A7 ' "$WORK/out")" 3 "the seventh rows of the 7x4 set"
"$PROGRAM" --generate 1 --size 12x12 --out "$WORK/t" >/dev/null
handout "$WORK/t/01.txt" --format html
expect_eq "$(grep -c '<tr><th>A12</th>' "$WORK/out")" 1 "the twelfth row of the 12x12 page"
{ echo "13 2"; seq 1 13 | tr '\n' ' '; echo "40 51"; for i in $(seq 1 13); do if ((i % 2)); then echo "$i M"; else echo "$i 3"; fi; done; } >"$WORK/thirteen.txt"
handout "$WORK/thirteen.txt"
expect_eq "$(sed -n 2p "$WORK/out")" "Задача 13x2 больше 12x12: числа даны списками." "the note of the lists"
expect_eq "$(grep -c '^  A[0-9]* -> B[12] ' "$WORK/out")" 26 "the costs of the 13x2"
expect_eq "$(grep -c '^  A13 -> B2       M$' "$WORK/out")" 1 "the last cost of the 13x2"
expect_eq "$(grep -c '^  B2      51$' "$WORK/out")" 1 "the last need of the 13x2"
handout "$WORK/thirteen.txt" --lang en --format html
expect_eq "$(grep -c '<tr><th>A13 -&gt; B2</th><td>M</td></tr>' "$WORK/out")" 1 "the last cost on the 13x2's page"
echo ok
