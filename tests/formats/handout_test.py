#!/usr/bin/env python3
"""The handouts of insertion-sort-trace --format, read back by real readers.

The Markdown table is parsed back by a small reader of pipe tables and the
JSON document by Python's json; both are set cell by cell beside the text
table that the same program writes for the same numbers, and the totals
beside its results block.

Run by CTest as: handout_test.py TRACE_BINARY SOURCE_DIR [unittest arguments]
"""

import json
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import svg_test

TRACE = ""
SOURCE_DIR = ""
README_LIST = svg_test.README_LIST
ORDERS = ("descending", "ascending")

CASES = {
    "the README's list": README_LIST,
    "one number": [7],
    "two in order": [2, 1],
    "two out of order": [1, 2],
    "ascending": list(range(1, 13)),
    "non-increasing": [12, 11, 11, 9, 5, 5, 5, 2, 0, -4],
    "equal values": [4] * 9,
    "negative numbers": [-3, 0, -2147483648, 2147483647, -1, 5, -10, -2147483648],
    "a hundred and fifty at random": random.Random(150).sample(range(-999, 1000), 150),
}


def run(args, stdin=b""):
    done = subprocess.run([TRACE, *args], input=stdin, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


def document(numbers, *options):
    status, out, err = run([*options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"{options} {numbers}: status {status}, stderr {err!r}")
    return out


def random_lists(seed, count, longest):
    """Random lists, each with the order to sort it into."""
    draw = random.Random(seed)
    for _ in range(count):
        spread = draw.choice([2, 10, 1000, 2**31])
        numbers = [draw.randint(-spread, spread - 1) for _ in range(draw.randint(1, longest))]
        yield numbers, draw.choice(ORDERS)


def text_cells(numbers, order):
    """The text table as rows of (left texts, [(cell text, look)]), and the counts."""
    rows, counts = svg_test.text_table(numbers, "--" + order)
    table = []
    for left, cells in rows:
        table.append(([text for text, _, _ in left], [(text, look) for text, look, _ in cells]))
    return table, counts


def count(n, noun):
    return f"{n} {noun}" + ("" if n == 1 else "s")


def heading(numbers, counts, order):
    return (
        f"{count(len(numbers), 'number')} sorted into {order} order: "
        f"{count(counts['compares'], 'compare')}, {count(counts['swaps'], 'swap')}, "
        f"{count(counts['inversions'], 'inversion')}"
    )


# A small reader of GitHub-flavoured pipe tables.


def split_row(line):
    """The cells of one table row: split at every '|' that no backslash escapes."""
    if not (line.startswith("|") and line.endswith("|")):
        raise AssertionError(f"not a pipe table row: {line!r}")
    cells, cell, at = [], "", 1
    while at < len(line) - 1:
        if line[at] == "\\" and at + 1 < len(line) - 1:
            cell += line[at : at + 2]
            at += 2
            continue
        if line[at] == "|":
            cells.append(cell.strip())
            cell = ""
        else:
            cell += line[at]
        at += 1
    cells.append(cell.strip())
    return cells


def pipe_table(text):
    """The paragraphs before the table, its header, its alignments and its rows."""
    lines = text.split("\n")
    if lines[-1] != "":
        raise AssertionError("the document does not end with a newline")
    lines.pop()
    start = next(k for k, line in enumerate(lines) if line.startswith("|"))
    before = lines[:start]
    table = lines[start:]
    header = split_row(table[0])
    alignments = split_row(table[1])
    rows = [split_row(line) for line in table[2:]]
    for row in rows:
        if len(row) != len(header):
            raise AssertionError(f"a row of {len(row)} cells under {len(header)} headings")
    return before, header, alignments, rows


def unescape(cell):
    """A cell's inline text as a reader shows it: backslash escapes undone."""
    return re.sub(r"\\([!-/:-@\[-`{-~])", r"\1", cell)


# A key as the transcript shows it: a number, a letter, with or without a tag.
KEY = r"-?[0-9A-Za-z]+"


def look_of(cell):
    """A list cell of a pass row: its key and its look."""
    match = re.fullmatch(r"\*\*\\\[(" + KEY + r")\\\]\*\*", cell)
    if match:
        return match.group(1), "key"
    match = re.fullmatch(r"(" + KEY + r")(>?)", cell)
    if not match:
        raise AssertionError(f"a cell that is neither a key, a moved number nor a number: {cell!r}")
    return match.group(1), "moved" if match.group(2) else "still"


class EveryCase:
    """The cases of a format's check: the named lists and random ones, in
    both orders, each class with its own seed."""

    SEED = 0

    def test_cases(self):
        for name, numbers in CASES.items():
            for order in ORDERS:
                with self.subTest(name, order=order):
                    self.check(numbers, order)

    def test_random(self):
        for numbers, order in random_lists(self.SEED, 40, 60):
            with self.subTest(numbers=numbers, order=order):
                self.check(numbers, order)


class MarkdownTable(EveryCase, unittest.TestCase):
    """The Markdown table, parsed back, is the text table cell by cell."""

    SEED = 20261221

    def check(self, numbers, order):
        text = document(numbers, "--format=markdown", "--" + order).decode("ascii")
        before, header, alignments, rows = pipe_table(text)
        table, counts = text_cells(numbers, order)
        N = len(numbers)

        self.assertEqual(before, [heading(numbers, counts, order), ""])
        self.assertEqual(alignments, ["---:"] * (4 + N))
        # The header row and the text table's are the same words.
        self.assertEqual(header, table[0][0] + [text for text, _ in table[0][1]])
        self.assertEqual(len(rows), len(table) - 1)

        # The start row: blank before the list, then the list as given.
        self.assertEqual(rows[0], [""] * 4 + [str(v) for v in numbers])
        self.assertEqual([look_of(c) for c in rows[0][4:]], table[1][1])
        # The pass rows: i, j and the costs, then every cell with its mark.
        for row, (left, cells) in zip(rows[1:-1], table[2:-1]):
            self.assertEqual(row[:4], left)
            self.assertEqual([look_of(cell) for cell in row[4:]], cells, f"row {row}")
        # The totals: the sums under compares and swaps, the rest blank, and
        # the sums are those of the results block.
        self.assertEqual(rows[-1], ["", ""] + table[-1][0] + [""] * N)
        self.assertEqual(rows[-1][2:4], [str(counts["compares"]), str(counts["swaps"])])
        # A key reads as its number in brackets, and no other cell holds markup.
        for row in rows[1:-1]:
            keys = [cell for cell in row[4:] if cell.startswith("**")]
            self.assertEqual(len(keys), 1)
            self.assertRegex(unescape(keys[0]), r"\A\*\*\[" + KEY + r"\]\*\*\Z")
            for cell in row:
                if cell not in keys:
                    self.assertRegex(cell, r"\A(" + KEY + r">?)?\Z")


    def test_readme_table_is_the_programs(self):
        # The README shows a Markdown table with the command that makes it.
        with open(f"{SOURCE_DIR}/README.md", encoding="utf-8") as readme:
            lines = readme.read().split("\n")
        command = [l for l in lines if l.startswith("$ insertion-sort-trace --format=markdown ")]
        self.assertEqual(len(command), 1, "the README shows one command that makes Markdown")
        at = lines.index(command[0])
        shown = lines[at + 1 : lines.index("```", at)]
        numbers = [int(word) for word in command[0].split()[3:]]
        self.assertEqual(document(numbers, "--format=markdown").decode().split("\n")[:-1], shown)
        # ...and the same table again, as the README's reader sees it rendered.
        rendered = lines.index(shown[2], at + len(shown))
        self.assertEqual(lines[rendered : rendered + len(shown) - 2], shown[2:])


class JsonDocument(EveryCase, unittest.TestCase):
    """The JSON document, read by Python's json, is the text table as data."""

    SEED = 1221

    def check(self, numbers, order):
        raw = document(numbers, "--format=json", "--" + order)
        raw.decode("ascii")

        def refuse_constant(name):
            raise AssertionError(f"not JSON: {name}")

        data = json.loads(raw, parse_constant=refuse_constant)
        table, counts = text_cells(numbers, order)
        N = len(numbers)
        self.assertEqual(
            list(data),
            ["format_version", "variant", "order", "keys", "tagged", "input", "passes",
             "totals", "inversions", "sorted", "stable"],
        )
        self.assertEqual(data["format_version"], 2)
        self.assertEqual(data["variant"], "shift")
        self.assertIs(data["stable"], True)
        self.assertEqual(data["order"], order)
        self.assertEqual((data["keys"], data["tagged"]), ("numbers", False))
        self.assertEqual(data["input"], numbers)
        self.assertEqual(len(data["passes"]), N - 1)
        for i, (p, (left, cells)) in enumerate(zip(data["passes"], table[2:-1]), start=1):
            self.assertEqual(list(p), ["i", "j", "h", "kind", "compares", "swaps", "row"])
            self.assertEqual((p["h"], p["kind"]), (1, "insert"))
            self.assertTrue(all(type(p[name]) is int for name in ("i", "j", "compares", "swaps")))
            self.assertEqual(p["i"], i)
            self.assertEqual([str(p[name]) for name in ("i", "j", "compares", "swaps")], left)
            self.assertEqual([str(v) for v in p["row"]], [text for text, _ in cells])
            self.assertEqual([look for _, look in cells].index("key"), p["j"])
        self.assertEqual(data["totals"], {"compares": counts["compares"], "swaps": counts["swaps"]})
        self.assertEqual(
            [str(data["totals"]["compares"]), str(data["totals"]["swaps"])], table[-1][0]
        )
        self.assertEqual(data["inversions"], counts["inversions"])
        self.assertIs(data["sorted"], True)
        self.assertEqual(
            data["passes"][-1]["row"] if N > 1 else data["input"],
            sorted(numbers, reverse=order == "descending"),
        )


def model_steps(numbers, order):
    """Each pass's steps as an insertion sort of its own makes them: every
    compare with what it found, every move and the drop, in order."""
    a = list(numbers)
    passes = []
    for i in range(1, len(a)):
        key, j, steps = a[i], i, []
        while j > 0:
            before = key > a[j - 1] if order == "descending" else key < a[j - 1]
            steps.append({"op": "compare", "key": key, "with": a[j - 1], "at": j - 1,
                          "before": before})
            if not before:
                break
            a[j] = a[j - 1]
            steps.append({"op": "move", "from": j - 1, "to": j})
            j -= 1
        if j != i:
            a[j] = key
            steps.append({"op": "drop", "at": j})
        passes.append(steps)
    return passes


class JsonSteps(EveryCase, unittest.TestCase):
    """With --explain, each pass of the JSON document holds its steps: the
    compares, moves and drop of an insertion sort of their own, and as many
    compares and moves as the pass's counts."""

    SEED = 3201

    def check(self, numbers, order):
        data = json.loads(document(numbers, "--format=json", "--explain", "--" + order))
        expected = model_steps(numbers, order)
        self.assertEqual(len(data["passes"]), len(expected))
        for p, steps in zip(data["passes"], expected):
            self.assertEqual(list(p), ["i", "j", "h", "kind", "compares", "swaps", "row", "steps"])
            self.assertEqual(p["steps"], steps, f"pass {p['i']}")
            ops = [step["op"] for step in p["steps"]]
            self.assertEqual(ops.count("compare"), p["compares"])
            self.assertEqual(ops.count("move") + ops.count("drop"), p["swaps"])

    def test_letters_and_tags_are_strings_as_the_table_shows_them(self):
        data = json.loads(document(["B", "A", "B"], "--format=json", "--explain", "--letters",
                                   "--tags"))
        self.assertEqual(
            data["passes"][1]["steps"],
            [{"op": "compare", "key": "B2", "with": "A", "at": 1, "before": True},
             {"op": "move", "from": 1, "to": 2},
             {"op": "compare", "key": "B2", "with": "B1", "at": 0, "before": False},
             {"op": "drop", "at": 1}],
        )

    def test_every_variant_counts_its_steps(self):
        # Each variant's steps are as many compares as its pass made, and as
        # many moves, drops and exchanges as its swaps; the exchange variant
        # drops nothing, and only it and the sentinel pass exchange.
        draw = random.Random(self.SEED)
        for variant in ("shift", "exchange", "binary", "sentinel", "shell"):
            for _ in range(12):
                numbers = [draw.randint(-5, 5) for _ in range(draw.randint(1, 30))]
                order = draw.choice(ORDERS)
                with self.subTest(variant=variant, numbers=numbers, order=order):
                    data = json.loads(document(numbers, "--format=json", "--explain",
                                               "--variant=" + variant, "--" + order))
                    for p in data["passes"]:
                        ops = [step["op"] for step in p["steps"]]
                        self.assertEqual(ops.count("compare"), p["compares"], p)
                        self.assertEqual(len(ops) - ops.count("compare"), p["swaps"], p)
                        exchanges = variant == "exchange" or p["kind"] == "sentinel"
                        self.assertEqual("exchange" in ops, exchanges and p["swaps"] > 0, p)
                        self.assertEqual("drop" in ops, not exchanges and p["swaps"] > 0, p)

    def test_without_explain_there_are_no_steps(self):
        data = json.loads(document([3, 1, 2], "--format=json"))
        self.assertTrue(all("steps" not in p for p in data["passes"]))


# LaTeX, read as TeX would read the tabular, and compiled by pdflatex.

LATEX_TOOLS = ("pdflatex", "pdfinfo", "pdftotext", "pdftoppm")
LATEX_NUMBER = re.compile(r"(\$-\$)?([0-9A-Za-z]+)\Z")


def latex_number(text):
    match = LATEX_NUMBER.match(text)
    if not match:
        raise AssertionError(f"not a number as TeX is to set it: {text!r}")
    return ("-" if match.group(1) else "") + match.group(2)


def latex_cell(value, mark):
    """A pair of a pass row's columns: the number and its look. The key's
    "[" stands in the gap before it, and a trace's marks in the gap after."""
    unhung = re.fullmatch(r"\\rlap\{(.*)\}", mark)
    mark = unhung.group(1) if unhung else mark
    key = re.fullmatch(r"\\textbf\{\\llap\{\[\}(.*)\}", value)
    if key and mark == r"\textbf{]}":
        return latex_number(key.group(1)), "key"
    still = re.fullmatch(r"\\textcolor\{gray\}\{(.*)\}", value)
    if still and mark == "":
        return latex_number(still.group(1)), "still"
    if mark == r"\textgreater{}":
        return latex_number(value), "moved"
    raise AssertionError(f"a cell that is neither a key, a moved number nor grey: {value!r} {mark!r}")


def latex_heading(cell):
    """A cell of the header row: its words, set over the invisible box that
    keeps its column as wide as the most it holds; and that box."""
    match = re.fullmatch(r"\\ooalign\{(\\hphantom\{.*\})\\cr\\hfil (.*)\\cr\}", cell)
    if not match:
        raise AssertionError(f"a heading over no box of its width: {cell!r}")
    return match.group(2), match.group(1)


def tabular_rows(lines):
    """The rows of a tabular, each split into its cells, and the rules between."""
    rows = []
    for line in lines:
        if line in (r"\toprule", r"\midrule", r"\bottomrule", r"\hline"):
            rows.append(line)
            continue
        if not line.endswith(r" \\"):
            raise AssertionError(f"a row that does not end with \\\\: {line!r}")
        rows.append([cell.strip() for cell in line[:-3].split("&")])
    return rows


def text_tokens(numbers, order):
    """The text table's rows as the words a reader of the PDF finds in them."""
    table, counts = text_cells(numbers, order)
    shown = {"key": "[{}]", "moved": "{}>", "still": "{}"}
    return [left + [shown[look].format(text) for text, look in cells] for left, cells in table]


def in_ci():
    """CI set, as hosted runners set it: there a test that cannot run fails."""
    return os.environ.get("CI", "") not in ("", "false", "0")


def have_latex():
    """Whether pdflatex and poppler are here. In CI they must be: a skip
    there would pass the handouts' pages unchecked, so it fails instead."""
    found = all(shutil.which(tool) for tool in LATEX_TOOLS)
    if not found and in_ci():
        raise AssertionError("CI is set, and pdflatex or poppler-utils is not installed")
    return found


def compile_latex(source, folder, name):
    """The PDF that pdflatex makes of the source: its path; it must compile cleanly."""
    with open(os.path.join(folder, name + ".tex"), "wb") as tex:
        tex.write(source)
    done = subprocess.run(
        ["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
         name + ".tex"],
        cwd=folder, capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"pdflatex failed:\n{done.stdout.decode(errors='replace')[-2000:]}")
    with open(os.path.join(folder, name + ".log"), encoding="latin-1") as log:
        text = log.read()
    for complaint in ("Overfull", "Underfull", "LaTeX Warning", "Missing character"):
        if complaint in text:
            raise AssertionError(f"pdflatex warns: {complaint}")
    return os.path.join(folder, name + ".pdf")


def pdf_pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True).stdout.decode()
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def pdf_words(pdf):
    """The lines of text in the PDF, each as its words, minus signs as hyphens."""
    text = subprocess.run(
        ["pdftotext", "-layout", pdf, "-"], capture_output=True, check=True).stdout.decode()
    return [line.replace("\u2212", "-").split() for line in text.split("\n") if line.strip()]


def pdf_boxes(pdf):
    """Each page's words with their boxes, (x0, y0, x1, y1, text), in points."""
    text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True,
                          check=True).stdout.decode()
    word = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                      r'yMax="([\d.]+)">([^<]*)</word>')
    return [[(float(a), float(b), float(c), float(d), w) for a, b, c, d, w in word.findall(page)]
            for page in text.split("<page ")[1:]]


