# The printouts of --solve in headless Chromium, counted with pdfinfo: the key of a 3x3 problem
# and of ten generated 3x4 variants (each table printed once, at its pause with the estimates
# and the cycle, and the optimum; only the rows a screen uses, so at least five 3x4 screens to
# an A4 page and the ten on at most 12 pages; every printed screen whole on its page and the
# text --solve's screen; no type under 7 pt), the answers of the ten (one page) and their
# handout (at least four to a page). The first page of each is left as a picture in the build
# folder (paper-key-3x3.png, paper-key-10.png, paper-answers.png, paper-handout.png) for a look
# by eye; the page counts are printed.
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
# At least two screens to a page, the summaries counted as screens; the ten on 12 pages at most.
((key3 * 2 <= s3 + 1 + 1)) || fail "the 3x3 key takes $key3 pages for $s3 screens"
((key10 * 2 <= s10 + 10 + 1)) || fail "the key of ten takes $key10 pages for $s10 screens"
((key10 <= 12)) || fail "the key of ten takes $key10 pages, more than 12"
"$PROGRAM" --solve key3.txt >key-3x3.txt
"$PROGRAM" --solve variants/*.txt >key-10.txt
for key in key-3x3 key-10; do
  pdftotext -layout "$key.pdf" "$key.layout"
  pdftotext -bbox "$key.pdf" "$key.bbox.html"
done
for sheet in answers handout; do pdftotext -bbox "$sheet.pdf" "$sheet.bbox.html"; done
/usr/bin/python3 - "$WORK" <<'PY' || exit 1
import os, re, sys
work = sys.argv[1]
def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)
dashes = "-" * 80 + "\n"
pauses = ("(Нажмите любую клавишу)", "Нажмите любую клавишу", "(any key)")
def words(row):
    for pause in pauses: row = row.replace(pause, " ")
    return row.split()
for key in ("key-3x3", "key-10"):
    # The text's screens that paper takes: a table's last pause, the one its step is told after
    # (the first plan's line, which stands before table 1's screens, is not a step).
    text = open(os.path.join(work, key + ".txt"), encoding="utf-8").read()
    wanted = []
    for part in re.split(r"^=== .* ===\n", text, flags=re.M)[1:]:
        chunks = part.split(dashes)
        for k in range(1, len(chunks)):
            told = chunks[k].count("\n") == 1 and not chunks[k].startswith("Первый план (")
            if told and chunks[k - 1].count("\n") > 1:
                wanted.append([words(row) for row in chunks[k - 1].rstrip("\n").split("\n")])
    # The printed screens, page by page: from the console's row 1 ("Таблица N..." and its
    # title) to the table's last ruling; one cut by a page's end is not whole.
    pages = open(os.path.join(work, key + ".layout"), encoding="utf-8").read().split("\f")
    printed, per_page = [], []
    for number, page in enumerate(pages, 1):
        rows = page.split("\n")
        count = 0
        for at, row in enumerate(rows):
            if re.match(r"\s*Таблица N\d+\s+\S+ задача", row):
                end = next((e for e in range(at, len(rows)) if rows[e].lstrip().startswith("└")), None)
                if end is None: fail(f"{key}: a screen on page {number} is cut:\n" + "\n".join(rows[at:]))
                printed.append([words(r) for r in rows[at:end + 1]])
                count += 1
        per_page.append((count, " — Итог" in page))
    if len(printed) != len(wanted):
        fail(f"{key}: {len(printed)} screens printed, the text has {len(wanted)} tables at their last pause")
    for n, (got, want) in enumerate(zip(printed, wanted)):
        if got != want:
            fail(f"{key}: printed screen {n + 1} is not the text's:\n{got}\n---- text ----\n{want}")
    if key == "key-10":
        # Five 3x4 screens to a page: the first page (under the page's and the file's headings)
        # and every page before the last that holds no summary.
        full = [c for c, summary in per_page[:-1] if not summary]
        if per_page[0][0] < 5 or any(c < 5 for c in full):
            fail(f"fewer than five 3x4 screens on a page: {per_page}")
# No type under 7 pt: a word's box is about 1.1 em tall or more in the faces used.
for sheet in ("key-3x3", "key-10", "answers", "handout"):
    boxes = open(os.path.join(work, sheet + ".bbox.html"), encoding="utf-8").read()
    heights = [float(b) - float(a) for a, b in re.findall(r'<word [^>]*yMin="([\d.]+)" [^>]*yMax="([\d.]+)"', boxes)]
    if not heights or min(heights) < 7 * 1.1:
        fail(f"{sheet}: type under 7 pt on paper (a word {min(heights or [0]):.2f} pt tall)")
PY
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
