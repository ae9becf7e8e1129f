#!/usr/bin/env python3
"""Every text the program shows or writes stands in the catalogue (texts/): outside it, no
string or character literal of the program's code holds a Cyrillic letter, written as it is or
as a \\u escape, and the page's HTML and scripts hold none outside their comments (their texts
are {{names}} filled in from the catalogue). Data that are no texts are allowed literal by
literal; the files still to be moved are allowed whole for now. The tests, the benchmarks and the
fuzzers are no part of the program. Prints every Cyrillic literal it finds and fails if there is
one; first makes sure that it finds one where there is one."""
import os
import re
import sys
import tempfile

CODE_FOLDERS = ["model", "solver", "console", "terminal", "table", "files", "run", "practice",
                "explain", "session", "reports", "generator", "exports", "cli", "web"]
CODE_SUFFIXES = (".h", ".cpp", ".inc")
PAGE_SUFFIXES = (".html", ".js")

# Data, not texts: the reader's Cyrillic M of a prohibited route, the Cyrillic x of --size.
DATA = {
    ("files/problem_file.cpp", '"\\u041C"'),
    ("files/problem_file.cpp", '"\\u043C"'),
    ("cli/file_options.cpp", '"\\u0445"'),
    ("cli/file_options.cpp", '"\\u0425"'),
}

# For now: practice, the method's run, the exports, the system reasons and the SCORM glue keep
# their texts until they move into the catalogue.
NOT_YET_MOVED = ("practice/", "run/run_program.", "run/method_steps.", "run/run_options.h",
                 "run/run_step.h", "run/run_texts.h", "exports/export_texts.h", "files/shown_name.cpp",
                 "web/page/scorm.js")

CYRILLIC = re.compile(r"[\u0400-\u04FF]|\\u04[0-9A-Fa-f]{2}|\\U000004[0-9A-Fa-f]{2}")


def code_literals(text):
    """The string and character literals of C++ source, with their lines; comments skipped."""
    k, line, n = 0, 1, len(text)
    while k < n:
        c = text[k]
        if text.startswith("//", k):
            end = text.find("\n", k)
            k = n if end < 0 else end
        elif text.startswith("/*", k):
            end = text.find("*/", k + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", k, end)
            k = end
        elif c == "R" and text.startswith('R"', k) and (k == 0 or not (text[k - 1].isalnum() or text[k - 1] == "_")):
            open_end = text.find("(", k)
            delimiter = text[k + 2:open_end]
            end = text.find(")" + delimiter + '"', open_end)
            end = n if end < 0 else end + len(delimiter) + 2
            yield line, text[k:end]
            line += text.count("\n", k, end)
            k = end
        elif c in "\"'":
            if c == "'" and k > 0 and text[k - 1].isalnum():  # a digit separator: 1'000
                k += 1
                continue
            j = k + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            yield line, text[k:j + 1]
            k = j + 1
        else:
            if c == "\n":
                line += 1
            k += 1


def page_lines(path, text):
    """The lines of a page's HTML or script, their comments blanked."""
    if path.endswith(".html"):
        text = re.sub(r"<!--.*?-->", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    else:
        text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
        text = re.sub(r"(^|[^:\\])//[^\n]*", r"\1", text)
    return enumerate(text.split("\n"), 1)


def faults(root):
    found = []
    scanned = 0
    for folder in CODE_FOLDERS:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                if not name.endswith(CODE_SUFFIXES + PAGE_SUFFIXES):
                    continue
                scanned += 1
                if relative.startswith(NOT_YET_MOVED):
                    continue
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                if name.endswith(CODE_SUFFIXES):
                    for line, literal in code_literals(text):
                        if CYRILLIC.search(literal) and (relative, literal) not in DATA:
                            found.append(f"{relative}:{line}: {literal}")
                else:
                    for line, content in page_lines(name, text):
                        if CYRILLIC.search(content):
                            found.append(f"{relative}:{line}: {content.strip()}")
    return scanned, found


def self_check():
    """The check finds a text where one stands, and passes over comments and allowed data."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "cli"))
        os.makedirs(os.path.join(root, "files"))
        os.makedirs(os.path.join(root, "web", "page"))
        os.makedirs(os.path.join(root, "practice"))
        samples = {
            "cli/a.cpp": '// "Таблица" in a comment\n/* "Итог" */ int x = 1\'000;\nauto t = "ok";\nauto s = "Итог";\n',
            "cli/b.h": 'auto e = "\\u0418";\n',
            "files/problem_file.cpp": 'auto m = "\\u041C"; // М\n',
            "practice/p.cpp": 'auto p = "План";\n',
            "web/page/p.js": "// Тренировка\nconst a = '{{PageSolution}}';\nconst b = 'Решение';\n",
            "web/page/p.html": "<!-- Тренировка -->\n<button>Дальше</button>\n",
        }
        for name, text in samples.items():
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        _, found = faults(root)
        expected = ['cli/a.cpp:4: "Итог"', 'cli/b.h:1: "\\u0418"', "web/page/p.html:2: <button>Дальше</button>",
                    "web/page/p.js:3: const b = 'Решение';"]
        if sorted(found) != sorted(expected):
            print("texts: the check itself is wrong; it found", found, "instead of", expected)
            return False
    return True


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    if not self_check():
        return 1
    scanned, found = faults(root)
    for fault in found:
        print(f"{fault}: a text outside the catalogue (texts/)")
    if scanned < 50:
        print(f"texts: only {scanned} files of the program found under {root}")
        return 1
    if found:
        return 1
    print(f"texts: no text outside the catalogue in {scanned} files of the program")
    return 0


if __name__ == "__main__":
    sys.exit(main())