def box_lines(words):
    """Words grouped into the lines they stand on, top to bottom, each left to right."""
    lines = []
    for word in sorted(words, key=lambda w: (w[1] + w[3]) / 2):
        middle = (word[1] + word[3]) / 2
        if lines and middle - lines[-1][0] < 0.4 * (word[3] - word[1]):
            lines[-1][1].append(word)
        else:
            lines.append((middle, [word]))
    return [sorted(line) for _, line in lines]


# The page of a standalone document: A4 landscape with margins of 10 mm.
PAGE_WIDTH = 841.89
MARGIN = 28.35
TEXT_WIDTH = PAGE_WIDTH - 2 * MARGIN
_TEN_POINTS = []


def ten_point_height():
    """How tall pdftotext finds the box of a word of digits at 10 pt, from a
    document set at 10 pt alone: what a table's digits are measured by."""
    if not _TEN_POINTS:
        source = rb"\documentclass{article}\pagestyle{empty}\begin{document}0123456789\end{document}"
        with tempfile.TemporaryDirectory() as folder:
            (box,) = pdf_boxes(compile_latex(source, folder, "ten"))[0]
            _TEN_POINTS.append(box[3] - box[1])
    return _TEN_POINTS[0]


def point_size(words):
    """The size the digits among the words are set at, the smallest of them."""
    heights = [y1 - y0 for _, y0, _, y1, w in words if w.isdigit()]
    return 10 * min(heights) / ten_point_height()


