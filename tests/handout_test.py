#!/usr/bin/env python3
"""The handouts of insertion-sort-trace --format, read back by real readers.

The Markdown table is parsed back by a small reader of pipe tables and the
JSON document by Python's json; both are set cell by cell beside the text
table that the same program writes for the same numbers, and the totals
beside its results block.

Run by CTest as: handout_test.py TRACE_BINARY SOURCE_DIR [unittest arguments]
"""

import json
import random
import re
import subprocess
import sys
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


def look_of(cell):
    """A list cell of a pass row: its number and its look."""
    match = re.fullmatch(r"\*\*\\\[(-?\d+)\\\]\*\*", cell)
    if match:
        return match.group(1), "key"
    match = re.fullmatch(r"(-?\d+)(>?)", cell)
    if not match:
        raise AssertionError(f"a cell that is neither a key, a moved number nor a number: {cell!r}")
    return match.group(1), "moved" if match.group(2) else "still"


class MarkdownTable(unittest.TestCase):
    """The Markdown table, parsed back, is the text table cell by cell."""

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
            self.assertRegex(unescape(keys[0]), r"\A\*\*\[-?\d+\]\*\*\Z")
            for cell in row:
                if cell not in keys:
                    self.assertRegex(cell, r"\A(-?\d+>?)?\Z")

    def test_cases(self):
        for name, numbers in CASES.items():
            for order in ORDERS:
                with self.subTest(name, order=order):
                    self.check(numbers, order)

    def test_random(self):
        for numbers, order in random_lists(20261221, 40, 60):
            with self.subTest(numbers=numbers, order=order):
                self.check(numbers, order)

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


class JsonDocument(unittest.TestCase):
    """The JSON document, read by Python's json, is the text table as data."""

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
            ["format_version", "order", "input", "passes", "totals", "inversions", "sorted"],
        )
        self.assertEqual(data["format_version"], 1)
        self.assertEqual(data["order"], order)
        self.assertEqual(data["input"], numbers)
        self.assertEqual(len(data["passes"]), N - 1)
        for i, (p, (left, cells)) in enumerate(zip(data["passes"], table[2:-1]), start=1):
            self.assertEqual(list(p), ["i", "j", "compares", "swaps", "row"])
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

    def test_cases(self):
        for name, numbers in CASES.items():
            for order in ORDERS:
                with self.subTest(name, order=order):
                    self.check(numbers, order)

    def test_random(self):
        for numbers, order in random_lists(1221, 40, 60):
            with self.subTest(numbers=numbers, order=order):
                self.check(numbers, order)


class FormatBytes(unittest.TestCase):
    """A format's bytes depend on the numbers alone, and a document is whole or not at all."""

    FORMATS = ["markdown", "json"]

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
