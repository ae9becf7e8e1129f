# Hostile names, file-size limits and outputs that are inputs, from the shell: names come out
# escaped (text and HTML), every writer reports the size limit with 74 and leaves no file,
# --save keeps permission bits and symbolic links, an output naming an input is refused.
set -euo pipefail
PROGRAM=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"; }
printf '2 2 1 2 3 4 5 6 7 8\n' >good.txt

# A name that would set the clipboard and clear the screen, one that forges a line, one not UTF-8.
hostile=$(printf 'x\033]52;c;cHduZWQ=\a\033[2J.txt')
cp good.txt "$hostile"
cp good.txt "$(printf 'a\n=== b ===')"
cp good.txt "$(printf 'bad\377.txt')"
"$PROGRAM" --solve x* a* bad* >out.txt 2>err.txt || fail "--solve of hostile names"
expect_eq "$(grep -c $'\033' out.txt || true)" 0 "escape bytes in --solve's output"
expect_eq "$(grep '^=== ' out.txt)" "=== \$'x\\033]52;c;cHduZWQ=\\a\\033[2J.txt' ===
=== \$'a\\n=== b ===' ===
=== \$'bad\\377.txt' ===" "the headings"
"$PROGRAM" --solve x* a* bad* --format html >page.html || fail "--solve --format html of hostile names"
iconv -f UTF-8 -t UTF-8 page.html >/dev/null || fail "the page is not UTF-8"
expect_eq "$(grep -c $'\033' page.html || true)" 0 "escape bytes in the page"
# The answers and the handout, text and HTML, show the names as --solve does.
title=$(printf 'x\033]0;PWNED\a.txt')
cp good.txt "$title"
for sheet in --answers --handout; do
  for format in text html; do
    "$PROGRAM" --solve x* a* bad* $sheet --format $format >sheet.out || fail "--solve $sheet --format $format"
    iconv -f UTF-8 -t UTF-8 sheet.out >/dev/null || fail "$sheet --format $format is not UTF-8"
    expect_eq "$(tr -d '\n' <sheet.out | grep -c $'[\001-\037\177]' || true)" 0 "control bytes in $sheet --format $format"
    grep -qF "\$'x\\033]0;PWNED\\a.txt'" sheet.out || fail "$sheet --format $format does not show the name escaped"
  done
done
"$PROGRAM" --solve "$title" --handout >sheet.out
expect_eq "$(head -1 sheet.out)" "\$'x\\033]0;PWNED\\a.txt'" "the handout's label of the name"
rm -f "$title"
printf '2 2 x' >"$(printf 'q\033[2J.txt')"
status=0; "$PROGRAM" --solve q* 2>err.txt >/dev/null || status=$?
expect_eq "$status" 65 "exit code of a wrong file"
expect_eq "$(cat err.txt)" "transport: \$'q\\033[2J.txt':1:5: буква «x»: ожидается запас A1, целое число от 0 до 999999" \
  "a wrong file's message"
status=0; "$PROGRAM" "$(printf -- '--\033[2J')" 2>err.txt || status=$?
expect_eq "$status" 2 "exit code of an unknown option"
expect_eq "$(cat err.txt)" "transport: неизвестный параметр \$'--\\033[2J' (см. transport --help)" "an option's echo"

# The file-size limit: a message and 74, never SIGXFSZ, and no file left.
# limited OUT ARGS...: the program under a size limit of 0, its output to OUT and its
# messages through a pipe (which the limit does not touch) to err.txt.
limited() {
  local out=$1 code
  shift
  set +e
  prlimit --fsize=0 -- "$PROGRAM" "$@" 2>&1 >"$out" | cat >err.txt
  code=${PIPESTATUS[0]}
  set -e
  return "$code"
}
status=0; limited help.txt --help || status=$?
expect_eq "$status" 74 "--help over the size limit"
expect_eq "$(cat err.txt)" "transport: ошибка записи в стандартный вывод: файл слишком велик" "--help's message"
status=0; limited solve.txt --solve good.txt || status=$?
expect_eq "$status" 74 "--solve over the size limit"
expect_eq "$(cat err.txt)" "transport: не удаётся записать результат: файл слишком велик" "--solve's message"
status=0; limited /dev/null --generate 3 --size 2x2 --seed 1 --out set || status=$?
expect_eq "$status" 74 "--generate over the size limit"
expect_eq "$(cat err.txt)" "transport: не удаётся записать файл set/01.txt: файл слишком велик; задачи не записаны" \
  "--generate's message"
expect_eq "$(ls -A | grep -c set || true)" 0 "what --generate left"
status=0; "$PROGRAM" --generate 3 --size 2x2 --seed 1 --out set >/dev/null || status=$?
expect_eq "$status" 0 "--generate again without the limit"

# An output that is an input or another output is refused before anything is written.
cp good.txt keep.txt
ln -s keep.txt link.txt
for args in "keep.txt --transcript keep.txt" "keep.txt --save keep.txt" "--transcript t.txt --save t.txt" \
            "keep.txt --save link.txt"; do
  status=0; "$PROGRAM" $args </dev/null >/dev/null 2>err.txt || status=$?
  expect_eq "$status" 2 "exit code of: $args"
  grep -q "называют один и тот же файл" err.txt || fail "message of: $args: $(cat err.txt)"
done
cmp -s keep.txt good.txt || fail "a refused run changed the problem file"
[ -e t.txt ] && fail "a refused run made the transcript"

# --save: over a 0600 file it keeps 0600, through a symbolic link it writes the link's
# target, and under a size limit it says where it could not write, gives the typed problem
# and lets the run go on to its end (74).
cd "$WORK"
printf 'old\n' >private.txt
chmod 600 private.txt
status=0; /usr/bin/python3 "$here/in_terminal.py" "$PROGRAM" good.txt --save private.txt >/dev/null || status=$?
expect_eq "$status" 0 "exit code of --save over a 0600 file"
expect_eq "$(stat -c %a private.txt)" 600 "the permission bits of the replaced file"
grep -q '^1 2$' private.txt || fail "the saved problem: $(cat private.txt)"
printf 'old\n' >target.txt
ln -s target.txt saved-link.txt
/usr/bin/python3 "$here/in_terminal.py" "$PROGRAM" good.txt --save saved-link.txt >/dev/null
[ -L saved-link.txt ] || fail "--save replaced the symbolic link"
grep -q '^1 2$' target.txt || fail "--save did not write the link's target"
set +e
prlimit --fsize=0 -- /usr/bin/python3 "$here/in_terminal.py" "$PROGRAM" good.txt --save limited.txt | cat >screen.txt
status=${PIPESTATUS[0]}
set -e
tr -d '\r' <screen.txt | sed 's/^.*transport: /transport: /' | grep -a -A20 '^transport: ' >err.txt || true
expect_eq "$status" 74 "exit code of --save over the size limit"
expect_eq "$(head -1 err.txt)" "transport: не удаётся записать файл limited.txt: файл слишком велик; набранная задача:" \
  "the message of --save over the size limit"
grep -q '^5 6$' err.txt || fail "the typed problem is not given: $(cat err.txt)"
expect_eq "$(ls -A | grep -c limited || true)" 0 "what --save over the size limit left"
echo ok