def dark_lines(pgm, across):
    """Where a grey PGM image is dark along most of a row (across) or of a
    column: the rules of a table, each run of such rows or columns as one."""
    header, pixels = pgm.split(b"\n", 3)[:3], pgm.split(b"\n", 3)[3]
    width, height = map(int, header[1].split())
    rows = [pixels[r * width : (r + 1) * width] for r in range(height)]
    lines = rows if across else [bytes(row[c] for row in rows) for c in range(width)]
    dark = [sum(1 for v in line if v < 128) for line in lines]
    longest = max(dark)
    found, inside = [], False
    for k, count in enumerate(dark):
        if count > 0.6 * longest and not inside:
            found.append(k)
        inside = count > 0.6 * longest
    return found


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


class LatexTable(EveryCase, unittest.TestCase):
    """The LaTeX fragment, read back cell by cell, is the text table."""

    SEED = 2112

    def check(self, numbers, order):
        text = document(numbers, "--format=latex", "--" + order).decode("ascii")
        lines = text.split("\n")
        self.assertEqual(lines.pop(), "")
        table, counts = text_cells(numbers, order)
        N = len(numbers)

        self.assertEqual(lines[0], "% insertion-sort-trace: " + heading(numbers, counts, order))
        self.assertTrue(lines[1].startswith("% "))
        for package in ("booktabs", "xcolor"):
            self.assertIn(r"\usepackage{" + package + "}", lines[1])
        # The gaps are fixed: each position a pair of columns, the key and its
        # mark, with the same gap after it; the last one room for its mark.
        pairs = (r"*{" + str(N - 1) + r"}{r@{}l@{\hspace{10.5pt}}}") if N > 1 else ""
        self.assertEqual(
            lines[2],
            r"\begin{tabular}{@{}" + r"r@{\hspace{8pt}}" * 3 + r"r@{\hspace{10.5pt}}" + pairs
            + r"r@{}l@{\hspace{7.78pt}}}")
        self.assertEqual(lines[-1], r"\end{tabular}")
        rows = tabular_rows(lines[3:-1])
        rules = [k for k, row in enumerate(rows) if isinstance(row, str)]
        self.assertEqual(rules, [0, 2, N + 3, N + 5])
        self.assertEqual([rows[k] for k in rules], [r"\toprule", r"\midrule", r"\midrule", r"\bottomrule"])
        header, start, *passes = [row for row in rows if not isinstance(row, str)]
        totals = passes.pop()
        for row in [header, start, *passes, totals]:
            self.assertEqual(len(row), 4 + 2 * N)

        self.assertEqual([latex_heading(c)[0] for c in header[:4]], table[0][0])
        self.assertEqual([latex_heading(c)[0] for c in header[4::2]],
                         [text for text, _ in table[0][1]])
        # Every position's column is as wide as the widest key set bold, by
        # Computer Modern's widths: each digit a 0, a minus as it is.
        widest = max(numbers, key=lambda v: 5.75 * len(str(abs(v))) + (7.78 if v < 0 else 0))
        bound = re.sub(r"[0-9]", "0", str(widest)).replace("-", "$-$")
        self.assertEqual({latex_heading(c)[1] for c in header[4::2]},
                         {r"\hphantom{\textbf{" + bound + "}}"})
        self.assertEqual(header[5::2], [""] * N)
        self.assertEqual(start[:4], [""] * 4)
        self.assertEqual([latex_number(v) for v in start[4::2]], [str(v) for v in numbers])
        self.assertEqual(start[5::2], [""] * N)
        for row, (left, cells) in zip(passes, table[2:-1]):
            self.assertEqual(row[:4], left)
            got = [latex_cell(value, mark) for value, mark in zip(row[4::2], row[5::2])]
            self.assertEqual(got, cells, f"row {row}")
        self.assertEqual(totals, ["", ""] + table[-1][0] + [""] * (2 * N))


    def test_standalone_wraps_the_same_tabular(self):
        numbers = [5, -12, 3]
        fragment = document(numbers, "--format=latex").decode().split("\n")
        whole = document(numbers, "--format=latex", "--standalone").decode().split("\n")
        tabular = fragment[2:-1]
        at = whole.index(tabular[0])
        self.assertEqual(whole[at : at + len(tabular)], tabular)
        self.assertTrue(whole[2].startswith(r"\documentclass"))
        self.assertEqual(whole[-2], r"\end{document}")


