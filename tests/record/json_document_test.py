#!/usr/bin/env python3
"""transport --solve --format json as a user runs it: the real program on a table of problem files
(closed, open both ways, degenerate, M, the maximum, limits, transit, no admissible plan, 7x4,
13x13, a 13x13 one with limits, files it cannot read, and all of them in one run), with --solve,
--answers and --handout. Every document is validated against record/transport-solution.schema.json
with python3-jsonschema; the values are checked on their own terms (each table's plan meets the
stocks and needs, its basis has rows + columns - 1 cells, F is the plan's cost, the estimates are
the costs less the potentials and 0 on the basic cells, the cycle alternates its signs from the
entering cell, the next table's F is the shifted one) and F against LEMON's optimum; the exit
codes and the messages are those of --solve's text, and --lang changes no byte of the document.

Usage: json_document_test.py TRANSPORT LEMON_OPTIMUM SCHEMA"""
import json
import os
import random
import subprocess
import sys
import tempfile

import jsonschema

TRANSPORT, LEMON, SCHEMA = sys.argv[1], sys.argv[2], sys.argv[3]
failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def check(condition, what):
    if not condition:
        fail(what)
    return condition


def large(n, seed, limits=None, m=None):
    """An n x m problem (m = n when not given); limits: the most of every third route is drawn
    from 1..limits, the others have none."""
    m = n if m is None else m
    rnd = random.Random(seed)
    a = [rnd.randint(1, 60) for _ in range(n)]
    b = [rnd.randint(1, 60) for _ in range(m)]
    text = f"{n} {m}\n{' '.join(map(str, a))}\n{' '.join(map(str, b))}\n"
    text += "".join(" ".join(str(rnd.randint(1, 99)) for _ in range(m)) + "\n" for _ in range(n))
    if limits:
        text += "limits\n" + "".join(" ".join(str(rnd.randint(1, limits)) if (i * m + j) % 3 == 0 else "-"
                                              for j in range(m)) + "\n" for i in range(n))
    return text


PROBLEMS = {
    "closed.txt": "3 3\n40 19 39\n10 23 65\n9 2 3\n5 2 6\n9 7 9\n",
    "surplus.txt": "3 3\n30 40 30\n20 30 20\n2 4 5\n3 1 6\n7 2 4\n",
    "shortage.txt": "2 3\n20 30\n25 25 20\n3 5 2\n4 1 6\n",
    "degenerate.txt": "3 3\n10 20 30\n10 20 30\n1 5 6\n5 1 6\n6 5 1\n",
    "prohibited.txt": "3 3\n13 40 12\n10 11 44\nM 6 5\n3 3 3\nM 1 7\n",
    "maximum.txt": "max\n3 3\n32 30 18\n21 28 31\n5 9 4\n4 9 1\n2 4 5\n",
    "limits.txt": "3 3\n30 50 10\n20 40 30\n3 3 8\n8 2 8\n3 7 9\nlimits\n- 5 -\n- - 20\n- - -\n",
    "no_plan_limits.txt": "2 2\n10 10\n10 10\n1 2\n3 4\nlimits\n5 5\n5 2\n",
    "transit.txt": "transit 4  10 0 0 -10  - 1 1 9  M - 1 1  M 1 - 1  M M M -\n",
    "no_admissible.txt": "2 2\n10 10\n15 5\n1 2\nM 3\n",
    "thirteen.txt": large(13, 13),
    "thirteen_limits.txt": large(13, 14, limits=12),
    "forty_by_thirty_limits.txt": large(40, 15, limits=20, m=30),
    # Every route at most 1 and every stock 20: the limits cannot carry it all.
    "no_plan_thirteen_limits.txt": "13 13\n" + " ".join(["20"] * 13) + "\n" + " ".join(["20"] * 13) + "\n" +
                                   "".join(" ".join(str((i + j) % 5 + 1) for j in range(13)) + "\n" for i in range(13)) +
                                   "limits\n" + "".join(" ".join(["1"] * 13) + "\n" for _ in range(13)),
    "garbage.txt": "3 3\n1 2 x\n",
}
rnd = random.Random(74)
a7 = [rnd.randint(5, 50) for _ in range(7)]
b4 = [rnd.randint(5, 80) for _ in range(4)]
PROBLEMS["seven_by_four.txt"] = (f"7 4\n{' '.join(map(str, a7))}\n{' '.join(map(str, b4))}\n" +
                                 "".join(" ".join(str(rnd.randint(1, 30)) for _ in range(4)) + "\n" for _ in range(7)))

