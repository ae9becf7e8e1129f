#!/usr/bin/env python3
"""The page's texts of a build with the trial language: page_texts writes every language of
the list under its code, in the list's order, each with every text whole (its marks ° and ¤
closed), the button of each naming the next language and the last's the first."""
import json
import re
import subprocess
import sys

LISTED = {"LanguageCode", "PageOtherLanguage", "PageOtherLanguageCode"}

run = subprocess.run([sys.argv[1]], capture_output=True, text=True)
faults = []
if run.returncode != 0:
    faults.append(f"page_texts ended with {run.returncode}: {run.stderr}")
found = re.search(r'^set\(PAGE_TEXTS_OBJECT "(.*)"\)$', run.stdout, re.M)
if not found:
    print("no PAGE_TEXTS_OBJECT in\n" + run.stdout)
    sys.exit(1)
texts = json.loads(re.sub(r'\\(["$\\])', r'\1', found.group(1)))
codes = list(texts)
if codes != ["ru", "en", "ru-x-pseudo"]:
    faults.append(f"the languages {codes}")
for k, code in enumerate(codes):
    page = texts[code]
    if set(page) != set(texts[codes[0]]):
        faults.append(f"{code}: not the same texts as {codes[0]}")
    if page["LanguageCode"] != code:
        faults.append(f"{code}: LanguageCode {page['LanguageCode']}")
    if page["PageOtherLanguageCode"] != codes[(k + 1) % len(codes)]:
        faults.append(f"{code}: the button opens {page['PageOtherLanguageCode']}")
pseudo = texts["ru-x-pseudo"]
for name, text in pseudo.items():
    if name in LISTED:
        continue
    depth = 0
    for c in text:
        depth += {"°": 1, "¤": -1}.get(c, 0)
        if depth < 0:
            break
    if not text.startswith("°") or depth != 0:
        faults.append(f"ru-x-pseudo: {name} is not whole: {text}")
    letters = len(re.sub(r"\{[1-9][^}]*\}", "", texts["ru"][name]))
    if len(text) - len(texts["ru"][name]) < max(2, (letters + 2) // 3):
        faults.append(f"ru-x-pseudo: {name} is not a third longer than {texts['ru'][name]}")
print("\n".join(faults) if faults else f"{len(pseudo)} texts in each of {len(codes)} languages, every one whole")
sys.exit(1 if faults else 0)
