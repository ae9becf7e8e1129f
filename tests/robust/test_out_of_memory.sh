# Memory that runs out (ulimit -v) on one file of --solve is that file's message and exit code
# 71, as an unreadable file is: the other files are still solved, and the code is that of the
# first failure in the order of the files. A 16-byte file that claims 3000 x 3000 is enough.
# --format gift and an interactive run from such a file say the same.
set -euo pipefail
PROGRAM=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"; }
printf '3000 3000\n1 2 3\n' >claim3000.txt
printf '2 2\n10 20\n15 15\n1 2\n3 4\n' >small.txt
printf '2 2\n10 x\n' >bad.txt
expect_eq "$(wc -c <claim3000.txt)" 16 "the file's size"

# Runs the program under the memory limit: stdout to out.txt, stderr to err.txt; the exit code.
limited() {
  local code=0
  sh -c 'ulimit -v 40000 && exec "$@"' sh env -u LANGUAGE LC_ALL=C.UTF-8 "$PROGRAM" "$@" >out.txt 2>err.txt || code=$?
  echo "$code"
}

"$PROGRAM" --solve small.txt >small.solved || fail "--solve of the small file alone"
# case: files | exit code | the messages, ^ between them
cases=(
  "claim3000.txt small.txt|71|transport: claim3000.txt: не хватает памяти; задача не решена"
  "small.txt claim3000.txt|71|transport: claim3000.txt: не хватает памяти; задача не решена"
  "bad.txt claim3000.txt small.txt|65|transport: bad.txt:2:4: буква «x»: ожидается запас A2, целое число от 0 до 999999^transport: claim3000.txt: не хватает памяти; задача не решена"
  "claim3000.txt bad.txt small.txt|71|transport: claim3000.txt: не хватает памяти; задача не решена^transport: bad.txt:2:4: буква «x»: ожидается запас A2, целое число от 0 до 999999"
  "--lang=en claim3000.txt small.txt|71|transport: claim3000.txt: not enough memory; not solved"
)
for case in "${cases[@]}"; do
  IFS='|' read -r files code messages <<<"$case"
  # shellcheck disable=SC2086
  expect_eq "$(limited --solve $files)" "$code" "exit code of --solve $files"
  expect_eq "$(cat err.txt)" "${messages//^/$'\n'}" "messages of --solve $files"
  if [[ "$files" == *--lang=en* ]]; then
    grep -q '^=== small.txt ===$' out.txt || fail "small.txt not solved after the file without memory ($files)"
  else
    cmp -s out.txt small.solved || fail "small.txt not solved as alone ($files): $(diff small.solved out.txt | head -5)"
  fi
done

expect_eq "$(limited --solve claim3000.txt small.txt --format gift)" 71 "exit code of --format gift"
expect_eq "$(cat err.txt)" "transport: claim3000.txt: не хватает памяти; задача не решена" "the message of --format gift"
grep -q '::' out.txt || fail "no question of small.txt in --format gift"
expect_eq "$(limited --solve claim3000.txt small.txt --format json)" 71 "exit code of --format json"
expect_eq "$(cat err.txt)" "transport: claim3000.txt: не хватает памяти; задача не решена" "the message of --format json"
python3 - out.txt <<'PY' || fail "the JSON document of the file without memory and the small one"
import json, sys
doc = json.load(open(sys.argv[1]))
assert [e["file"] for e in doc] == ["claim3000.txt", "small.txt"], doc
assert doc[0] == {"file": "claim3000.txt", "error": "out-of-memory", "exitCode": 71}, doc[0]
assert doc[1]["exitCode"] == 0 and "summary" in doc[1], doc[1]
PY
expect_eq "$(limited claim3000.txt </dev/null)" 71 "exit code of transport FILE"
expect_eq "$(cat err.txt)" "transport: claim3000.txt: не хватает памяти; задача не решена" "the message of transport FILE"
echo ok
