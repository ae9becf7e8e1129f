# What a kill -9 of --generate leaves inside a folder that holds other files, made by hand at
# each moment that matters, and the same command run again: the hidden set goes, a set that
# was being linked in is taken out and written whole, a set whose every file was linked in
# stays whole (the run says it is there, exit 2); keep.txt is never touched.
set -euo pipefail
PROGRAM=$(readlink -f "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: expected [$2], got [$1]"; }
args=(--generate 12 --size 3x3 --seed 11)
"$PROGRAM" "${args[@]}" --out reference >/dev/null || fail "the reference set"
names=$(cd reference && ls)

# fresh: OUT with keep.txt and a killed run's hidden folder holding the whole set, of which the
# first LINKED files are linked into OUT; mark: the folder's mark that every file is linked.
fresh() {
  local linked=$1 mark=$2 hidden=OUT/.transport-set.transport-99999-0 k=0
  rm -rf OUT
  mkdir -p "$hidden"
  echo k >OUT/keep.txt
  cp reference/* "$hidden"/
  for name in $names; do
    [ "$k" -lt "$linked" ] && ln "$hidden/$name" "OUT/$name"
    k=$((k + 1))
  done
  if [ "$mark" = yes ]; then touch "$hidden/.linked"; fi
  return 0
}
# whole: OUT holds keep.txt and the set as the reference has it, and nothing else.
whole() {
  expect_eq "$(ls -A OUT | tr '\n' ' ')" "$(echo keep.txt $names | tr ' ' '\n' | sort | tr '\n' ' ')" "$1: what OUT holds"
  expect_eq "$(cat OUT/keep.txt)" k "$1: keep.txt"
  for name in $names; do cmp -s "reference/$name" "OUT/$name" || fail "$1: OUT/$name is not the set's"; done
}

# Killed while the files were written, and while they were linked in one by one.
for linked in 0 1 5 11; do
  fresh "$linked" no
  status=0; "$PROGRAM" "${args[@]}" --out OUT >out.txt 2>err.txt || status=$?
  expect_eq "$status" 0 "the same command after a kill with $linked files linked ($(cat err.txt))"
  whole "after a kill with $linked files linked"
done

# Killed once every file was linked in (the mark made) while the hidden folder was emptied:
# the set stays whole, the hidden folder goes, and the run says the set is there.
for left in 12 6 0; do
  fresh 12 yes
  k=0
  for name in $names; do
    [ "$k" -ge "$left" ] && rm "OUT/.transport-set.transport-99999-0/$name"
    k=$((k + 1))
  done
  status=0; "$PROGRAM" "${args[@]}" --out OUT >out.txt 2>err.txt || status=$?
  expect_eq "$status" 2 "the same command after a kill with the set linked, $left files left hidden"
  grep -q "уже есть" err.txt || fail "the message of a set already there: $(cat err.txt)"
  whole "after a kill with the set linked, $left files left hidden"
done
echo ok