@unittest.skipUnless(have_latex(), "pdflatex and poppler-utils are not installed")
class LatexPdf(unittest.TestCase):
    """pdflatex makes one page of a standalone document, and its text is the table.

    The PNGs that pdftoppm makes of the pages are kept in the build tree,
    in handouts/ beside the program, to be looked at.
    """

    def setUp(self):
        self.kept = os.path.join(os.path.dirname(TRACE), "handouts")
        os.makedirs(self.kept, exist_ok=True)

    def check(self, name, numbers, order, *options):
        source = document(numbers, "--format=latex", "--standalone", "--" + order, *options)
        with tempfile.TemporaryDirectory() as folder:
            pdf = compile_latex(source, folder, name)
            self.assertEqual(pdf_pages(pdf), 1)
            words = pdf_words(pdf)
            png = os.path.join(self.kept, name)
            subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf, png], check=True)
        # A4 landscape, 297 mm by 210 mm, at 50 dots an inch.
        self.assertEqual(png_size(png + ".png"), (585, 414))
        return words

    def test_the_text_of_the_page_is_the_text_table(self):
        cases = {
            "trace": (README_LIST, "descending"),
            "trace-ascending": ([-3, 0, -2147483648, 2147483647, -1, 5], "ascending"),
            "trace-one": ([7], "descending"),
        }
        for name, (numbers, order) in cases.items():
            with self.subTest(name):
                words = self.check(name, numbers, order)
                _, counts = text_cells(numbers, order)
                self.assertEqual(words[0], heading(numbers, counts, order).split())
                self.assertEqual(words[1:], text_tokens(numbers, order))

    def test_the_table_is_centred_as_wide_as_the_text_at_ten_points_or_more(self):
        for count in (12, 30):
            with self.subTest(count=count):
                numbers = random.Random(count).sample(range(1, count + 1), count)
                source = document(numbers, "--format=latex", "--standalone")
                with tempfile.TemporaryDirectory() as folder:
                    pdf = compile_latex(source, folder, f"trace-{count}")
                    (page,) = pdf_boxes(pdf)
                    subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf,
                                    os.path.join(self.kept, f"trace-{count}")], check=True)
                lines = box_lines(page)
                table = [w for line in lines[1:] for w in line]
                left = min(w[0] for w in table) - MARGIN
                right = PAGE_WIDTH - MARGIN - max(w[2] for w in table)
                self.assertGreaterEqual(TEXT_WIDTH - left - right, 0.9 * TEXT_WIDTH)
                self.assertGreaterEqual(min(left, right), -0.5)
                self.assertLessEqual(abs(left - right), 0.02 * TEXT_WIDTH)
                size = point_size(table)
                self.assertGreaterEqual(size, 9.95)
                # Every position as wide as the next: the header's numbers
                # stand at even steps; and a mark never nearly touches the
                # key after it.
                header = next(line for line in lines if [w[4] for w in line[:2]] == ["i", "j"])
                ends = [w[2] for w in header[4:]]
                steps = [b - a for a, b in zip(ends, ends[1:])]
                self.assertLess(max(steps) - min(steps), 0.05 * size, steps)
                for line in lines[2:]:
                    gaps = [b[0] - a[2] for a, b in zip(line, line[1:])]
                    self.assertGreaterEqual(min(gaps), 0.3 * size, [w[4] for w in line])

    def test_a_wide_list_is_split_over_pages_at_the_least_size(self):
        numbers = random.Random(40).sample(range(-99999, 100000), 40)
        source = document(numbers, "--format=latex", "--standalone")
        with tempfile.TemporaryDirectory() as folder:
            pages = pdf_boxes(compile_latex(source, folder, "trace-wide"))
        self.assertGreater(len(pages), 1)
        _, counts = text_cells(numbers, "descending")
        positions = []
        for k, page in enumerate(pages, start=1):
            lines = box_lines(page)
            self.assertEqual([w[4] for w in lines[0]], heading(numbers, counts, "descending").split())
            self.assertEqual([w[4] for w in lines[1]][:4], ["Part", str(k), "of", str(len(pages)) + ":"])
            table = [w for line in lines[2:] for w in line]
            self.assertGreaterEqual(point_size(table), 7.95)
            # Every row on every page, each with its i, j and costs.
            self.assertEqual(len(lines), 2 + 1 + len(numbers) + 1)
            header = lines[2]
            self.assertEqual([w[4] for w in header[:4]], ["i", "j", "compares", "swaps"])
            positions += [int(w[4]) for w in header[4:]]
        self.assertEqual(positions, list(range(len(numbers))))

    def test_the_fragment_compiles_with_the_packages_it_names(self):
        fragment = document(README_LIST, "--format=latex")
        packages = re.findall(rb"\\usepackage\{\w+\}", fragment.split(b"\n")[1])
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "table.tex"), "wb") as table:
                table.write(fragment)
            # A page as wide as the standalone document's, for twelve numbers.
            source = b"\n".join(
                [rb"\documentclass{article}", rb"\usepackage[a4paper,landscape]{geometry}",
                 *packages, rb"\begin{document}",
                 rb"\input{table}", rb"\end{document}", b""])
            pdf = compile_latex(source, folder, "fragment")
            self.assertEqual(pdf_pages(pdf), 1)


