# transport --solve --format html in a real browser (headless Chromium): the text of every
# screen on the page is the screen of the text output, each screen has its heading, the summary
# is there as tables; printed, at least two screens share a page, every page names its file,
# the pause texts are left out and the paper stays white. A screenshot is left in the build
# folder (html_page.png) for a look by eye.
set -euo pipefail
PROGRAM=$(readlink -f "$1")
SHOT_DIR=${2:-$(dirname "$PROGRAM")}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v chromium >/dev/null || fail "chromium is not installed (make test-deps)"
command -v pdfinfo >/dev/null || fail "poppler-utils is not installed (make test-deps)"

printf '# closed\n3 4\n120 80 100\n70 90 60 80\n4 6 9 5\n7 3 8 6\n5 9 2 7\n' >"$WORK/closed.txt"
printf '2 3  30 25  15 10 20  4 2 4  3 5 1\n' >"$WORK/open & <odd>.txt"
printf '2 2 1 x\n' >"$WORK/bad.txt"
files=("$WORK/closed.txt" "$WORK/open & <odd>.txt")

status=0
"$PROGRAM" --solve "${files[0]}" "$WORK/bad.txt" "${files[1]}" --format html >"$WORK/page.html" 2>"$WORK/err" || status=$?
[ "$status" = 65 ] || fail "exit code $status with a wrong file among the files, not 65"
grep -qF "bad.txt:1:7: буква «x»" "$WORK/err" || fail "the wrong file was not reported: $(cat "$WORK/err")"
"$PROGRAM" --solve "${files[@]}" >"$WORK/page.txt" || fail "the text output failed"
grep -qiE '<(script|link|img)|src=|url\(' "$WORK/page.html" && fail "the page refers to something beyond itself"

browser() {
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --user-data-dir="$WORK/profile" \
    --no-first-run "$@" 2>>"$WORK/chromium.log"
}
browser --dump-dom "file://$WORK/page.html" >"$WORK/dom.html" || fail "chromium could not load the page"
browser --no-pdf-header-footer --print-to-pdf="$WORK/page.pdf" "file://$WORK/page.html" || fail "no PDF"
browser --window-size=1100,1500 --screenshot="$SHOT_DIR/html_page.png" "file://$WORK/page.html" || fail "no screenshot"
[ -s "$SHOT_DIR/html_page.png" ] || fail "the screenshot is empty"

pages=$(pdfinfo "$WORK/page.pdf" | sed -n 's/^Pages: *//p')
for ((n = 1; n <= pages; ++n)); do pdftotext -layout -f $n -l $n "$WORK/page.pdf" "$WORK/page-$n.txt"; done
pdftoppm -r 30 -gray "$WORK/page.pdf" "$WORK/paper"

/usr/bin/python3 - "$WORK/dom.html" "$WORK/page.txt" "$WORK" "$pages" "${files[@]}" <<'PY'
import re, sys
from html.parser import HTMLParser

import glob, os
dom_path, text_path, work, pages, *names = sys.argv[1:]
pages = int(pages)

class Page(HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack, self.screens, self.headings, self.cells, self.texts = [], [], [], [], {}
        self.steps = []  # (the screen before it, the line in words)
        self.constructions = []  # (the screen after it, the first plan's line)
    def handle_starttag(self, tag, attrs):
        self.stack.append((tag, dict(attrs).get("class", "")))
        if tag == "pre": self.screens.append("")
        if tag in ("h2", "h3", "td", "th", "p"): self.texts[tag] = ""
    def handle_endtag(self, tag):
        kind = ""
        while self.stack:
            name, kind = self.stack.pop()
            if name == tag: break
        if tag == "p" and kind == "step": self.steps.append((len(self.screens) - 1, self.texts[tag]))
        if tag == "p" and self.texts[tag].startswith("Первый план ("):
            self.constructions.append((len(self.screens), self.texts[tag]))
        if tag in ("h2", "h3"): self.headings.append((tag, self.texts[tag]))
        if tag in ("td", "p"): self.cells.append(self.texts[tag])
    def handle_data(self, data):
        if any(t == "pre" for t, _ in self.stack): self.screens[-1] += data
        for tag in self.texts: self.texts[tag] += data

page = Page()
page.feed(open(dom_path, encoding="utf-8").read())
text = open(text_path, encoding="utf-8").read()

def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)

