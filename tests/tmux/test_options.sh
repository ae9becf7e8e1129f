# The options users expect: --help and --version on standard output with exit code 0 (74 and
# the reason when it cannot be written), an unknown option or --transcript without a file name
# refused with exit code 2; none of them touches the terminal.
source "$(dirname "$0")/lib.sh"

run() {
  status=0
  "$PROGRAM" "$@" </dev/null >"${OUT:-$WORK/out}" 2>"$WORK/err" || status=$?
}

for option in --help -h; do
  run "$option"
  expect_eq "$status" 0 "exit code of $option"
  expect_eq "$(head -1 "$WORK/out")" "Использование: transport [--transcript ФАЙЛ] [--start МЕТОД] [--max]" "usage line of $option"
  for word in --transcript NO_COLOR ESCDELAY Ctrl-Z 80x25; do
    grep -qF -- "$word" "$WORK/out" || fail "$option does not mention $word"
  done
  expect_eq "$(cat "$WORK/err")" "" "standard error of $option"
done
# Every line of the help fits a terminal of 80 columns, in both languages.
for language in ru en; do
  run --lang "$language" --help
  while IFS= read -r line; do
    [ "${#line}" -lt 80 ] || fail "--lang $language --help: a line of ${#line} columns: $line"
  done <"$WORK/out"
done

run --version
expect_eq "$status" 0 "exit code of --version"
grep -qxE 'transport [0-9]+\.[0-9]+\.[0-9]+' "$WORK/out" || fail "--version printed [$(cat "$WORK/out")]"
expect_eq "$(cat "$WORK/err")" "" "standard error of --version"

run --colour
expect_eq "$status" 2 "exit code of an unknown option"
expect_eq "$(cat "$WORK/err")" "transport: неизвестный параметр --colour (см. transport --help)" "message for an unknown option"
expect_eq "$(cat "$WORK/out")" "" "standard output for an unknown option"

for option in --transcript --transcript=; do
  run $option
  expect_eq "$status" 2 "exit code of $option"
  expect_eq "$(cat "$WORK/err")" "transport: не указано имя файла для --transcript (см. transport --help)" \
    "message for $option"
done

# Standard output that takes nothing: the reason on standard error, exit code 74.
for option in --help --version; do
  OUT=/dev/full run "$option"
  expect_eq "$status" 74 "exit code of $option to a full device"
  expect_eq "$(cat "$WORK/err")" "transport: ошибка записи в стандартный вывод: на устройстве не осталось места" \
    "message for $option to a full device"
done
echo ok