class HandoutKeys(unittest.TestCase):
    """Letters and tags are shown in every format as the text table shows them."""

    CASES = [
        ("SORTEXAMPLE", ["--letters"]),
        ("EASYQUESTION", ["--letters", "--tags", "--ascending"]),
        ("3,1,3,2,1,3,3", ["--tags"]),
        ("-5,-5,7,-5", ["--tags", "--ascending"]),
    ]

    def text_rows(self, keys, options):
        """The text table's start row and pass rows, each as its (text, look) cells."""
        status, out, err = run(["--color=never", *options, keys])
        self.assertEqual((status, err), (0, b""))
        lines = out.decode().split("\n")
        title = lines.index("Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right")
        table = lines[title + 1 : lines.index("", title)]
        reader = svg_test.PictureKeys()
        return [reader.cells(line) for line in table[1:-1]]

    def heading_start(self, keys, options):
        noun = "letters" if "--letters" in options else "numbers"
        order = "ascending" if "--ascending" in options else "descending"
        count = len(self.text_rows(keys, options)[0])
        return f"{count} {noun} sorted into {order} order: "

    def test_markdown(self):
        for keys, options in self.CASES:
            with self.subTest(keys, options=options):
                status, out, _ = run(["--format=markdown", *options, keys])
                self.assertEqual(status, 0)
                before, _, _, rows = pipe_table(out.decode("ascii"))
                self.assertTrue(before[0].startswith(self.heading_start(keys, options)))
                wanted = self.text_rows(keys, options)
                self.assertEqual(rows[0][4:], [text for text, _ in wanted[0]])
                for row, cells in zip(rows[1:-1], wanted[1:]):
                    self.assertEqual([look_of(cell) for cell in row[4:]], cells)

    def test_latex(self):
        for keys, options in self.CASES:
            with self.subTest(keys, options=options):
                status, out, _ = run(["--format=latex", *options, keys])
                self.assertEqual(status, 0)
                lines = out.decode("ascii").split("\n")
                self.assertTrue(lines[0].startswith("% insertion-sort-trace: "
                                                    + self.heading_start(keys, options)))
                rows = [r for r in tabular_rows(lines[3:-2]) if not isinstance(r, str)]
                wanted = self.text_rows(keys, options)
                self.assertEqual([latex_number(v) for v in rows[1][4::2]],
                                 [text for text, _ in wanted[0]])
                for row, cells in zip(rows[2:-1], wanted[1:]):
                    got = [latex_cell(v, m) for v, m in zip(row[4::2], row[5::2])]
                    self.assertEqual(got, cells)

    def test_json(self):
        for keys, options in self.CASES:
            with self.subTest(keys, options=options):
                status, out, _ = run(["--format=json", *options, keys])
                self.assertEqual(status, 0)
                data = json.loads(out)
                self.assertEqual(data["keys"], "letters" if "--letters" in options else "numbers")
                self.assertEqual(data["tagged"], "--tags" in options)
                wanted = self.text_rows(keys, options)
                self.assertEqual(data["input"], [text for text, _ in wanted[0]])
                for p, cells in zip(data["passes"], wanted[1:]):
                    self.assertEqual(p["row"], [text for text, _ in cells])
                    self.assertEqual(cells[p["j"]][1], "key")


