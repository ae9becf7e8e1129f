# The reasons of the system's errors in the messages' Russian, from the shell: each command
# line's exit code and its one message on standard error.
source "$(dirname "$0")/lib.sh"

cd "$WORK"
printf '2 2\n30 20\n25 25\n1 2\n3 4\n' >p.txt
ln -s loop loop
long=$(printf 'n%.0s' {1..300}).txt

# message ARGS...: "CODE|STANDARD ERROR" for the program run with ARGS, its output to OUT.
message() {
  local status=0
  "$PROGRAM" "$@" </dev/null >"${OUT:-/dev/null}" 2>err || status=$?
  echo "$status|$(cat err)"
}

expect_eq "$(message missing.txt)" "65|transport: missing.txt: не удаётся открыть: нет такого файла или каталога" \
  "a file that is not there"
expect_eq "$(message --solve p.txt/x)" "65|transport: p.txt/x: не удаётся открыть: не является каталогом" \
  "a file under a file"
expect_eq "$(message --solve loop)" "65|transport: loop: не удаётся открыть: слишком много уровней символьных ссылок" \
  "a loop of links"
expect_eq "$(message "$long")" "65|transport: $long: не удаётся открыть: слишком длинное имя файла" "a name too long"
# Every mode that writes its result on standard output says a full disk's reason alike.
for args in "--solve p.txt" "--solve p.txt --format html" "--solve p.txt --format moodle" "--solve p.txt --format gift"; do
  # shellcheck disable=SC2086  # the words of the command line
  expect_eq "$(OUT=/dev/full message $args)" \
    "74|transport: не удаётся записать результат: на устройстве не осталось места" "a full disk: $args"
done
expect_eq "$(message --generate 2 --size 2x2 --out "p.txt/set")" \
  "2|transport: не удаётся создать каталог p.txt/set: не является каталогом" "a set under a file"
echo ok
