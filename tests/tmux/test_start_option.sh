# --start chooses the method of the first plan: the real program shows that method's table 1
# and goes on to the optimum; a missing or unknown method is refused before the terminal is
# touched, with exit code 2 and the five names.
source "$(dirname "$0")/lib.sh"

run() {
  status=0
  "$PROGRAM" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
}

names="rows, northwest, least-cost, vogel, russell"
for option in "--start=north-west" "--start Vogel" "--start=" "--start"; do
  # shellcheck disable=SC2086
  run $option
  expect_eq "$status" 2 "exit code of $option"
  expect_eq "$(cat "$WORK/out")" "" "standard output of $option"
  case "$option" in
    --start=north-west) expected="transport: неизвестный способ первого плана north-west (возможны: $names)" ;;
    "--start Vogel") expected="transport: неизвестный способ первого плана Vogel (возможны: $names)" ;;
    *) expected="transport: после --start нужен способ первого плана (возможны: $names)" ;;
  esac
  expect_eq "$(cat "$WORK/err")" "$expected" "message for $option"
done
run --help
grep -qF -- "--start МЕТОД" "$WORK/out" || fail "--help does not mention --start"

# The textbook exercise 7 9 18 / 5 8 7 14: north-west corner F1=1015 and three tables, Vogel
# F1=779 and two, Russell F1=807 and two; the least cost is 743.
play() {
  local option=$1 f1=$2 tables=$3 t
  rm -f "$WORK/rc"
  TRANSPORT_ARGS="$option" tm_start
  tm_wait_text "Введите количество поставщиков"
  tm_type 3; tm_key Enter
  tm_wait_text "Введите количество потребителей"
  tm_type 4; tm_key Enter
  tm_wait_text "Введите количество продукции"
  for value in 7 9 18 5 8 7 14 19 30 50 10 70 30 40 60 40 8 70 20; do
    tm_type "$value"
    tm_key Enter
  done
  tm_wait_text "F1=$f1" 200
  for ((t = 2; t <= tables; t++)); do
    tm_key Space Space
    tm_wait_text "F$t=" 200
  done
  tm_wait_text "F$tables=743"
  tm_key Space
  tm_wait_text "Решение оптимально" 200
  tm_key Space
  expect_eq "$(tm_wait_exit 200)" 0 "exit code with $option"
  "${TM[@]}" kill-server >/dev/null 2>&1 || true
}
play "--start northwest" 1015 3
play "--start=vogel" 779 2
play "--start russell" 807 2

# --solve with --start: the same tables without a terminal, the method named in the summary.
printf '3 4\n7 9 18\n5 8 7 14\n19 30 50 10\n70 30 40 60\n40 8 70 20\n' >"$WORK/textbook.txt"
run --start northwest --solve "$WORK/textbook.txt"
expect_eq "$status" 0 "exit code of --solve with --start"
grep -qF "F1=1015" "$WORK/out" || fail "--solve --start northwest does not show F1=1015"
grep -qF "F3=743" "$WORK/out" || fail "--solve --start northwest does not reach F3=743"
grep -qxF "Первый план: северо-западный угол." "$WORK/out" \
  || fail "--solve does not name the method of the first plan"
echo ok