# The worksheet and its answers.

SHEET_CASES = {
    "the README's list": (list(map(str, README_LIST)), []),
    "letters with tags": (["EXAMPLE"], ["--letters", "--tags", "--ascending"]),
    "negative numbers": (["--", "-3", "0", "-2147483648", "7", "-3"], []),
    "one number": (["7"], []),
}


def sheet_of(kind, name, args, options):
    """The worksheet or the answers (kind) in a format, for arguments and options."""
    status, out, err = run([f"--{kind}", f"--format={name}", *options, *args])
    if status != 0 or err != b"":
        raise AssertionError(f"--{kind} {name}: status {status}, stderr {err!r}")
    return out.decode("ascii")


def sheet_rows(args, options):
    """The text table as the answers must show it: per row the left texts with
    the key after i, and the list's (text, look) cells."""
    status, out, err = run(["--color=never", *options, *args])
    if status != 0 or err != b"":
        raise AssertionError(f"status {status}, stderr {err!r}")
    lines = out.decode().split("\n")
    title = lines.index("Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right")
    table = lines[title + 1 : lines.index("", title)]
    reader = svg_test.PictureKeys()
    start = [text for text, _ in reader.cells(table[1])]
    passes = []
    for i, line in enumerate(table[2:-1], start=1):
        left = line[: line.index("|")].split()
        passes.append(([left[0], start[i], *left[1:]], reader.cells(line)))
    return start, passes, table[-1][: table[-1].index("|")].split()


