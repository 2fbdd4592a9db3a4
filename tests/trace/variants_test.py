#!/usr/bin/env python3
"""insertion-sort-trace --variant, run as a user runs it.

Every pass row of the text table, the results of -q and every pass of the
JSON document are set beside a model of the variant's definition, written
here from the definition alone: the model sorts pairs of a key and its
place in the input, so that it knows each key's tag and which keys a pass
moved.

Run by CTest as: variants_test.py TRACE_BINARY SOURCE_DIR [unittest arguments]
"""

import csv
import html.parser
import io
import json
import random
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

TRACE = ""
SOURCE_DIR = ""
SVG = "{http://www.w3.org/2000/svg}"
DOCS_PLOT = ["--svg", "--doubling", "--compare", "--input=random", "--seed", "42"]
VARIANTS = ("shift", "exchange", "binary", "sentinel", "shell")
ORDERS = ("descending", "ascending")
TITLES = {
    "shift": "Pass i inserts a[i] at a[j]: ",
    "exchange": "Exchange: ",
    "binary": "Binary insertion: ",
    "sentinel": "Sentinel: ",
    "shell": "Shell sort: ",
}


def run(*args, stdin=b""):
    done = subprocess.run([TRACE, *args], input=stdin, capture_output=True, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


# The model.


def goes_before(x, y, order):
    return x[0] > y[0] if order == "descending" else x[0] < y[0]


def gaps(N):
    h = [1]
    while h[-1] < N // 3:
        h.append(3 * h[-1] + 1)
    return h[::-1]


def insert_pass(a, i, h, order, bound, counts):
    """Pass i at gap h as shift defines it, with or without the test of the front."""
    key, j = a[i], i
    while not bound or j >= h:
        counts[0] += 1
        if not goes_before(key, a[j - h], order):
            break
        a[j] = a[j - h]
        counts[1] += 1
        j -= h
    if j != i:
        a[j] = key
        counts[1] += 1
    return j


def exchange_pass(a, i, order, counts):
    j = i
    while j > 0:
        counts[0] += 1
        if not goes_before(a[j], a[j - 1], order):
            break
        a[j], a[j - 1] = a[j - 1], a[j]
        counts[1] += 1
        j -= 1
    return j


def binary_pass(a, i, order, counts):
    key, lo, hi = a[i], 0, i
    while lo < hi:
        mid = (lo + hi) // 2
        counts[0] += 1
        if goes_before(key, a[mid], order):
            hi = mid
        else:
            lo = mid + 1
    if lo < i:
        a[lo + 1 : i + 1] = a[lo:i]
        a[lo] = key
        counts[1] += i - lo + 1
    return lo


def sentinel_pass(a, order, counts):
    for k in range(len(a) - 1, 0, -1):
        counts[0] += 1
        if goes_before(a[k], a[k - 1], order):
            a[k], a[k - 1] = a[k - 1], a[k]
            counts[1] += 1


def model(variant, numbers, order):
    """Every pass: (kind, h, i, j, compares, swaps, row, moved), row of (key, place)."""
    a = [(value, place) for place, value in enumerate(numbers)]
    N = len(a)
    passes = []

    def record(kind, h, i, step):
        before = list(a)
        counts = [0, 0]
        j = step(counts)
        came_from = {place: at for at, (_, place) in enumerate(before)}
        # A key was passed when it now stands one gap right of where it stood.
        moved = {at for at, (_, place) in enumerate(a) if came_from[place] == at - h and at != j}
        passes.append((kind, h, i, j, counts[0], counts[1], list(a), moved))

    if N < 2:
        return passes
    if variant in ("shift", "exchange", "binary"):
        for i in range(1, N):
            if variant == "shift":
                record("insert", 1, i, lambda c, i=i: insert_pass(a, i, 1, order, True, c))
            elif variant == "exchange":
                record("insert", 1, i, lambda c, i=i: exchange_pass(a, i, order, c))
            else:
                record("insert", 1, i, lambda c, i=i: binary_pass(a, i, order, c))
    elif variant == "sentinel":
        record("sentinel", 1, 0, lambda c: sentinel_pass(a, order, c) or 0)
        for i in range(2, N):
            record("insert", 1, i, lambda c, i=i: insert_pass(a, i, 1, order, False, c))
    else:
        for h in gaps(N):
            for i in range(h, N):
                record("insert", h, i, lambda c, i=i, h=h: insert_pass(a, i, h, order, True, c))
    return passes


def tag_letters(n):
    letters = ""
    while n > 0:
        n, r = divmod(n - 1, 26)
        letters = chr(ord("a") + r) + letters
    return letters


def key_texts(numbers, tagged):
    """The text of each place's key, with its tag when tagged."""
    texts = []
    for place, value in enumerate(numbers):
        text = str(value)
        if tagged and numbers.count(value) > 1:
            text += tag_letters(numbers[: place + 1].count(value))
        texts.append(text)
    return texts


def stable(row):
    return all(not (x[0] == y[0] and x[1] > y[1]) for x, y in zip(row, row[1:]))


# The program's text table, read back.


def cell_of(token):
    if token.startswith("["):
        return token[1:-1], "key"
    if token.endswith(">"):
        return token[:-1], "moved"
    return token, "still"


def read_table(out):
    """The title, the header's left words, and each pass row as (left, cells); the totals."""
    lines = out.split("\n")
    title_at = next(k for k, line in enumerate(lines) if line.startswith(tuple(TITLES.values())))
    end = lines.index("", title_at)
    table = []
    for line in lines[title_at + 1 : end]:
        bar = line.index("|")
        table.append((line[:bar].split(), [cell_of(t) for t in line[bar + 1 :].split()]))
    header, _start, *rows, totals = table
    return lines[title_at], header[0], rows, totals[0]


def result(out, name):
    line = next(l for l in out.split("\n") if l.startswith(f"Number of {name} = "))
    return int(line.split(" = ")[1])


def lists():
    """Lists of every length to 30, most of them with many equal keys."""
    draw = random.Random(31)
    made = [[7], [2, 1], [1, 2], [1, 1, 0, 0, 5, 0, 0], list(range(16))]
    for _ in range(60):
        spread = draw.choice([2, 3, 3, 1000])
        made.append([draw.randint(-spread, spread) for _ in range(draw.randint(1, 30))])
    return made


class VariantTable(unittest.TestCase):
    """The text table and the transcript of each variant, row by row."""

    def test_rows_are_the_models_passes(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists():
                    with self.subTest(variant=variant, order=order, numbers=numbers):
                        self.check(variant, order, numbers)

    def check(self, variant, order, numbers):
        status, out, err = run(
            "--color=never", f"--variant={variant}", f"--{order}", "--tags", "--",
            *map(str, numbers)
        )
        passes = model(variant, numbers, order)
        keeps = stable(passes[-1][6]) if passes else True
        # Shell sort's "no" is what it does, not a fault.
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(f"Variant: {variant}" in out.split("\n"), variant != "shift")
        title, header, rows, totals = read_table(out)
        self.assertTrue(title.startswith(TITLES[variant]), title)
        self.assertEqual(header[0] == "h", variant == "shell")
        self.assertEqual(len(rows), len(passes))
        texts = key_texts(numbers, True)
        for (left, cells), (kind, h, i, j, compares, swaps, row, moved) in zip(rows, passes):
            shown_i = "s" if kind == "sentinel" else str(i)
            expected_left = [shown_i, str(j), str(compares), str(swaps)]
            if variant == "shell":
                expected_left.insert(0, str(h))
            self.assertEqual(left, expected_left)
            looks = [
                "key" if at == j else "moved" if at in moved else "still" for at in range(len(row))
            ]
            self.assertEqual(cells, [(texts[place], look) for (_, place), look in zip(row, looks)])
        compares = sum(p[4] for p in passes)
        swaps = sum(p[5] for p in passes)
        self.assertEqual(totals, [str(compares), str(swaps)])
        self.assertEqual((result(out, "compares"), result(out, "swaps")), (compares, swaps))
        self.assertIn(f"Equal keys in input order: {'yes' if keeps else 'no'}", out)
        if variant != "shell":
            self.assertTrue(keeps)

    def test_shell_sort_loses_the_order_of_equal_keys_and_still_succeeds(self):
        status, out, err = run("--variant=shell", "--tags", "1", "1", "0", "0", "5", "0", "0")
        self.assertEqual((status, err), (0, ""))
        self.assertIn("5, 1b, 1a, 0a, 0b, 0c, 0d, \n\nResults:", out)
        self.assertTrue(out.endswith("Equal keys in input order: no\n"))

    def test_quiet_is_the_tables_transcript_without_the_table(self):
        for variant in VARIANTS:
            for numbers in lists()[:20]:
                with self.subTest(variant=variant, numbers=numbers):
                    args = [f"--variant={variant}", "--tags", "--ascending", "--", *map(str, numbers)]
                    status, quiet, err = run("-q", *args)
                    self.assertEqual((status, err), (0, ""))
                    _, table, _ = run("--color=never", *args)
                    lines = table.split("\n")
                    title = next(k for k, l in enumerate(lines) if l.startswith(TITLES[variant]))
                    end = lines.index("", title)
                    self.assertEqual(quiet.split("\n"), lines[: title - 1] + lines[end:])


class VariantJson(unittest.TestCase):
    """--format=json of each variant: version 2, and every pass as the model's."""

    def test_passes_are_the_models(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists():
                    with self.subTest(variant=variant, order=order, numbers=numbers):
                        self.check(variant, order, numbers)

    def check(self, variant, order, numbers):
        status, out, err = run(
            "--format=json", f"--variant={variant}", f"--{order}", "--", *map(str, numbers)
        )
        self.assertEqual((status, err), (0, ""))
        data = json.loads(out)
        passes = model(variant, numbers, order)
        self.assertEqual(
            list(data),
            ["format_version", "variant", "order", "keys", "tagged", "input", "passes",
             "totals", "inversions", "sorted", "stable"],
        )
        self.assertEqual((data["format_version"], data["variant"]), (2, variant))
        self.assertEqual(data["input"], numbers)
        self.assertEqual(len(data["passes"]), len(passes))
        for p, (kind, h, i, j, compares, swaps, row, _) in zip(data["passes"], passes):
            self.assertEqual(list(p), ["i", "j", "h", "kind", "compares", "swaps", "row"])
            self.assertEqual(
                (p["kind"], p["h"], p["i"], p["j"], p["compares"], p["swaps"]),
                (kind, h, i, j, compares, swaps),
            )
            self.assertEqual(p["row"], [value for value, _ in row])
        self.assertEqual(
            data["totals"],
            {"compares": sum(p[4] for p in passes), "swaps": sum(p[5] for p in passes)},
        )
        self.assertIs(data["sorted"], True)
        self.assertIs(data["stable"], stable(passes[-1][6]) if passes else True)


def separately(variant, list_args):
    """One variant's run on its own: its compares, swaps and whether it kept equal keys."""
    status, out, err = run("-q", "--tags", f"--variant={variant}", *list_args)
    if (status, err) != (0, ""):
        raise AssertionError(f"{variant} {list_args}: status {status}, {err!r}")
    return {
        "compares": result(out, "compares"),
        "swaps": result(out, "swaps"),
        "stable": "Equal keys in input order: yes" in out,
    }


def ratio(compares, shift):
    return "-" if shift == 0 else f"{compares / shift:.2f}"


COMPARED_LISTS = [
    ["--", "7"],
    ["--", "5", "12", "3", "3", "9", "1", "7", "10", "2", "8", "11", "6"],
    ["--ascending", "--", "1", "1", "0", "0", "5", "0", "0"],
    ["--letters", "--", "E", "x", "A", "E", "b", "A"],
    ["--input=few=3", "-n", "200", "--seed", "7"],
    ["--ascending", "--input=random", "-n", "500", "--seed", "1"],
    ["--input=sorted", "-n", "64"],
]


class VariantCompare(unittest.TestCase):
    """--compare, set beside a separate run of each variant."""

    def test_the_table_holds_each_variants_own_run(self):
        for list_args in COMPARED_LISTS:
            with self.subTest(list_args=list_args):
                status, out, err = run("--compare", *list_args)
                self.assertEqual((status, err), (0, ""))
                lines = out.split("\n")
                at = next(k for k, l in enumerate(lines) if l.startswith("Every variant sorts"))
                self.assertEqual(lines[at + 1].split(), ["variant", "compares", "swaps", "stable", "ratio"])
                rows = [line.split() for line in lines[at + 2 : at + 7]]
                runs = {v: separately(v, list_args) for v in VARIANTS}
                shift = runs["shift"]["compares"]
                self.assertEqual(
                    rows,
                    [
                        [v, str(r["compares"]), str(r["swaps"]), "yes" if r["stable"] else "no",
                         ratio(r["compares"], shift)]
                        for v, r in runs.items()
                    ],
                )
                self.assertTrue(lines[at + 7].startswith("stable: "))
                self.assertTrue(all(line == line.rstrip() for line in lines[at : at + 8]))

    def test_csv_reads_back_as_the_table(self):
        for list_args in COMPARED_LISTS:
            with self.subTest(list_args=list_args):
                status, out, err = run("--compare", "--format=csv", *list_args)
                self.assertEqual((status, err), (0, ""))
                table = list(csv.reader(io.StringIO(out)))
                self.assertEqual(table[0], ["variant", "compares", "swaps", "stable", "ratio"])
                _, text, _ = run("--compare", *list_args)
                lines = text.split("\n")
                at = next(k for k, l in enumerate(lines) if l.startswith("variant "))
                shown = [line.split() for line in lines[at + 1 : at + 6]]
                self.assertEqual(
                    [row[:4] + [row[4] or "-"] for row in table[1:]], shown
                )

    def test_json_holds_each_variants_own_run(self):
        for list_args in COMPARED_LISTS:
            with self.subTest(list_args=list_args):
                status, out, err = run("--compare", "--format=json", *list_args)
                self.assertEqual((status, err), (0, ""))
                data = json.loads(out)
                self.assertEqual(list(data), ["format_version", "order", "keys", "input", "variants"])
                self.assertEqual(data["format_version"], 2)
                for variant, entry in zip(VARIANTS, data["variants"]):
                    self.assertEqual(list(entry), ["variant", "compares", "swaps", "stable"])
                    status, alone, _ = run("--format=json", f"--variant={variant}", *list_args)
                    alone = json.loads(alone)
                    self.assertEqual(entry["variant"], variant)
                    self.assertEqual(
                        (entry["compares"], entry["swaps"], entry["stable"]),
                        (alone["totals"]["compares"], alone["totals"]["swaps"], alone["stable"]),
                    )
                    self.assertEqual((data["order"], data["keys"], data["input"]),
                                     (alone["order"], alone["keys"], alone["input"]))
                self.assertEqual(len(data["variants"]), len(VARIANTS))

    def test_standard_input_is_read_as_the_arguments_are(self):
        self.assertEqual(run("--compare", stdin=b"3, 1, 2, 2\n"), run("--compare", "3", "1", "2", "2"))


# How a heading names the variant that sorted.
SORTED_BY = {
    "shift": "sorted into",
    "exchange": "sorted by exchanges into",
    "binary": "sorted by binary insertion into",
    "sentinel": "sorted with a sentinel into",
    "shell": "sorted by Shell sort into",
}


class VariantPicture(unittest.TestCase):
    """--svg of each variant: its rows are the text table's, cell by cell and look by look."""

    def test_rows_are_the_text_tables(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists()[:30]:
                    with self.subTest(variant=variant, order=order, numbers=numbers):
                        self.check(variant, order, numbers)

    def check(self, variant, order, numbers):
        args = [f"--variant={variant}", f"--{order}", "--tags", "--", *map(str, numbers)]
        root = ET.fromstring(ok("--svg", *args))
        _, header, rows, totals = read_table(ok("--color=never", *args))
        groups = {}
        for group in root.findall(SVG + "g"):
            groups.setdefault(group.get("class"), []).append(
                [(t.text, t.get("class")) for t in group.findall(SVG + "text")]
            )
        labels = [text for text, _ in groups["header-row"][0]]
        self.assertEqual(labels[: len(header)], header)
        self.assertEqual(len(groups.get("pass-row", [])), len(rows))
        for drawn, (left, cells) in zip(groups.get("pass-row", []), rows):
            self.assertEqual([text for text, _ in drawn[: len(left)]], left)
            self.assertEqual(drawn[len(left) :], [(text, look) for text, look in cells])
        self.assertEqual([text for text, _ in groups["totals-row"][0]], totals)
        heading = next(t.text for t in root.iter(SVG + "text") if t.get("class") == "heading")
        self.assertIn(SORTED_BY[variant], heading)


def markdown_cell(text):
    if text.startswith("**\\[") and text.endswith("\\]**"):
        return text[4:-4], "key"
    if text.endswith(">"):
        return text[:-1], "moved"
    return text, "still"


class VariantHandouts(unittest.TestCase):
    """Markdown and the sheets of each variant, row by row beside its text table."""

    def cases(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists()[:30]:
                    yield variant, order, numbers

    def test_markdown_rows_are_the_text_tables(self):
        for variant, order, numbers in self.cases():
            with self.subTest(variant=variant, order=order, numbers=numbers):
                args = [f"--variant={variant}", f"--{order}", "--tags", "--", *map(str, numbers)]
                _, header, rows, totals = read_table(ok("--color=never", *args))
                lines = ok("--format=markdown", *args).split("\n")
                self.assertIn(SORTED_BY[variant], lines[0])
                table = [
                    [cell.strip() for cell in line[1:-1].split(" |")]
                    for line in lines
                    if line.startswith("|")
                ]
                left = len(header)
                self.assertEqual(table[0][:left], header)
                passes = table[3:-1]
                self.assertEqual(len(passes), len(rows))
                for row, (shown_left, cells) in zip(passes, rows):
                    self.assertEqual(row[:left], shown_left)
                    self.assertEqual([markdown_cell(c) for c in row[left:]], cells)
                self.assertEqual([c for c in table[-1] if c], totals)

    def test_answers_are_the_text_table_with_each_passs_key(self):
        for variant, order, numbers in self.cases():
            with self.subTest(variant=variant, order=order, numbers=numbers):
                args = [f"--variant={variant}", f"--{order}", "--tags", "--", *map(str, numbers)]
                _, header, rows, totals = read_table(ok("--color=never", *args))
                answers = ok("--answers", *args).split("\n")
                worksheet = ok("--worksheet", *args).split("\n")
                self.assertTrue(answers[1].startswith(TITLES[variant]), answers[1])
                self.assertTrue(worksheet[1].startswith(TITLES[variant]), worksheet[1])
                keyed = [l for l in answers[2:] if "|" in l]
                blank = [l for l in worksheet[2:] if "|" in l]
                key_at = header.index("i") + 1
                self.assertEqual(keyed[0].split("|")[0].split(), header[:key_at] + ["key"] + header[key_at:])
                self.assertEqual(len(keyed), len(rows) + 3)
                self.assertEqual(len(blank), len(rows) + 3)
                for line, sheet, (left, cells) in zip(keyed[2:], blank[2:], rows):
                    bar = line.index("|")
                    words = line[:bar].split()
                    key = words.pop(key_at)
                    self.assertEqual(words, left)
                    self.assertEqual([cell_of(t) for t in line[bar + 1 :].split()], cells)
                    # The key of the pass is the one its row shows landed.
                    self.assertEqual(key, next(text for text, look in cells if look == "key"))
                    # The worksheet gives h, i and the key, and nothing more.
                    given = sheet[: sheet.index("|")].split()
                    self.assertEqual(given[: key_at + 1], left[:key_at] + [key])
                    self.assertTrue(all(set(w) == {"_"} for w in given[key_at + 1 :]), sheet)
                self.assertEqual(keyed[-1].split("|")[0].split(), totals)


def latex_text(text):
    return text.replace("$-$", "-")


def latex_cell(value, mark):
    """A pair of a tabular's list cells: the key's text and its look."""
    key = re.fullmatch(r"\\textbf\{\\llap\{\[\}(.*)\}", value)
    if key and mark == r"\rlap{\textbf{]}}":
        return latex_text(key.group(1)), "key"
    still = re.fullmatch(r"\\textcolor\{gray\}\{(.*)\}", value)
    if still and mark == "":
        return latex_text(still.group(1)), "still"
    if mark == r"\rlap{\textgreater{}}":
        return latex_text(value), "moved"
    raise AssertionError(f"not a cell of a pass row: {value!r} {mark!r}")


def latex_rows(document):
    """Each pass row of every tabular: its left cells and its list cells, in order."""
    rows = []
    for table in re.findall(r"\\midrule\n(.*?)\\midrule", document, re.S):
        for line in table.strip().split("\n")[1:]:  # after the start row
            cells = [c.strip() for c in line.removesuffix(r" \\").split("&")]
            rows.append(cells)
    return rows


class VariantLatex(unittest.TestCase):
    """--format=latex of each variant: its pass rows are the text table's."""

    def test_rows_are_the_text_tables(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists()[:30]:
                    with self.subTest(variant=variant, order=order, numbers=numbers):
                        self.check([f"--variant={variant}", f"--{order}", "--", *map(str, numbers)])

    def check(self, args):
        _, header, rows, _ = read_table(ok("--color=never", *args))
        document = ok("--format=latex", *args)
        left = len(header)
        drawn = latex_rows(document)
        self.assertEqual(len(drawn), len(rows))
        for cells, (shown_left, shown) in zip(drawn, rows):
            self.assertEqual([latex_text(c) for c in cells[:left]], shown_left)
            pairs = list(zip(cells[left::2], cells[left + 1 :: 2]))
            self.assertEqual([latex_cell(v, m) for v, m in pairs], shown)

    def test_a_standalone_split_holds_every_pass_once(self):
        # Shell sort of 80 keys makes 223 passes: more rows than a page holds.
        args = ["--variant=shell", "--input=random", "-n", "80", "--seed", "3"]
        _, header, rows, _ = read_table(ok("--color=never", *args))
        document = ok("--format=latex", "--standalone", *args)
        parts = re.findall(
            r"Part \d+ of \d+: positions 0 to \d+(?:, the start row and|,) passes (\d+) to (\d+)",
            document,
        )
        self.assertGreater(len(parts), 3)
        covered = set()
        for first, last in parts:
            covered |= set(range(int(first), int(last) + 1))
        self.assertEqual(covered, set(range(1, len(rows) + 1)))


class PageRows(html.parser.HTMLParser):
    """The rows of the page's table: each tr's cells as (text, class), and the buttons."""

    def __init__(self):
        super().__init__()
        self.rows, self.buttons, self.h1 = [], [], ""
        self.cell = None
        self.in_h1 = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "tr":
            self.rows.append((attrs.get("id"), attrs.get("class"), []))
        elif tag in ("td", "th") and self.rows:
            self.cell = [attrs.get("class"), ""]
        elif tag == "button":
            self.buttons.append(attrs.get("id"))
        elif tag == "h1":
            self.in_h1 = True

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self.cell is not None:
            self.rows[-1][2].append((self.cell[1], self.cell[0]))
            self.cell = None
        elif tag == "h1":
            self.in_h1 = False

    def handle_data(self, data):
        if self.cell is not None:
            self.cell[1] += data
        if self.in_h1:
            self.h1 += data


class VariantPage(unittest.TestCase):
    """--format=html of each variant: its rows are the text table's; no practice but shift's."""

    def test_rows_are_the_text_tables(self):
        for variant in VARIANTS:
            for order in ORDERS:
                for numbers in lists()[:30]:
                    with self.subTest(variant=variant, order=order, numbers=numbers):
                        self.check(variant, [f"--variant={variant}", f"--{order}", "--tags",
                                             "--", *map(str, numbers)])

    def check(self, variant, args):
        _, header, rows, totals = read_table(ok("--color=never", *args))
        page = PageRows()
        page.feed(ok("--format=html", *args))
        self.assertEqual(("practise" in page.buttons), variant == "shift")
        self.assertIn(SORTED_BY[variant].replace("sorted", "Insertion sort"), page.h1)
        head, start, *passes = [cells for _, look, cells in page.rows if look != "totals-row at-end" and look != "totals-row"]
        left = len(header)
        self.assertEqual([text for text, _ in head[:left]], header)
        ids = [row_id for row_id, look, _ in page.rows if look == "pass-row"]
        self.assertEqual(ids, [f"pass-{k}" for k in range(1, len(rows) + 1)])
        self.assertEqual(len(passes), len(rows))
        for cells, (shown_left, shown) in zip(passes, rows):
            self.assertEqual([text for text, _ in cells[:left]], shown_left)
            drawn = [(cell_of(text.strip())[0], look) for text, look in cells[left:]]
            self.assertEqual(drawn, shown)


DOUBLINGS = [
    ["--doubling=800", "--input=random", "--seed", "42"],
    ["--doubling=300", "--input=few=3", "-n", "5", "--seed", "9", "--ascending"],
    ["--doubling=64", "--input=sorted", "-n", "1"],
    ["--doubling=100", "--input=reversed", "-n", "3"],
]


def ok(*args):
    status, out, err = run(*args)
    if (status, err) != (0, ""):
        raise AssertionError(f"{args}: status {status}, {err!r}")
    return out


class VariantDoubling(unittest.TestCase):
    """--doubling --compare: each row set beside --compare of that row's own list."""

    def test_each_row_is_its_own_lists_compare(self):
        for args in DOUBLINGS:
            with self.subTest(args=args):
                data = json.loads(ok("--compare", "--format=json", *args))
                self.assertEqual(list(data), ["format_version", "kind", "order", "rows"])
                self.assertEqual(data["format_version"], 2)
                kind = next(a for a in args if a.startswith("--input=")).split("=", 1)[1]
                self.assertEqual(data["kind"], kind)
                order = "ascending" if "--ascending" in args else "descending"
                self.assertEqual(data["order"], order)
                draws = kind.startswith(("random", "few"))
                for row in data["rows"]:
                    self.assertEqual(list(row), ["n", "seed", "variants"] if draws else ["n", "variants"])
                    again = ["--input=" + kind, "-n", str(row["n"]), f"--{order}"]
                    if draws:
                        again += ["--seed", str(row["seed"])]
                    alone = json.loads(ok("--compare", "--format=json", *again))
                    self.assertEqual(
                        row["variants"],
                        [{k: v[k] for k in ("variant", "compares", "swaps")} for v in alone["variants"]],
                    )
                sizes = [row["n"] for row in data["rows"]]
                self.assertEqual(sizes, [sizes[0] * 2**r for r in range(len(sizes))])

    def test_the_table_and_the_csv_hold_the_json_rows(self):
        for args in DOUBLINGS:
            with self.subTest(args=args):
                data = json.loads(ok("--compare", "--format=json", *args))
                lines = ok("--compare", *args).splitlines()
                self.assertTrue(lines[1].startswith("The compares of each variant"))
                draws = "seed" in lines[2].split()
                shown = [line.split() for line in lines[3:]]
                table = list(csv.reader(io.StringIO(ok("--compare", "--format=csv", *args))))
                heading = ["N"] + (["seed"] if draws else [])
                for variant in VARIANTS:
                    heading += [f"{variant} compares", f"{variant} swaps"]
                self.assertEqual(table[0], heading)
                self.assertEqual(len(shown), len(data["rows"]))
                self.assertEqual(len(table) - 1, len(data["rows"]))
                for row, line, cells in zip(data["rows"], shown, table[1:]):
                    counts = [row["n"]] + ([row["seed"]] if draws else [])
                    compares = [v["compares"] for v in row["variants"]]
                    binary = row["variants"][VARIANTS.index("binary")]
                    self.assertEqual(line, [str(c) for c in counts + compares + [binary["swaps"]]])
                    every = []
                    for v in row["variants"]:
                        every += [v["compares"], v["swaps"]]
                    self.assertEqual(cells, [str(c) for c in counts + every])
                    # shift's row is the plain doubling run's, and binary moves as shift does.
                    self.assertEqual(binary["swaps"], row["variants"][0]["swaps"])

    def test_the_plain_doubling_csv_is_its_table(self):
        for args in DOUBLINGS:
            with self.subTest(args=args):
                lines = ok(*args).splitlines()
                table = list(csv.reader(io.StringIO(ok("--format=csv", *args))))
                self.assertEqual(table[0], lines[1].split())
                self.assertEqual(len(table), len(lines) - 1)
                for line, cells in zip(lines[2:], table[1:]):
                    words = line.split()
                    self.assertEqual([c if c else "-" for c in cells], words)

    def test_the_plot_has_a_line_a_variant(self):
        for args in DOUBLINGS:
            with self.subTest(args=args):
                root = ET.fromstring(ok("--svg", "--compare", *args))
                data = json.loads(ok("--compare", "--format=json", *args))
                plotted = [row for row in data["rows"] if row["n"] >= 2]
                lines = {p.get("class"): p for p in root.iter(SVG + "polyline")}
                for k, variant in enumerate(VARIANTS):
                    points = lines[f"variant {variant}"].get("points").split()
                    self.assertEqual(len(points), len(plotted))
                    ys = [float(p.split(",")[1]) for p in points]
                    compares = [row["variants"][k]["compares"] for row in plotted]
                    # More compares stand higher, equal ones level.
                    for (y0, c0), (y1, c1) in zip(zip(ys, compares), zip(ys[1:], compares[1:])):
                        self.assertEqual(y1 < y0, c1 > c0)
                    dots = [c for c in root.iter(SVG + "circle") if c.get("class") == f"point {variant}"]
                    self.assertGreaterEqual(len(dots), len(plotted))
                self.assertIn("variant moves", lines)
                for label in ("N(N-1)/2", "N(N-1)/4", "N-1", *VARIANTS):
                    self.assertIn(label, [t.text for t in root.iter(SVG + "text")])

    def test_the_docs_plot_has_not_drifted(self):
        with open(f"{SOURCE_DIR}/docs/variants.svg", encoding="utf-8") as committed:
            self.assertEqual(committed.read(), ok(*DOCS_PLOT))


class VariantRefusals(unittest.TestCase):
    """What --variant does not go with, refused in one line with nothing written."""

    def refused(self, *args):
        status, out, err = run(*args)
        self.assertEqual((status, out), (2, ""), args)
        self.assertEqual(err.count("\n"), 1, err)
        self.assertTrue(err.startswith("insertion-sort-trace: "), err)
        return err

    def test_an_unknown_variant_is_refused_naming_the_five(self):
        for name in ("bubble", "Shift", ""):
            err = self.refused(f"--variant={name}", "3", "1", "2")
            self.assertIn("shift, exchange, binary, sentinel or shell", err)

    def test_outputs_that_follow_the_shift_sort_alone_refuse_another_variant(self):
        err = self.refused("--variant=shell", "--format=html", "--explain", "3", "1", "2")
        self.assertIn("the page's --explain runs the shift sort's algorithm", err)
        # The lesson beside the algorithm shows the shift sort's code; the
        # variant's steps are told in the transcript instead.
        for lesson in ("--step", "--play"):
            with self.subTest(lesson=lesson):
                err = self.refused("--variant=binary", "--explain", lesson, "3", "1", "2")
                self.assertIn("--variant and --explain with --step or --play do not go together", err)
        self.refused("--variant=shell", "--doubling", "--input=random")

    def test_compare_writes_its_table_alone(self):
        for other in ("--variant=shift", "--variant=binary", "-q", "--tags", "--step", "--explain",
                      "--svg", "--format=markdown", "--format=html", "--worksheet"):
            with self.subTest(other=other):
                err = self.refused("--compare", other, "3", "1", "2")
                self.assertIn("--compare and ", err)
        err = self.refused("--format=csv", "3", "1", "2")
        self.assertIn("--format=csv goes with --compare or --doubling", err)
        err = self.refused("--doubling", "--input=random", "--format=json")
        self.assertIn("--doubling writes JSON beside --compare alone", err)
        self.refused("--doubling", "--compare", "--variant=binary", "--input=random")
        self.refused("--doubling", "--compare", "--format=markdown", "--input=random")

    def test_shift_goes_with_everything_it_went_with(self):
        for other in ("--svg", "--format=markdown", "--worksheet"):
            with self.subTest(other=other):
                status, plain, _ = run(other, "3", "1", "2")
                self.assertEqual(run("--variant=shift", other, "3", "1", "2"), (status, plain, ""))
        status, plain, _ = run("--color=never", "5", "12", "3", "3", "9")
        self.assertEqual(status, 0)
        self.assertEqual(run("--color=never", "--variant=shift", "5", "12", "3", "3", "9"),
                         (0, plain, ""))


if __name__ == "__main__":
    TRACE, SOURCE_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
