# The options of problem files from the shell: --solve and --generate need no terminal
# (standard input and output are files), wrong combinations and values are refused with a
# message and exit code 2, and the teacher's three commands work one after the other.
source "$(dirname "$0")/lib.sh"

run() {
  status=0
  "$PROGRAM" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
}
refused() {
  local message=$1
  shift
  run "$@"
  expect_eq "$status" 2 "exit code of: $*"
  expect_eq "$(cat "$WORK/err")" "transport: $message (см. transport --help)" "message for: $*"
  expect_eq "$(cat "$WORK/out")" "" "standard output for: $*"
}

refused "после --solve нужны файлы задач" --solve
refused "после --solve нужны файлы задач" --solve --format html
refused "--format действует только с --solve" --format html
refused "неизвестный формат pdf: нужно text, html, json, moodle или gift" --solve a.txt --format pdf
refused "для --generate нужен --size NAxNB" --generate 3 --out "$WORK/set"
refused "для --generate нужен --out КАТАЛОГ" --generate 3 --size 3x3
refused "размер 13x2: нужно NAxNB, NA и NB от 2 до 12, например 3x4 или 7x4" --generate 3 --size 13x2 --out "$WORK/set"
refused "размер 1x3: нужно NAxNB, NA и NB от 2 до 12, например 3x4 или 7x4" --generate 3 --size 1x3 --out "$WORK/set"
refused "число задач 0: нужно от 1 до 999" --generate 0 --size 3x3 --out "$WORK/set"
refused "вид задач open: нужно closed, surplus, shortage, degenerate, prohibited или limits" --generate 3 --size 3x3 --kind open --out x
refused "--seed -1: нужно целое число от 0 до 18446744073709551615" --generate 3 --size 3x3 --seed -1 --out x
refused "--solve и --generate не сочетаются" --solve a.txt --generate 2 --size 2x2 --out x
refused "--save сохраняет набранную задачу и не сочетается с --solve и --generate" --solve a.txt --save b.txt
refused "--size, --kind, --seed и --out действуют только с --generate" --size 3x3
refused "файл задачи задан дважды: a.txt и b.txt" a.txt b.txt
[ -e "$WORK/set" ] && fail "a refused --generate made its folder"
# Practice takes every problem the program solves (the maximum and prohibited routes: see
# test_variants.sh); only the files' modes, which need no terminal, refuse it.
refused "--practice работает в терминале и не сочетается с --solve и --generate" --practice --max --solve a.txt

# The teacher's commands: a set, its answer key, and the key again from the same seed.
run --generate 4 --size 3x4 --kind degenerate --seed 11 --out "$WORK/set"
expect_eq "$status" 0 "exit code of --generate"
expect_eq "$(ls "$WORK/set" | tr '\n' ' ')" "01.txt 02.txt 03.txt 04.txt " "the files of the set"
expect_eq "$(tail -1 "$WORK/out")" "Задач записано: 4 (transport --generate 4 --size 3x4 --kind degenerate --seed 11)" "the report"
run --generate 4 --size 3x4 --kind degenerate --seed 11 --out "$WORK/set"
expect_eq "$status" 2 "exit code when the files are there"
expect_eq "$(cat "$WORK/err")" "transport: файл $WORK/set/01.txt уже есть: задачи не записаны, ничего не перезаписывается" "message"
run --generate 4 --size 3x4 --kind degenerate --seed 11 --out "$WORK/again"
diff -r "$WORK/set" "$WORK/again" >/dev/null || fail "the same seed gave other files"

status=0
"$PROGRAM" --solve "$WORK"/set/*.txt --format html <"$WORK/set/01.txt" >"$WORK/key.html" 2>"$WORK/err" | cat || status=$?
expect_eq "$status" 0 "exit code of --solve --format html"
expect_eq "$(grep -c '<article>' "$WORK/key.html")" 4 "problems in the answer key"
expect_eq "$(grep -c '<h3 data-file="[^"]*">Итог</h3>' "$WORK/key.html")" 4 "summaries in the answer key"
expect_eq "$(cat "$WORK/err")" "" "standard error of --solve"

# Past the console: a 12x12 set; --solve, --answers and --handout take it, the modes that show
# the console's table refuse it (exit code 2, the others still done), the questions up to 12x12.
run --generate 2 --size 12x12 --kind surplus --seed 3 --out "$WORK/large"
expect_eq "$status" 0 "exit code of --generate 12x12"
expect_eq "$(sed -n 3p "$WORK/large/01.txt")" "12 12" "the counts of a 12x12 set"
run --solve --answers "$WORK/large/01.txt"
expect_eq "$status" 0 "exit code of --solve --answers on a 12x12"
expect_eq "$(cat "$WORK/err")" "" "standard error of --answers on a 12x12"
run --solve --handout "$WORK/large/01.txt" "$WORK/set/01.txt"
expect_eq "$status" 0 "exit code of --handout with a 12x12"
expect_eq "$(cat "$WORK/err")" "" "standard error of --handout with a 12x12"
expect_eq "$(grep -c '^A12 ' "$WORK/out")" 1 "the 12x12 in the handout"
expect_eq "$(grep -c '^A1 ' "$WORK/out")" 2 "both problems in the handout"
run --solve --format gift "$WORK/large/01.txt"
expect_eq "$status" 0 "exit code of --format gift on a 12x12"
expect_eq "$(grep -c '^::' "$WORK/out")" 1 "the question of a 12x12"
{ echo "13 2"; seq 1 15 | tr '\n' ' '; seq 1 26 | tr '\n' ' '; } >"$WORK/thirteen.txt"
run --solve --format moodle "$WORK/thirteen.txt"
expect_eq "$status" 2 "exit code of --format moodle on a 13x2"
expect_eq "$(cat "$WORK/err")" \
  "transport: $WORK/thirteen.txt: задача 13x2: вопрос показывает таблицу не больше 12x12; вопрос не записан" "the message of moodle"
run --scorm "$WORK/p.zip" "$WORK/large/01.txt"
expect_eq "$status" 2 "exit code of --scorm with a 12x12"
expect_eq "$(cat "$WORK/err")" "transport: $WORK/large/01.txt: страница решает на своей консоли задачи от 2 до 5 \
поставщиков и от 2 до 5 потребителей, а эта 12x12; пакет не записан" "the message of --scorm"
[ -e "$WORK/p.zip" ] && fail "--scorm wrote a package with a 12x12"

# Through a pipe, and a wrong file among good ones: reported, the others solved, exit code 65.
printf '2 2 1 2 3\n' >"$WORK/short.txt"
status=0
"$PROGRAM" --solve "$WORK/set/01.txt" "$WORK/short.txt" "$WORK/set/02.txt" </dev/null 2>"$WORK/err" | cat >"$WORK/out" || status=$?
expect_eq "$(grep -c '^=== ' "$WORK/out")" 2 "problems solved around the wrong file"
expect_eq "$(cat "$WORK/err")" \
  "transport: $WORK/short.txt:2:1: файл кончился: ожидается потребность B2, целое число от 0 до 999999 (чисел прочитано 5 из 10)" \
  "the message for the wrong file"
run --solve "$WORK/set/01.txt" "$WORK/short.txt"
expect_eq "$status" 65 "exit code with a wrong file"
echo ok
