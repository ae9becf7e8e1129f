# The printouts of --solve in headless Chromium, counted with pdfinfo: the key of a 3x3 problem
# and of ten generated 3x4 variants (at least two screens to an A4 page), the answers of the
# ten (one page) and their handout (at least four to a page). The first page of each is left
# as a picture in the build folder (paper-key-3x3.png, paper-key-10.png, paper-answers.png,
# paper-handout.png) for a look by eye; the page counts are printed.
set -euo pipefail
PROGRAM=$(readlink -f "$1")
SHOT_DIR=${2:-$(dirname "$PROGRAM")}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v chromium >/dev/null || fail "chromium is not installed (make test-deps)"
command -v pdfinfo >/dev/null || fail "poppler-utils is not installed (make test-deps)"

cd "$WORK"
printf '3 3\n13 40 38\n12 32 47\n7 8 3\n8 8 6\n9 8 4\n' >key3.txt
"$PROGRAM" --generate 10 --size 3x4 --kind surplus --seed 7 --out variants >/dev/null || fail "--generate failed"
"$PROGRAM" --solve key3.txt --format html >key-3x3.html || fail "the 3x3 key"
"$PROGRAM" --solve variants/*.txt --format html >key-10.html || fail "the key of ten"
"$PROGRAM" --solve variants/*.txt --format html --answers >answers.html || fail "the answers"
"$PROGRAM" --solve variants/*.txt --format html --handout >handout.html || fail "the handout"

pages() {
  chromium --headless --no-sandbox --disable-gpu --user-data-dir="$WORK/profile" --no-first-run \
    --no-pdf-header-footer --print-to-pdf="$WORK/$1.pdf" "file://$WORK/$1.html" 2>>"$WORK/chromium.log" ||
    fail "no PDF of $1"
  pdftoppm -r 70 -png -f 1 -l 1 -singlefile "$WORK/$1.pdf" "$SHOT_DIR/paper-$1"
  pdfinfo "$WORK/$1.pdf" | sed -n 's/^Pages: *//p'
}
screens() { grep -c '<section class="screen">' "$1.html"; }

key3=$(pages key-3x3); key10=$(pages key-10); answers=$(pages answers); handout=$(pages handout)
s3=$(screens key-3x3); s10=$(screens key-10)
echo "3x3 key: $s3 screens on $key3 pages; key of ten 3x4: $s10 screens on $key10 pages;" \
  "answers of ten: $answers page(s); handout of ten: $handout pages"
# At least two screens to a page, the summaries counted as screens.
((key3 * 2 <= s3 + 1 + 1)) || fail "the 3x3 key takes $key3 pages for $s3 screens"
((key10 * 2 <= s10 + 10 + 1)) || fail "the key of ten takes $key10 pages for $s10 screens"
((answers == 1)) || fail "the answers of ten take $answers pages"
((handout <= 3)) || fail "the handout of ten takes $handout pages, fewer than four variants a page"
# The handout names every variant and shows nothing of a solution; the answers every F.
pdftotext handout.pdf handout.txt
for n in 1 2 3 4 5 6 7 8 9 10; do grep -q "Вариант $n\$" handout.txt || fail "the handout lacks variant $n"; done
grep -q "F =" handout.txt && fail "the handout shows a solution"
pdftotext answers.pdf answers.txt
[ "$(grep -c '^F = [0-9]*$' answers.txt)" = 10 ] || fail "the answers do not show ten values of F: $(cat answers.txt)"
# The answers' values of F, in the text form too, are those of the whole solutions.
"$PROGRAM" --solve variants/*.txt | sed -n 's/^F = .* = \([0-9]*\)$/\1/p' >key-F.txt
"$PROGRAM" --solve variants/*.txt --answers | sed -n 's/^Вариант [0-9]*: F = //p' >answers-F.txt
[ "$(wc -l <key-F.txt)" = 10 ] && cmp -s key-F.txt answers-F.txt ||
  fail "the answers' F $(cat answers-F.txt) are not the key's $(cat key-F.txt)"
echo ok