validator = jsonschema.Draft7Validator(json.load(open(SCHEMA, encoding="utf-8")))
jsonschema.Draft7Validator.check_schema(validator.schema)


def run(args, lang="en"):
    result = subprocess.run([TRANSPORT, *args, "--lang", lang], capture_output=True,
                            env=dict(os.environ, LANGUAGE="", LC_ALL="C.UTF-8"))
    return result.returncode, result.stdout, result.stderr.decode("utf-8")


def document(args, lang="en"):
    code, out, err = run(args + ["--format", "json"], lang)
    doc = json.loads(out.decode("utf-8"))
    errors = sorted(validator.iter_errors(doc), key=lambda e: list(e.path))
    for e in errors[:3]:
        fail(f"{' '.join(args)}: not valid at {list(e.path)}: {e.message[:200]}")
    return code, doc, err


def val(x):
    return (0, x) if isinstance(x, int) else (x["M"], x["n"])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def times(k, a):
    return (k * a[0], k * a[1])


def lemon(path):
    out = subprocess.run([LEMON, path], capture_output=True, text=True, check=True).stdout.split()
    return None if out[0] == "infeasible" else (int(out[1]), int(out[2]))


def file_costs(path):
    """The costs of a plain problem file (no M; its limits left aside), for checks past 12 x 12."""
    numbers = list(map(int, open(path).read().split("limits")[0].split()))
    na, nb = numbers[0], numbers[1]
    c = numbers[2 + na + nb:]
    return [[(0, c[i * nb + j]) for j in range(nb)] for i in range(na)]


