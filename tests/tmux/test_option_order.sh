# Options and file names in either order, as getopt permutes them, and -- that ends the
# options: each command line gives the same exit code and first line of output (standard
# output, or standard error when that is empty) in both of its orders.
source "$(dirname "$0")/lib.sh"

cd "$WORK"
printf '2 2\n30 20\n25 25\n1 2\n3 4\n' >p.txt
cp -- p.txt -x.txt
cp p.txt q.txt

# first_line ARGS...: "CODE|LINE" for the program run with ARGS and no terminal.
first_line() {
  local status=0
  "$PROGRAM" "$@" </dev/null >out 2>err || status=$?
  if [ -s out ]; then echo "$status|$(head -1 out)"; else echo "$status|$(head -1 err)"; fi
}

# one order | the other order | exit code | first line
cases=(
  "--solve --max p.txt|--solve p.txt --max|0|=== p.txt ==="
  "--solve --start vogel p.txt|--solve p.txt --start vogel|0|=== p.txt ==="
  "--solve --format html p.txt|--solve p.txt --format html|0|<!DOCTYPE html>"
  "--solve --handout p.txt q.txt|p.txt --solve q.txt --handout|0|p.txt"
  "--start=northwest --solve p.txt|p.txt --solve --start=northwest|0|=== p.txt ==="
  "--solve --max -- -x.txt|--max --solve -- -x.txt|0|=== -x.txt ==="
  "--solve -x.txt|-x.txt --solve|2|transport: неизвестный параметр -x.txt (см. transport --help)"
  "--solve p.txt --format pdf|--format pdf p.txt --solve|2|transport: неизвестный формат pdf: нужно text, html, json, moodle или gift (см. transport --help)"
  "p.txt --max q.txt|--max p.txt q.txt|2|transport: файл задачи задан дважды: p.txt и q.txt (см. transport --help)"
  "--generate 2 --size 2x2 --out set p.txt|p.txt --out set --size 2x2 --generate 2|2|transport: лишний параметр p.txt (см. transport --help)"
  "p.txt --help|--help p.txt|0|Использование: transport [--transcript ФАЙЛ] [--start МЕТОД] [--max]"
  "-- --help|-- --help|65|transport: --help: не удаётся открыть: нет такого файла или каталога"
)
for case in "${cases[@]}"; do
  IFS='|' read -r one other code line <<<"$case"
  # shellcheck disable=SC2086  # the words of each order are the arguments
  expect_eq "$(first_line $one)" "$code|$line" "transport $one"
  # shellcheck disable=SC2086
  expect_eq "$(first_line $other)" "$code|$line" "transport $other"
done

# After --, every argument is a file name: -x.txt is solved as any other file, and the second
# -- is a name too.
"$PROGRAM" --solve -- -x.txt >dashed.txt
"$PROGRAM" --solve p.txt | sed 's/^=== p.txt ===$/=== -x.txt ===/' >plain.txt
cmp -s dashed.txt plain.txt || fail "-x.txt after -- is not solved as p.txt: $(diff plain.txt dashed.txt | head -5)"
status=0; "$PROGRAM" --solve -- p.txt -- >out 2>err || status=$?
expect_eq "$status|$(head -1 out)|$(cat err)" "65|=== p.txt ===|transport: --: не удаётся открыть: нет такого файла или каталога" \
  "transport --solve -- p.txt --"
[ -e set ] && fail "a refused --generate made its folder"
echo ok