class Sheets(unittest.TestCase):
    """A worksheet is the table blank but for i and the key; its answers fill it in."""

    def test_text(self):
        for name, (args, options) in SHEET_CASES.items():
            with self.subTest(name):
                start, passes, totals = sheet_rows(args, options)
                sheet = sheet_of("worksheet", "text", args, options).split("\n")[:-1]
                answers = sheet_of("answers", "text", args, options).split("\n")[:-1]
                self.assertTrue(sheet[0].startswith("Sort "))
                self.assertTrue(answers[0].startswith("Answers: "))
                self.assertEqual(sheet[1:4], answers[1:4], "the legend, header and start row")
                self.assertEqual(answers[2].split()[:5], ["i", "key", "j", "compares", "swaps"])
                self.assertEqual(answers[3].split("|")[1].split(), start)
                # The bar stands in one column on both sheets, row by row.
                self.assertEqual(len(sheet), len(answers))
                bars = {line.index("|") for line in sheet[2:] + answers[2:]}
                self.assertEqual(len(bars), 1)
                rule = re.compile(r"_+\Z")
                for k, (left, cells) in enumerate(passes):
                    blank, filled = sheet[4 + k], answers[4 + k]
                    # A rule for j, each cost and each cell of the list, apart.
                    words = blank.split()
                    self.assertEqual(words[:2], left[:2])
                    self.assertEqual(words[5], "|")
                    self.assertEqual(len(words), 6 + len(start))
                    for word in words[2:5] + words[6:]:
                        self.assertRegex(word, rule)
                    self.assertEqual(filled.split("|")[0].split(), left)
                    self.assertEqual(svg_test.PictureKeys().cells(filled), cells)
                    self.assertRulesUnder(blank, filled, 2)
                self.assertEqual(len(sheet[-1].split()), 3)
                for word in sheet[-1].split()[:2]:
                    self.assertRegex(word, rule)
                self.assertEqual(answers[-1].split(), totals + ["|"])
                self.assertRulesUnder(sheet[-1], answers[-1], 0)

    def assertRulesUnder(self, blank, filled, given):
        """Every character of an answer, past the given ones before the bar,
        stands on the worksheet's rule, but a key's opening bracket, which
        stands in the blank before its number."""
        answers = [m for m in re.finditer(r"[^\s|]+", filled)][given:]
        for answer in answers:
            for at in range(answer.start(), answer.end()):
                if filled[at] != "[":
                    self.assertEqual(blank[at : at + 1], "_", (answer.group(), filled, blank))

    def test_markdown(self):
        for name, (args, options) in SHEET_CASES.items():
            with self.subTest(name):
                start, passes, totals = sheet_rows(args, options)
                N = len(start)
                for kind in ("worksheet", "answers"):
                    before, header, _, rows = pipe_table(sheet_of(kind, "markdown", args, options))
                    self.assertEqual(header, ["i", "key", "j", "compares", "swaps"]
                                     + [str(k) for k in range(N)])
                    self.assertEqual(rows[0], [""] * 5 + start)
                    for row, (left, cells) in zip(rows[1:-1], passes):
                        if kind == "worksheet":
                            # A rule to write on in every cell to fill.
                            self.assertEqual(row, left[:2] + [r"\_\_\_\_"] * (3 + N))
                            self.assertEqual(unescape(row[2]), "____")
                        else:
                            self.assertEqual(row[:5], left)
                            self.assertEqual([look_of(cell) for cell in row[5:]], cells)
                    wanted = ([""] * 3 + [r"\_\_\_\_"] * 2 + [""] * N if kind == "worksheet"
                              else [""] * 3 + totals + [""] * N)
                    self.assertEqual(rows[-1], wanted)

    def test_latex(self):
        phantom = re.compile(r"\\hphantom\{[^&]*\}\Z")
        for name, (args, options) in SHEET_CASES.items():
            with self.subTest(name):
                start, passes, totals = sheet_rows(args, options)
                N = len(start)
                for kind in ("worksheet", "answers"):
                    lines = sheet_of(kind, "latex", args, options).split("\n")
                    at = next(k for k, l in enumerate(lines) if l.startswith(r"\begin{tabular}"))
                    end = lines.index(r"\end{tabular}")
                    rows = [r for r in tabular_rows(lines[at + 1 : end]) if not isinstance(r, str)]
                    header, first, *middle, last = rows
                    self.assertEqual([latex_heading(c)[0] for c in header[:5]],
                                     ["i", "key", "j", "compares", "swaps"])
                    self.assertEqual([latex_heading(c)[0] for c in header[5::2]],
                                     [str(k) for k in range(N)])
                    self.assertEqual([latex_number(v) for v in first[5::2]], start)
                    # Invisible boxes in the header, alike on both sheets, keep
                    # the columns as wide: never an answer, only widths.
                    for cell in header[6::2]:
                        self.assertRegex(cell, phantom)
                    self.assertEqual(first[:5], [""] * 5)
                    self.assertEqual(last[5:], [""] * (2 * N))
                    # Every row is ruled off, and every column: each cell a box.
                    layout = lines[at]
                    self.assertEqual(layout, r"\begin{tabular}{|r|r|r|r|r|*{" + str(N)
                                     + r"}{r@{}l|}}")
                    between = lines[at + 1 : end]
                    self.assertEqual(between[0], r"\hline")
                    for above, below in zip(between, between[1:]):
                        if above.endswith(r" \\"):
                            self.assertEqual(below, r"\hline")
                    for row, (left, cells) in zip(middle, passes):
                        self.assertEqual([latex_number(v) for v in row[:2]], left[:2])
                        if kind == "worksheet":
                            self.assertEqual(row[2:], [""] * (3 + 2 * N))
                        else:
                            self.assertEqual(row[2:5], left[2:])
                            got = [latex_cell(v, m) for v, m in zip(row[5::2], row[6::2])]
                            self.assertEqual(got, cells)
                    self.assertEqual(last[:5], [""] * 5 if kind == "worksheet" else ["", "", ""] + totals)

    def test_one_seed_one_sheet_and_its_key(self):
        # Each sheet of a made list opens with the transcript's line that
        # names it, so that a sheet and its key can be matched and made again.
        made = ["--input=random", "-n", "9", "--seed", "424242"]
        status, out, _ = run(["-q", *made])
        self.assertEqual(status, 0)
        named = out.decode().split("\n")[0]
        self.assertEqual(named, "Input: random, N = 9, seed 424242")
        sheet = sheet_of("worksheet", "text", [], made).split("\n")
        answers = sheet_of("answers", "text", [], made).split("\n")
        self.assertEqual((sheet[0], answers[0]), (named, named))
        self.assertEqual(sheet[4], answers[4])
        self.assertEqual(sheet_of("worksheet", "text", [], made).split("\n"), sheet)
        before, _, _, _ = pipe_table(sheet_of("worksheet", "markdown", [], made))
        self.assertEqual(before[:2], [named, ""])
        latex = sheet_of("answers", "latex", [], made + ["--standalone"]).split("\n")
        self.assertEqual(latex[1], "% " + named)
        self.assertIn(named + "\\\\", latex)

    @unittest.skipUnless(have_latex(), "pdflatex and poppler-utils are not installed")
    def test_every_cell_has_a_box(self):
        # Read back from the picture of the page: a rule above and below
        # every row, one on both sides of every column, on both sheets.
        numbers = list(map(str, README_LIST))
        N = len(numbers)
        kept = os.path.join(os.path.dirname(TRACE), "handouts")
        for kind in ("worksheet", "answers"):
            with self.subTest(kind), tempfile.TemporaryDirectory() as folder:
                source = sheet_of(kind, "latex", numbers, ["--standalone"])
                pdf = compile_latex(source.encode(), folder, kind)
                pgm = subprocess.run(["pdftoppm", "-gray", "-r", "72", "-singlefile", pdf],
                                     capture_output=True, check=True).stdout
                (page,) = pdf_boxes(pdf)
                subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf,
                                os.path.join(kept, kind + "-boxes")], check=True)
            # The header, the start row, the passes and the totals.
            self.assertEqual(len(dark_lines(pgm, True)), (N + 2) + 1)
            # i, key, j, compares, swaps and the positions.
            self.assertEqual(len(dark_lines(pgm, False)), (5 + N) + 1)
            self.assertGreaterEqual(point_size(page), 9.95)

    @unittest.skipUnless(have_latex(), "pdflatex and poppler-utils are not installed")
    def test_a_long_worksheet_is_split_over_pages_at_a_size_to_write_beside(self):
        # Thirty numbers: too wide and too tall for one page at 8 pt with
        # rows for a pen, so split both ways, each page at 10 pt or more.
        made = ["--input=random", "-n", "30", "--seed", "7"]
        source = sheet_of("worksheet", "latex", [], made + ["--standalone"])
        with tempfile.TemporaryDirectory() as folder:
            pages = pdf_boxes(compile_latex(source.encode(), folder, "worksheet-30"))
        self.assertEqual(len(pages), 4)
        passes, positions = [], []
        for k, page in enumerate(pages, start=1):
            lines = box_lines(page)
            self.assertEqual(" ".join(w[4] for w in lines[0]), "Input: random, N = 30, seed 7")
            self.assertEqual([w[4] for w in lines[2]][:4], ["Part", str(k), "of", "4:"])
            self.assertGreaterEqual(point_size(page), 9.95)
            header = next(n for n, line in enumerate(lines) if line[0][4] == "i")
            self.assertEqual([w[4] for w in lines[header][:5]],
                             ["i", "key", "j", "compares", "swaps"])
            positions.append([int(w[4]) for w in lines[header][5:]])
            passes.append([int(line[0][4]) for line in lines[header + 1 :]
                           if len(line) == 2])
        # Across, then down: positions 0-14 and 15-29; the start row and
        # passes 1-14, then passes 15-29.
        self.assertEqual(positions, [list(range(15)), list(range(15, 30))] * 2)
        self.assertEqual(passes, [list(range(1, 15))] * 2 + [list(range(15, 30))] * 2)

    @unittest.skipUnless(have_latex(), "pdflatex and poppler-utils are not installed")
    def test_the_two_pages_print_alike(self):
        kept = os.path.join(os.path.dirname(TRACE), "handouts")
        os.makedirs(kept, exist_ok=True)
        columns = {}
        for kind in ("worksheet", "answers"):
            source = sheet_of(kind, "latex", list(map(str, README_LIST)), ["--standalone"])
            with tempfile.TemporaryDirectory() as folder:
                pdf = compile_latex(source.encode(), folder, kind)
                self.assertEqual(pdf_pages(pdf), 1)
                box = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True,
                                     check=True).stdout.decode()
                subprocess.run(["pdftoppm", "-png", "-r", "50", "-singlefile", pdf,
                                os.path.join(kept, kind)], check=True)
            # Where the header row's words stand: the columns of the page.
            words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>', box)
            header_y = next(y for x, y, w in words if w == "key")
            columns[kind] = [(w, x) for x, y, w in words if y == header_y]
        self.assertEqual(columns["worksheet"], columns["answers"])
        self.assertEqual([w for w, _ in columns["answers"]][:5], ["i", "key", "j", "compares", "swaps"])