def check_table(name, entry, table, costs):
    p = entry["prepared"]
    rows, columns = p["rows"], p["columns"]
    tag = f"{name} table {table['number']}"
    shipped = {}
    for cell in table["basis"] + table.get("saturated", []):
        shipped[(cell["row"], cell["column"])] = shipped.get((cell["row"], cell["column"]), 0) + cell["amount"]
    for i in range(1, rows + 1):
        check(sum(a for (r, _), a in shipped.items() if r == i) == p["stocks"][i - 1], f"{tag}: row {i} ships its stock")
    for j in range(1, columns + 1):
        check(sum(a for (_, c), a in shipped.items() if c == j) == p["needs"][j - 1], f"{tag}: column {j} gets its need")
    basic = {(c["row"], c["column"]) for c in table["basis"]}
    if table["completed"]:
        check(len(basic) == rows + columns - 1, f"{tag}: basis of {len(basic)} cells, not rows + columns - 1")
        check(all((z["row"], z["column"]) in basic for z in table.get("zeros", [])), f"{tag}: the zeros are basic")
        check(all(c["amount"] == 0 for c in table["basis"] if {"row": c["row"], "column": c["column"]} in table.get("zeros", [])),
              f"{tag}: the zeros ship 0")
    if costs is not None:
        f = (0, 0)
        for (i, j), amount in shipped.items():
            f = add(f, times(amount, costs[i - 1][j - 1]))
        check(f == val(table["F"]), f"{tag}: F {table['F']} is not the plan's cost {f}")
    if "potentials" in table and costs is not None:
        u = [val(x) for x in table["potentials"]["u"]]
        v = [val(x) for x in table["potentials"]["v"]]
        estimate = lambda i, j: sub(sub(costs[i - 1][j - 1], u[i - 1]), v[j - 1])
        check(all(estimate(i, j) == (0, 0) for (i, j) in basic), f"{tag}: an estimate of a basic cell is not 0")
        if "estimates" in table:
            for i in range(1, rows + 1):
                for j in range(1, columns + 1):
                    e = table["estimates"][i - 1][j - 1]
                    if (i, j) in basic:
                        check(e is None, f"{tag}: basic cell ({i},{j}) has an estimate")
                    else:
                        check(e is not None and val(e) == estimate(i, j), f"{tag}: estimate of ({i},{j})")
        if table["entering"] is None and not p["artificial"]:
            sign = -1 if entry["problem"]["maximum"] else 1
            free = [times(sign, estimate(i, j)) for i in range(1, rows + 1) for j in range(1, columns + 1)
                    if (i, j) not in basic and (i, j) not in {(c["row"], c["column"]) for c in table.get("saturated", [])}]
            check(all(e >= (0, 0) for e in free), f"{tag}: optimal, yet an estimate improves")
    if "cycle" in table:
        cycle = table["cycle"]
        check((cycle[0]["row"], cycle[0]["column"]) == (table["entering"]["row"], table["entering"]["column"]),
              f"{tag}: the cycle starts at the entering cell")
        check(all(cycle[k]["sign"] != cycle[k + 1]["sign"] for k in range(len(cycle) - 1)), f"{tag}: the signs alternate")
        for k in range(len(cycle)):
            a, b = cycle[k], cycle[(k + 1) % len(cycle)]
            check(a["row"] == b["row"] or a["column"] == b["column"], f"{tag}: the cycle turns only at its cells")
        if not table["flip"] and "saturated" not in table:
            minus = [shipped.get((c["row"], c["column"]), 0) for c in cycle if c["sign"] == "-"]
            check(table["theta"] == min(minus), f"{tag}: theta {table['theta']} is not the least minus cell {min(minus)}")
            check({"row": table["leaving"]["row"], "column": table["leaving"]["column"], "sign": "-"} in cycle,
                  f"{tag}: the leaving cell is a minus cell of the cycle")


def check_whole(name, path, entry):
    if "error" in entry:
        return
    tables = entry["tables"]
    p = entry["prepared"]
    costs = None
    if "costs" in p:
        costs = [[val(x) for x in row] for row in p["costs"]]
    elif not entry["problem"]["maximum"]:
        # The fictitious row or column at 0; the artificial row and column of a problem with
        # limits at M, their crossing at 0.
        costs = file_costs(path)
        typed_rows, typed_columns = len(costs), len(costs[0])
        fictitious_row = p["balance"]["kind"] == "fictitious-supplier"
        fictitious_column = p["balance"]["kind"] == "fictitious-consumer"
        if fictitious_row:
            costs.append([(0, 0)] * typed_columns)
        if fictitious_column:
            costs = [row + [(0, 0)] for row in costs]
        if p["artificial"]:
            costs = [row + [(1, 0)] for row in costs]
            costs.append([(1, 0)] * (len(costs[0]) - 1) + [(0, 0)])
        check(len(costs) == p["rows"] and len(costs[0]) == p["columns"], f"{name}: the prepared problem's counts")
    if entry["everyTable"]:
        check(entry["tableCount"] == len(tables), f"{name}: every table kept, yet {len(tables)} of {entry['tableCount']}")
        check([t["number"] for t in tables] == list(range(1, len(tables) + 1)), f"{name}: the tables are numbered in turn")
        for before, after in zip(tables, tables[1:]):
            check(before.get("shiftedF") == after["F"], f"{name}: table {after['number']}'s F is table {before['number']}'s shifted one")
        allocated = sum(a["amount"] for a in entry["firstPlan"]["allocations"])
        check(allocated == sum(p["stocks"]),
              f"{name}: the first plan's allocations place every stock")
    else:
        check(len(tables) <= 2 and tables[-1]["number"] == entry["tableCount"], f"{name}: the first and the last table kept")
    check(tables[0]["F"] == entry["firstPlan"]["F"], f"{name}: the first table's F is the first plan's")
    for table in tables:
        check_table(name, entry, table, costs)
    if entry["end"] in ("optimal", "no-admissible-plan"):
        check(tables[-1]["F"] == entry["summary"]["F"], f"{name}: the last table's F is the summary's")