# The text output: per file a line "=== NAME ===", screens between lines of dashes, some
# followed by a line in words that explains their step, the first plan's construction before
# table 1's screens, the summary last.
dashes = "-" * 80 + "\n"
expected_screens, expected_summaries, expected_steps, expected_constructions = [], [], [], []
for part in re.split(r"^=== .* ===\n", text, flags=re.M)[1:]:
    chunks = part.split(dashes)
    for chunk in chunks[:-1]:
        if chunk.count("\n") == 1 and chunk.startswith("Первый план ("):
            expected_constructions.append((len(expected_screens), chunk[:-1]))
        elif chunk.count("\n") == 1: expected_steps.append((len(expected_screens) - 1, chunk[:-1]))
        else: expected_screens.append(chunk)
    expected_summaries.append(chunks[-1])
if len(expected_constructions) != len(names): fail(f"the first plan's lines in the text: {expected_constructions}")
if page.constructions != expected_constructions:
    fail(f"the first plan's lines on the page {page.constructions}, in the text {expected_constructions}")
if not any(line.startswith("Входит клетка") for _, line in expected_steps): fail(f"no step explained: {expected_steps}")
if page.steps != expected_steps:
    fail(f"the lines in words on the page {page.steps}, in the text {expected_steps}")
# The text leaves out a screen's blank rows at its end; the page shows all 25.
shown = ["\n".join(line.rstrip(" ") for line in s.split("\n")).rstrip("\n") + "\n" for s in page.screens]
if len(shown) != len(expected_screens):
    fail(f"{len(shown)} screens on the page, {len(expected_screens)} in the text")
for k, (got, want) in enumerate(zip(shown, expected_screens)):
    if got != want:
        fail(f"screen {k} differs:\n{got}\n---- text output ----\n{want}")
for s in page.screens:
    rows = s.split("\n")
    if len(rows) != 25 or any(len(r) != 80 for r in rows):
        fail("a screen is not 25 rows of 80 characters")

# A heading over every screen and one per file with its name.
files = [h for t, h in page.headings if t == "h2"]
if files != names: fail(f"file headings {files} instead of {names}")
steps = [h for t, h in page.headings if t == "h3" and h != "Итог"]
if len(steps) != len(expected_screens) or not steps[0].startswith("Таблица N1"):
    fail(f"screen headings {steps}")
if sum(1 for t, h in page.headings if h == "Итог") != len(names): fail("a summary heading is missing")

# The summary's lines as the text has them: F, the balance, every route with its amount.
for summary in expected_summaries:
    objective = [l for l in summary.split("\n") if l.startswith("F = ")][0]
    balance = [l for l in summary.split("\n") if l.startswith("Баланс")][0]
    if objective not in page.cells: fail(f"no line {objective!r} on the page")
    if balance not in page.cells: fail(f"no line {balance!r} on the page")
    for route in re.findall(r"^  (A\d -> B\d) +(\d+)", summary, flags=re.M):
        if route[0] not in page.cells: fail(f"no route {route[0]} in the plan table")

# Printed: at least two screens to a page; every page names its file and shows a table or the
# summary; no pause text on paper; white paper (the console's black is not printed).
if pages * 2 > len(expected_screens) + len(names) + 1:
    fail(f"{pages} printed pages for {len(expected_screens)} screens and {len(names)} summaries")
for n in range(1, pages + 1):
    printed = open(os.path.join(work, f"page-{n}.txt"), encoding="utf-8").read()
    if not any(os.path.basename(name) in printed for name in names): fail(f"page {n} names no file:\n{printed}")
    if "Таблица N" not in printed and "Итог" not in printed: fail(f"page {n} shows no table:\n{printed}")
    for pause in ("Нажмите любую клавишу", "(any key)"):
        if pause in printed: fail(f"page {n} shows {pause!r}")
for picture in glob.glob(os.path.join(work, "paper-*.pgm")):
    data = open(picture, "rb").read()
    header = data.split(b"\n", 3)
    pixels = header[3]
    dark = sum(1 for b in pixels if b < 100) / len(pixels)
    if dark > 0.05: fail(f"{os.path.basename(picture)}: {dark:.0%} of the paper dark")
print(f"{len(shown)} screens, {pages} printed pages")
PY
echo ok