class FormatBytes(unittest.TestCase):
    """A format's bytes depend on the numbers alone, and a document is whole or not at all."""

    FORMATS = ["markdown", "latex", "json"]

    def test_same_numbers_same_bytes(self):
        numbers = [3, -1, 2, 2, 0]
        for name in self.FORMATS:
            first = document(numbers, f"--format={name}")
            for options in (["--color"], ["--color=always"], ["--color=never"]):
                with self.subTest(name, options=options):
                    self.assertEqual(document(numbers, f"--format={name}", *options), first)
            status, out, err = run([f"--format={name}"], b"3, -1, 2,\n2 0\n")
            self.assertEqual((status, out, err), (0, first, b""))

    def test_text_is_the_transcript_and_svg_the_picture(self):
        numbers = [5, 1, 4, 4, -2]
        self.assertEqual(document(numbers, "--format=text"), document(numbers))
        self.assertEqual(document(numbers, "--format=svg"), document(numbers, "--svg"))

    def test_bad_input_writes_no_document(self):
        for name in self.FORMATS:
            with self.subTest(name):
                status, out, err = run([f"--format={name}", "3", "x", "1"])
                self.assertEqual((status, out), (2, b""))
                self.assertTrue(err.startswith(b"insertion-sort-trace: "), err)
                self.assertEqual(err.count(b"\n"), 1)

    def test_lost_output_is_reported(self):
        for name in self.FORMATS:
            with self.subTest(name), open("/dev/full", "wb") as full:
                done = subprocess.run(
                    [TRACE, f"--format={name}", "3", "1", "2"],
                    stdout=full,
                    stderr=subprocess.PIPE,
                    check=False,
                )
                self.assertEqual(done.returncode, 1)
                self.assertEqual(
                    done.stderr, b"insertion-sort-trace: write error: No space left on device\n"
                )


if __name__ == "__main__":
    TRACE, SOURCE_DIR = sys.argv[1], sys.argv[2]
    svg_test.TRACE = TRACE
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