work = tempfile.mkdtemp()
paths = {}
for name, text in PROBLEMS.items():
    paths[name] = os.path.join(work, name)
    with open(paths[name], "w") as f:
        f.write(text)
paths["missing.txt"] = os.path.join(work, "missing.txt")
names = list(paths)

expected_end = {"limits.txt": "optimal", "no_plan_limits.txt": "no-admissible-plan", "no_admissible.txt": "no-admissible-plan"}
for name in names:
    path = paths[name]
    text_code, _, text_err = run(["--solve", path])
    code, doc, err = document(["--solve", path])
    check(code == text_code, f"{name}: exit code {code}, --solve's text {text_code}")
    check(err == text_err, f"{name}: the messages differ from the text's: {err!r} / {text_err!r}")
    check(len(doc) == 1 and doc[0]["file"] == path and doc[0]["exitCode"] == code, f"{name}: one entry, its file and code")
    entry = doc[0]
    check_whole(name, path, entry)
    if name in expected_end:
        check(entry["end"] == expected_end[name], f"{name}: ends {entry['end']}")
    if "summary" in entry and entry["end"] == "optimal":
        optimum = lemon(path)
        check(optimum == val(entry["summary"]["F"]), f"{name}: F {entry['summary']['F']}, LEMON's optimum {optimum}")
    answers_code, answers, _ = document(["--solve", path, "--answers"])
    check(answers_code == code, f"{name}: --answers exits {answers_code}, --solve {code}")
    check(answers[0].get("summary") == entry.get("summary") and "tables" not in answers[0], f"{name}: --answers gives the summary alone")
    handout_code, handout, _ = document(["--solve", path, "--handout"])
    check(handout_code == run(["--solve", path, "--handout"])[0], f"{name}: --handout's exit code")
    if "error" not in handout[0]:
        check(set(handout[0]) == {"file", "problem", "exitCode"}, f"{name}: --handout gives the problem alone")
    if "error" not in entry:
        check(handout[0]["problem"]["stocks"] == entry["problem"]["stocks"], f"{name}: --handout's stocks")

# The cases one by one, as their entries: limits past 12 x 12 solved, the files that cannot be read.
_, doc, _ = document(["--solve", paths["thirteen_limits.txt"], paths["garbage.txt"], paths["missing.txt"]])
check([e.get("error") for e in doc] == [None, "unreadable", "unreadable"], "the faults' entries")
check([e["exitCode"] for e in doc] == [0, 65, 65], "the faults' exit codes")

