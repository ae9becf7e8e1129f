#!/usr/bin/env bash
# The exports of the real program: --format moodle well-formed (xmllint) on sets of every kind,
# a question per file with ids that never collide, hostile file names escaped in Moodle XML and
# GIFT, a problem without an admissible plan reported and left out; --scorm's zip read by
# independent readers (Python's zipfile with its CRC check, unzip -t), its manifest well-formed,
# the page and the problem files in it, problems on the maximum and with prohibited routes as
# well; and what --scorm refuses.
# test_exports.sh TRANSPORT
set -u
transport=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# --- Moodle XML and GIFT of sets of every kind ---
for kind in closed surplus shortage degenerate prohibited; do
  "$transport" --generate 4 --size 3x4 --kind $kind --seed 28 --out "set-$kind" >/dev/null || fail "generate $kind"
done
"$transport" --generate 2 --size 2x3 --max --seed 28 --out set-max >/dev/null || fail "generate --max"
"$transport" --solve set-*/*.txt --format moodle --category 'Курс/Потенциалы' > all.xml || fail "moodle exit $?"
xmllint --noout all.xml || fail "all.xml is not well-formed"
/usr/bin/python3 - all.xml 22 <<'PY' || fail "the set's questions"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == 'quiz', root.tag
questions = root.findall('question')
assert questions[0].get('type') == 'category', questions[0].get('type')
assert questions[0].find('category/text').text == '$course$/Курс/Потенциалы'
cloze = questions[1:]
assert len(cloze) == int(sys.argv[2]) and all(q.get('type') == 'cloze' for q in cloze), len(cloze)
ids = [q.find('idnumber').text for q in cloze]
assert len(set(ids)) == len(ids), ids
for q in cloze:
    assert q.find('hidden').text == '0'
    assert q.find('questiontext').get('format') == 'html' and '{1:NUMERICAL:=' in q.find('questiontext/text').text
    feedback = q.find('generalfeedback/text').text
    assert '<pre style=' in feedback and 'class=' not in feedback and '<style' not in feedback, feedback[:200]
PY
"$transport" --solve set-closed/*.txt --format gift > set.gift || fail "gift exit $?"
[ "$(grep -c '^::' set.gift)" = 4 ] || fail "GIFT: 4 questions: $(cat set.gift)"
grep -qE '^::set-closed/01\.txt::\[html\].* \{#[0-9]+:0\}$' set.gift || fail "GIFT question form: $(head -3 set.gift)"

# --- Every question's HTML carries its look inline: Moodle keeps no style sheet, so no element of
# a question's text or feedback (nor of a GIFT question) has a class; the tables keep their
# borders and their numbers right-aligned ---
mkdir inline
for asked in "3x3 closed" "3x3 prohibited" "7x5 prohibited" "7x5 surplus --max" "12x12 prohibited" "12x12 shortage" \
    "3x3 limits" "7x5 limits"; do
  read -r size kind max <<<"$asked"
  # shellcheck disable=SC2086  # no --max is no word
  "$transport" --generate 1 --size "$size" --kind "$kind" $max --seed 31 --out "inline/$size-$kind$max" >/dev/null ||
    fail "generate $asked"
done
printf 'transit\n4\n30 20 0 -40\n- M 2 8\nM - 3 M\nM M - 1\nM M M -\n' > inline/transit-4.txt
{  # 6 x 5 after the construction: past the console
  printf 'transit\n9\n30 20 25 15 0 0 -40 -30 -20\n'
  printf -- '- M M M 2 4 9 M M\nM - M M 3 1 M 8 M\nM M - M 2 2 M M 7\nM M M - 5 1 M M M\n'
  printf 'M M M M - 1 3 4 6\nM M M M 2 - 5 2 3\n'
  printf 'M M M M M M - M M\nM M M M M M M - M\nM M M M M M M M -\n'
} > inline/transit-9.txt
inline_files=(inline/*/*.txt inline/transit-*.txt)
"$transport" --solve "${inline_files[@]}" --format moodle > inline.xml || fail "moodle of every size: exit $?"
"$transport" --solve "${inline_files[@]}" --format gift > inline.gift || fail "gift of every size: exit $?"
xmllint --noout inline.xml || fail "inline.xml is not well-formed"
/usr/bin/python3 - inline.xml inline.gift ${#inline_files[@]} <<'PY' || fail "a question's HTML depends on a style sheet"
import re, sys, xml.etree.ElementTree as ET
from html.parser import HTMLParser

# A cell's number: an amount, a cost M, an estimate, an M number, the entering cell's [..], a
# saturated cell's ■, the cycle's sign.
NUMBER = re.compile(r'^\[?■?-?[0-9]*M?([+-][0-9]+)?\]?(\([+-]\))?$')

class Look(HTMLParser):
    """Fails on a class or a style sheet; counts the tables and the number cells, each styled."""
    def __init__(self, where):
        super().__init__(convert_charrefs=True)
        self.where, self.cell, self.tables, self.numbers = where, None, 0, 0
    def fail(self, what):
        raise AssertionError('%s: %s' % (self.where, what))
    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if 'class' in attrs: self.fail('<%s class="%s">' % (tag, attrs['class']))
        if tag in ('style', 'link'): self.fail('<%s>' % tag)
        style = attrs.get('style') or ''
        if tag == 'table':
            self.tables += 1
            if 'border-collapse:collapse' not in style: self.fail('<table style="%s">' % style)
        if tag in ('td', 'th'):
            if 'border:1px solid' not in style: self.fail('<%s style="%s">' % (tag, style))
            self.cell = [tag, style, '']
    def handle_data(self, data):
        if self.cell: self.cell[2] += data
    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self.cell:
            kind, style, text = self.cell
            text = text.strip()
            if kind == 'td' and text and (NUMBER.match(text) or text.startswith('{1:NUMERICAL:')):
                self.numbers += 1
                if 'text-align:right' not in style: self.fail('<td style="%s">%s' % (style, text))
            self.cell = None

def check(where, html, tables):
    look = Look(where)
    look.feed(html)
    look.close()
    assert look.tables >= tables and look.numbers > 0, (where, look.tables, look.numbers)

count = int(sys.argv[3])
questions = ET.parse(sys.argv[1]).getroot().findall('question')[1:]
assert len(questions) == count, len(questions)
for q in questions:
    name = q.find('name/text').text
    check(name + ' (text)', q.find('questiontext/text').text, 1)
    feedback = q.find('generalfeedback/text').text
    check(name + ' (feedback)', feedback, 1)
    # The summary of a problem through intermediate points names its points and their flows.
    if 'transit' in name:
        assert 'Строки таблицы: A1 = P1' in feedback and '<caption>Перевозки между пунктами</caption>' in feedback, name
gift = [line for line in open(sys.argv[2], encoding='utf-8') if line.startswith('::')]
assert len(gift) == count, len(gift)
for line in gift:
    name, text = re.match(r'^::(.*?)::\[html\](.*) \{#-?[0-9]+:0\}$', line.rstrip('\n')).groups()
    check(name + ' (GIFT)', re.sub(r'\\(.)', r'\1', text), 1)
PY

# --- Questions with limits: each limited route's limit beside its cost in the question's table,
# the gaps the plan's cells and F (F as --answers has it), the feedback listing the limits and,
# past the console, the plain tables' grid of them; a problem the limits cannot carry left out
# with the limits' own message ---
limits_files=(inline/3x3-limits/*.txt inline/7x5-limits/*.txt)
printf '2 2\n10 10\n10 10\n1 2\n3 4\nlimits\n5 5\n5 2\n' > noplan-limits.txt
"$transport" --solve "${limits_files[@]}" noplan-limits.txt --format moodle > limits.xml 2> limits.err
code=$?
[ $code = 4 ] || fail "moodle with limits: exit $code, not 4: $(cat limits.err)"
grep -q 'noplan-limits.txt: нет допустимого плана: пределы маршрутов не вмещают всего' limits.err ||
  fail "the limits' message: $(cat limits.err)"
"$transport" --solve "${limits_files[@]}" --format gift > limits.gift || fail "gift with limits: exit $?"
for f in "${limits_files[@]}"; do
  "$transport" --solve "$f" --answers | sed -n 's/^F = //p'
done > limits.f
xmllint --noout limits.xml || fail "limits.xml is not well-formed"
/usr/bin/python3 - limits.xml limits.gift limits.f "${limits_files[@]}" <<'PY' || fail "the questions with limits"
import re, sys, xml.etree.ElementTree as ET
from html.parser import HTMLParser

class Cells(HTMLParser):
    """The first table's cells, row by row, as text; fails on a class."""
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.rows, self.tables, self.cell = [], 0, None
    def handle_starttag(self, tag, attrs):
        assert 'class' not in dict(attrs), (tag, attrs)
        if tag == 'table': self.tables += 1
        if self.tables == 1 and tag == 'tr': self.rows.append([])
        if self.tables == 1 and tag in ('td', 'th'): self.cell = ''
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
    def handle_endtag(self, tag):
        if tag in ('td', 'th') and self.cell is not None:
            self.rows[-1].append(self.cell.strip())
            self.cell = None

def problem(path):
    """Counts, costs and limits of a problem file with limits."""
    words = [w for line in open(path).read().splitlines() for w in line.split('#')[0].split()]
    at = words.index('limits')
    na, nb = int(words[0]), int(words[1])
    return na, nb, words[2 + na + nb:at], words[at + 1:]

def check_table(where, html, path):
    na, nb, costs, marks = problem(path)
    cells = Cells()
    cells.feed(html)
    for i in range(na):
        for j in range(nb):
            shown = cells.rows[1 + i][1 + j]
            want = costs[i * nb + j] + ('' if marks[i * nb + j] == '-' else ' ≤ ' + marks[i * nb + j])
            assert shown == want, (where, i + 1, j + 1, shown, want)
    assert any(m != '-' for m in marks), where

paths = sys.argv[4:]
answers = open(sys.argv[3]).read().split()
questions = ET.parse(sys.argv[1]).getroot().findall('question')[1:]
assert len(questions) == len(paths), len(questions)
for q, path, f in zip(questions, paths, answers):
    text = q.find('questiontext/text').text
    check_table(path, text, path)
    na, nb, _, _ = problem(path)
    gaps = re.findall(r'\{1:NUMERICAL:=(-?[0-9]+):0#', text)
    assert gaps[-1] == f, (path, gaps[-1], f)
    assert len(gaps) == 1 or len(gaps) >= na * nb + 1, (path, len(gaps))
    feedback = q.find('generalfeedback/text').text
    assert '<p>Пределы маршрутов: A' in feedback, path
    if na > 5 or nb > 5:  # the plain tables' grid of the limits
        assert 'Пределы маршрутов (- без предела; ■ в плане' in feedback, path
gift = [line for line in open(sys.argv[2], encoding='utf-8') if line.startswith('::')]
assert len(gift) == len(paths), len(gift)
for line, path, f in zip(gift, paths, answers):
    name, text, answer = re.match(r'^::(.*?)::\[html\](.*) \{#(-?[0-9]+):0\}$', line.rstrip('\n')).groups()
    assert name == path and answer == f, (name, answer, f)
    check_table(path + ' (GIFT)', re.sub(r'\\(.)', r'\1', text).replace('\\n', '\n'), path)
PY

# --- Hostile names, and a problem without an admissible plan ---
hostile=$'a]]><b onload=x>}#~"\\ :=.txt'
escape=$'e\033[2Jf.txt'
printf '2 2\n30 20\n25 25\n1 2\n2 5\n' > "$hostile"
printf '2 2\n30 20\n25 25\n1 2\n2 5\n' > "$escape"
printf '2 2\n10 10\n15 5\n1 M\nM 1\n' > none.txt
"$transport" --solve "$hostile" none.txt "$escape" --format moodle > hostile.xml 2> err.txt
code=$?
[ $code = 4 ] || fail "a problem without an admissible plan: exit $code, not 4"
grep -q 'none.txt: нет допустимого плана' err.txt || fail "the message: $(cat err.txt)"
xmllint --noout hostile.xml || fail "hostile.xml is not well-formed"
/usr/bin/python3 - hostile.xml "$hostile" <<'PY' || fail "hostile names in Moodle XML"
import sys, xml.etree.ElementTree as ET
questions = ET.parse(sys.argv[1]).getroot().findall('question')[1:]
names = [q.find('name/text').text for q in questions]
assert names == [sys.argv[2], "$'e\\033[2Jf.txt'"], names
for q in questions:
    assert 'onload' not in q.find('questiontext/text').text and 'onload' not in q.find('generalfeedback/text').text
PY
"$transport" --solve "$hostile" --format gift > hostile.gift || fail "gift of a hostile name"
grep -qF '::a]]><b onload\=x>\}\#\~"\\ \:\=.txt::[html]' hostile.gift || fail "GIFT escapes the name: $(head -2 hostile.gift)"

# --- The SCORM package ---
page=$(dirname "$transport")/../build-web/transport.html
mkdir bin && cp "$transport" bin/transport
if [ -f "$page" ]; then
  cp "$page" bin/transport.html
else  # a page of the template's form is enough to pack
  printf '<!DOCTYPE html>\n<html><body>\n<!--TRANSPORT-PACKAGE-->\n<p>page</p></body></html>\n' > bin/transport.html
fi
cp set-closed/01.txt p1.txt; cp set-surplus/02.txt p2.txt
echo old > pkg.zip
bin/transport --scorm pkg.zip p1.txt --pass 75 p2.txt > out.txt || fail "--scorm exit $?: $(cat out.txt)"
grep -q 'pkg.zip (задач: 2, проходной балл 75%)' out.txt || fail "the report: $(cat out.txt)"
unzip -tq pkg.zip >/dev/null || fail "unzip -t"
unzip -p pkg.zip imsmanifest.xml | xmllint --noout - || fail "the manifest is not well-formed"
/usr/bin/python3 - pkg.zip <<'PY' || fail "the package's contents"
import base64, json, re, sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
assert z.namelist() == ['imsmanifest.xml', 'transport.html', 'problems/p1.txt', 'problems/p2.txt'], z.namelist()
for name in ('p1.txt', 'p2.txt'):
    assert z.read('problems/' + name) == open(name, 'rb').read()
ns = {'c': 'http://www.imsproject.org/xsd/imscp_rootv1p1p2', 'a': 'http://www.adlnet.org/xsd/adlcp_rootv1p2'}
m = ET.fromstring(z.read('imsmanifest.xml'))
assert m.find('c:metadata/c:schemaversion', ns).text == '1.2'
item = m.find('c:organizations/c:organization/c:item', ns)
assert item.find('a:masteryscore', ns).text == '75'
resource = m.find('c:resources/c:resource', ns)
assert resource.get('{%s}scormtype' % ns['a']) == 'sco' and resource.get('href') == 'transport.html'
assert item.get('identifierref') == resource.get('identifier')
assert [f.get('href') for f in resource.findall('c:file', ns)] == z.namelist()[1:]
page = z.read('transport.html').decode()
data = json.loads(re.search(r'<script type="application/json" id="transport-package">(.*?)</script>', page).group(1))
assert data['pass'] == 75 and [p['name'] for p in data['problems']] == ['p1.txt', 'p2.txt']
assert base64.b64decode(data['problems'][0]['text']) == open('p1.txt', 'rb').read()
PY

# --- Practice takes every problem the program solves: a package of one on the maximum, one with
# prohibited routes and one without an admissible plan ---
cp set-max/01.txt pmax.txt; cp set-prohibited/01.txt pm.txt
bin/transport --scorm variants.zip pmax.txt pm.txt none.txt > out.txt 2> err.txt || fail "--scorm of max and M problems: exit $?: $(cat err.txt)"
grep -q 'variants.zip (задач: 3, проходной балл 60%)' out.txt || fail "the report: $(cat out.txt)"
/usr/bin/python3 - variants.zip <<'PY' || fail "the package of max and M problems"
import base64, json, re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
page = z.read('transport.html').decode()
data = json.loads(re.search(r'<script type="application/json" id="transport-package">(.*?)</script>', page).group(1))
assert [p['name'] for p in data['problems']] == ['pmax.txt', 'pm.txt', 'none.txt'], data['problems']
for problem in data['problems']:
    assert base64.b64decode(problem['text']) == open(problem['name'], 'rb').read(), problem['name']
assert b'max' in base64.b64decode(data['problems'][0]['text'])
assert b'M' in base64.b64decode(data['problems'][1]['text'])
PY

# --- What --scorm refuses, writing nothing ---
refused() {  # expected-code message-part command...
  local expected=$1 part=$2; shift 2
  rm -f new.zip
  "$@" > out.txt 2> err.txt
  local code=$?
  [ $code = "$expected" ] || fail "$*: exit $code, not $expected: $(cat err.txt)"
  grep -qF -- "$part" err.txt || fail "$*: the message $(cat err.txt)"
  [ ! -e new.zip ] || fail "$*: a file was written"
}
refused 2 'хотя бы один файл' bin/transport --scorm new.zip
refused 2 '--pass 101' bin/transport --scorm new.zip --pass 101 p1.txt
refused 2 '--pass действует только с --scorm' bin/transport --solve p1.txt --pass 50
refused 2 '--category действует только с --format moodle' bin/transport --solve p1.txt --category X
refused 2 'не сочетается' bin/transport --scorm new.zip p1.txt --practice
refused 2 'одно имя' bin/transport --scorm new.zip p1.txt ./p1.txt
# A name of anything but letters, digits, . - _ is refused, the characters that show nothing too.
for name in $'zero\u200bwidth.txt' $'joiner\u2060.txt' $'soft\u00adhyphen.txt' $'smile\U0001F600.txt' \
    $'e\u0301.txt' $'\u3164.txt' $'nbsp\u00a0.txt' 'a b.txt' $'\xd0.txt'; do
  cp p1.txt "$name"
  refused 2 ': такое имя файла нельзя положить в пакет (нужны буквы, цифры, точки, дефисы); пакет не записан' \
    bin/transport --scorm new.zip p1.txt "$name"
done
cp p1.txt 'Ёлка_題目-1.txt'
bin/transport --scorm letters.zip 'Ёлка_題目-1.txt' > out.txt || fail "--scorm of a name of letters: exit $?"
/usr/bin/python3 -c 'import sys, zipfile; assert "problems/Ёлка_題目-1.txt" in zipfile.ZipFile(sys.argv[1]).namelist()' \
  letters.zip || fail "the name of letters in the package"
refused 74 'не удаётся записать файл /dev/full: на устройстве не осталось места; пакет не записан' \
  bin/transport --scorm /dev/full p1.txt
mkdir alone && cp "$transport" alone/transport
refused 2 'не найдена страница программы transport.html' alone/transport --scorm new.zip p1.txt
echo "exports: ok"
