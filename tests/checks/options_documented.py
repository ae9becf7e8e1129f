#!/usr/bin/env python3
"""One source for the options: everything the program's own --help lists (in Russian and in
English) is in both manual pages (man/transport.1, man/ru/transport.1) and in the README: every
option; every value an option's list names (--kind closed|...|limits, --format moodle, ...),
after a mention of that option; every word of the problem file (max, limits, transit); every
key. And every exit code of the README's table is in the help and in both pages, with every
option whose output the README's row of 74 names. Prints what is missing and fails if anything
is; first makes sure that it finds a missing option where one is missing.

options_documented.py PROGRAM"""
import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DOCUMENTS = {"README.md": "README.md", "man/transport.1": "man/transport.1", "man/ru/transport.1": "man/ru/transport.1"}
OPTION = re.compile(r"(?<![\w-])--[a-z][a-z-]*(?![\w-])")
KEY = re.compile(r"(?<![\w-])(F\d+|Esc|PgDn|PgUp|Backspace|Enter|Ctrl-[A-Z])(?![\w-])")
NEAR = 600  # how far after a mention of an option its value may stand


def roff_text(source):
    """A manual page's words as it shows them: the macros' arguments joined as their fonts join
    them, the escapes as their characters, the comments left out."""
    out = []
    for line in source.splitlines():
        if line.startswith(('.\\"', "'\\\"")):
            continue
        if line.startswith("."):
            parts = line.split(None, 1)
            macro, rest = parts[0], parts[1] if len(parts) > 1 else ""
            args = re.findall(r'"[^"]*"|\S+', rest)
            args = [a[1:-1] if a.startswith('"') else a for a in args]
            joined = "".join(args) if len(macro) == 3 and macro[1:] in ("BR", "RB", "BI", "IB", "IR", "RI") else " ".join(args)
            out.append(joined)
        else:
            out.append(line)
    text = "\n".join(out)
    for escape, shown in (("\\-", "-"), ("\\fB", ""), ("\\fI", ""), ("\\fR", ""), ("\\fP", ""), ("\\&", ""),
                          ("\\(em", "—"), ("\\(mu", "×"), ("\\(->", "->"), ("\\e", "\\")):
        text = text.replace(escape, shown)
    return text


def document(name):
    with open(os.path.join(ROOT, DOCUMENTS[name]), encoding="utf-8") as file:
        text = file.read()
    return roff_text(text) if name.endswith(".1") else text


def help_text(program, language):
    env = dict(os.environ, LANGUAGE="", LC_ALL="C.UTF-8")
    done = subprocess.run([program, "--lang", language, "--help"], capture_output=True, env=env, check=True)
    # A list of values wrapped after a bar reads as one.
    return re.sub(r"\|\n\s*", "|", done.stdout.decode("utf-8"))


def listed(help):
    """What a help text lists: its options, the values of the options' lists, the problem file's
    words, the keys."""
    options = set(OPTION.findall(help))
    values = set()
    usage = help.split("\n\n", 1)[0]
    for option, value in re.findall(r"(--[a-z][a-z-]*) ([a-z][a-z|-]*)(?=[\]\s]|$)", usage):
        values.update((option, v) for v in value.split("|"))
    for option, value in re.findall(r"(--[a-z][a-z-]*) ([a-z][a-z-]*(?:\|[a-z][a-z-]*)+)", help):
        values.update((option, v) for v in value.split("|"))
    for option, value in re.findall(r"^\s*(--[a-z][a-z-]*) ([a-z][a-z-]*)\s{2,}", help, re.M):
        values.add((option, value))
    words = set(re.findall(r"(?:[Сс]лово|[Ww]ord) ([a-z]+)\b", help))
    keys = set(KEY.findall(help))
    return options, values, words, keys


def has_word(text, word):
    return re.search(r"(?<![\w-])" + re.escape(word) + r"(?![\w-])", text) is not None


def value_near_option(text, option, value):
    for mention in re.finditer(re.escape(option) + r"(?![\w-])", text):
        if has_word(text[mention.end():mention.end() + NEAR], value):
            return True
    return False


def exit_codes(readme):
    """The README's exit codes, and the options its row of 74 names."""
    table = readme.split("Exit codes:", 1)[1].split("\n\n", 2)[1]
    codes, uses = [], set()
    for row in table.splitlines():
        found = re.match(r"\|\s*(\d+|128 \+ signal)\s*\|(.*)", row)
        if not found:
            continue
        codes.append(found.group(1).split()[0])
        if found.group(1) == "74":
            uses = set(OPTION.findall(found.group(2)))
    return codes, uses


def exit_part(text, name):
    """A document's part on the exit codes: the help's paragraph, a page's section."""
    if name.startswith("help"):
        start = max(text.find("Коды выхода"), text.find("Exit codes"))
        return text[start:]
    start = max(text.find("EXIT STATUS"), text.find("КОДЫ ВЫХОДА"))
    end = text.find("\n.SH", start + 1)
    return text[start:end if end > 0 else None]


def check(program, documents):
    helps = {language: help_text(program, language) for language in ("ru", "en")}
    missing = []
    options, values, words, keys = set(), set(), set(), set()
    for help in helps.values():
        o, v, w, k = listed(help)
        options |= o
        values |= v
        words |= w
        keys |= k
    for name, text in documents.items():
        for option in sorted(options):
            if option not in set(OPTION.findall(text)):
                missing.append("%s: the option %s" % (name, option))
        for option, value in sorted(values):
            if not value_near_option(text, option, value):
                missing.append("%s: %s %s (the value after a mention of its option)" % (name, option, value))
        for word in sorted(words):
            if not has_word(text, word):
                missing.append("%s: the problem file's word %s" % (name, word))
        for key in sorted(keys):
            if not has_word(text, key):
                missing.append("%s: the key %s" % (name, key))
    codes, uses = exit_codes(documents["README.md"])
    parts = {"help " + language: exit_part(help, "help") for language, help in helps.items()}
    parts.update({name: exit_part(text, name) for name, text in documents.items() if name.endswith(".1")})
    for name, part in parts.items():
        for code in codes:
            if not re.search(r"(?<![\d+])" + re.escape(code) + r"(?!\d)", part):
                missing.append("%s: the exit code %s" % (name, code))
        entry = part[part.find("74"):]
        entry = entry[:re.search(r"(?<![\d+])106(?!\d)", entry).start()] if re.search(r"(?<![\d+])106(?!\d)", entry) else entry
        for option in sorted(uses):
            if option not in set(OPTION.findall(entry)):
                missing.append("%s: exit code 74 for %s" % (name, option))
    return missing, options, values, words, keys, codes, uses


def main():
    program = sys.argv[1]
    documents = {name: document(name) for name in DOCUMENTS}
    # The check sees an option missing where one is.
    stripped = dict(documents)
    stripped["man/transport.1"] = documents["man/transport.1"].replace("--max", "")
    if not any("--max" in line for line in check(program, stripped)[0]):
        print("options_documented: the check did not see --max missing")
        return 1
    missing, options, values, words, keys, codes, uses = check(program, documents)
    for line in missing:
        print("missing in " + line)
    if missing:
        return 1
    print("options_documented: %d options, %d values, %d file words, %d keys, exit codes %s (74 for %s): "
          "in both manual pages and the README" % (len(options), len(values), len(words), len(keys), " ".join(codes),
                                                    " ".join(sorted(uses))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