# Limits past 12 x 12 as the text shows them: F as LEMON's with the limits as the arcs' capacities,
# every route at its limit outside the basis listed as saturated, --answers' F the same; with no
# admissible plan the end in the limits' own words, and the artificial routes named.
for name in ("thirteen_limits.txt", "forty_by_thirty_limits.txt", "no_plan_thirteen_limits.txt"):
    path = paths[name]
    entry = document(["--solve", path])[1][0]
    code, text, err = run(["--solve", path])
    text = text.decode("utf-8")
    lines = text.splitlines()
    check(any(line.startswith("Route capacities: A1 -> B1 ≤ ") for line in lines), f"{name}: the capacities listed")
    saturated = [c for c in entry["tables"][-1].get("saturated", []) if c["amount"] > 0]
    if name != "no_plan_thirteen_limits.txt":
        check(code == 0 and err == "", f"{name}: --solve exits {code}: {err!r}")
        optimum = lemon(path)
        check(f"F = {optimum[1]}" in lines and optimum[0] == 0, f"{name}: LEMON's optimum {optimum} is not the text's F")
        check(len(saturated) > 0, f"{name}: no route at its limit, the test shows nothing")
        for c in saturated:
            check(any(line.split() == [f"A{c['row']}", "->", f"B{c['column']}", str(c["amount"]), "■", "saturated",
                                       "(capacity", f"{c['amount']})"] for line in lines),
                  f"{name}: A{c['row']} -> B{c['column']} not listed as saturated at {c['amount']}")
        marked = sum("■ saturated" in line for line in lines)
        check(marked == len(saturated), f"{name}: {marked} routes marked saturated, the record's {len(saturated)}")
        answers_code, answers, _ = run(["--solve", path, "--answers"])
        check(answers_code == 0 and f"F = {optimum[1]}" in answers.decode("utf-8").splitlines(), f"{name}: --answers' F")
    else:
        check(code == 4 and "the capacities cannot carry it all" in err, f"{name}: --solve exits {code}: {err!r}")
        check(entry["end"] == "no-admissible-plan" and entry["prepared"]["artificial"], f"{name}: ends {entry['end']}")
        check(lemon(path) is None, f"{name}: LEMON finds a plan within the capacities")
        check(any(line.startswith("No feasible plan: the capacities cannot carry it all, the optimal plan ships on "
                                  "artificial routes as well: A") for line in lines), f"{name}: the end in the limits' words")
        check(any(line.endswith("artificial route (M): this much does not fit the capacities") for line in lines),
              f"{name}: the artificial routes named")

# Past 12 x 12: the first and the last table, the tables between counted.
_, doc, _ = document(["--solve", paths["thirteen.txt"]])
entry = doc[0]
check(not entry["everyTable"] and entry["tableCount"] > 2 and [t["number"] for t in entry["tables"]] == [1, entry["tableCount"]],
      f"13x13: tables {[t['number'] for t in entry['tables']]} of {entry['tableCount']}")
check(entry["tables"][-1]["completed"] and "potentials" in entry["tables"][-1], "13x13: the last table whole")

# Every file in one run: one document, the entries in the files' order, the first failure's code.
code, doc, err = document(["--solve", *paths.values()])
text_code, _, text_err = run(["--solve", *paths.values()])
check(code == text_code and err == text_err, f"all: exit code {code} and messages as the text's ({text_code})")
check([e["file"] for e in doc] == list(paths.values()), "all: one entry a file, in order")
for entry, name in zip(doc, names):
    check_whole(name, paths[name], entry)

# --lang: not a byte of the document changes.
for args in (["--solve"], ["--solve", "--answers"], ["--solve", "--handout"]):
    english = run([*args, *paths.values(), "--format", "json"], "en")[1]
    russian = run([*args, *paths.values(), "--format", "json"], "ru")[1]
    check(english == russian, f"{' '.join(args)}: --lang ru changes the document")

# M values are exact objects, never floats.
_, doc, _ = document(["--solve", paths["no_admissible.txt"]])
check(doc[0]["summary"]["F"] == {"M": 5, "n": 25}, f"no admissible plan: F {doc[0]['summary']['F']}, not 5M+25")

# --format json is --solve's: without it the line is refused, and nothing is written.
code, out, err = run([paths["closed.txt"], "--format", "json"])
check(code == 2 and out == b"" and "--solve" in err, f"--format json without --solve: code {code}, {err!r}")

# A write error (a full disk) is --solve's: the message and code 74.
with open("/dev/full", "wb") as full:
    done = subprocess.run([TRANSPORT, "--solve", paths["closed.txt"], "--format", "json", "--lang", "en"], stdout=full,
                          stderr=subprocess.PIPE, env=dict(os.environ, LANGUAGE="", LC_ALL="C.UTF-8"))
check(done.returncode == 74 and b"cannot write the result" in done.stderr, f"--format json to a full disk: code {done.returncode}, {done.stderr!r}")

if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("every document valid, its values consistent and optimal")
