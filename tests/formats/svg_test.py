#!/usr/bin/env python3
"""The pictures of insertion-sort-trace --svg, read by a real XML parser.

Every picture these tests make is parsed by xml.etree and set beside the text
table that the same program writes for the same numbers: the same rows, the
same values, the key, the moved span and the still cells, in the text table's
character columns.

Run by CTest as: svg_test.py TRACE_BINARY SOURCE_DIR [unittest arguments]
"""

import random
import re
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

TRACE = ""
SOURCE_DIR = ""
SVG = "{http://www.w3.org/2000/svg}"
INTEGER = re.compile(r"-?[0-9]+\Z")
README_LIST = [5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6]


def run(args, stdin=b""):
    done = subprocess.run([TRACE, *args], input=stdin, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


def svg_of(numbers, *options):
    status, out, err = run(["--svg", *options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"--svg {numbers}: status {status}, stderr {err!r}")
    return out


# The text table, as the default transcript writes it.


def token_ends(text, offset):
    """Each token of a row part with the column just past its number."""
    tokens = []
    for match in re.finditer(r"\[(-?\d+)\]|(-?\d+)(>?)|([a-z]+)", text):
        if match.group(1) is not None:
            tokens.append((match.group(1), "key", offset + match.end(1)))
        elif match.group(2) is not None:
            look = "moved" if match.group(3) == ">" else "still"
            tokens.append((match.group(2), look, offset + match.end(2)))
        else:
            tokens.append((match.group(4), "label", offset + match.end(4)))
    return tokens


def text_table(numbers, *options):
    """The rows of the text table: each a list of (text, look, end column)."""
    status, out, err = run(["--color=never", *options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"{numbers}: status {status}, stderr {err!r}")
    lines = out.decode().split("\n")
    title = lines.index("Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right")
    end = lines.index("", title)
    rows = []
    for line in lines[title + 1 : end]:
        bar = line.index("|")
        left = [(text, "left", column) for text, _, column in token_ends(line[:bar], 0)]
        rows.append((left, token_ends(line[bar + 1 :], bar + 1)))
    counts = {}
    for line in lines[end:]:
        for name in ("compares", "swaps"):
            if line.startswith(f"Number of {name} = "):
                counts[name] = int(line.split(" = ")[1])
        if line.startswith("Inversions (pairs out of order) = "):
            counts["inversions"] = int(line.split(" = ")[1])
    return rows, counts


# The picture.


def css_rules(style):
    rules = {}
    for selectors, body in re.findall(r"([^{}]+)\{([^}]*)\}", style):
        declarations = dict(
            (name.strip(), value.strip())
            for name, value in (d.split(":", 1) for d in body.split(";") if d.strip())
        )
        for selector in selectors.split(","):
            rules.setdefault(selector.strip(), {}).update(declarations)
    return rules


def rgb(colour):
    match = re.fullmatch(r"#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})", colour)
    if not match:
        raise AssertionError(f"not a #rrggbb colour: {colour}")
    return tuple(int(part, 16) for part in match.groups())


def lightness(colour):
    return sum(colour) / 3


def parse(picture):
    """The root, checked as a whole; the rows as lists of (text, class, x, y)."""
    root = ET.fromstring(picture)
    rows = []
    for group in root.findall(SVG + "g"):
        texts = []
        for text in group.findall(SVG + "text"):
            if len(text) != 0:
                raise AssertionError("a cell holds markup: " + ET.tostring(text).decode())
            texts.append((text.text, text.get("class"), int(text.get("x")), int(text.get("y"))))
        rows.append((group.get("class"), texts))
    return root, rows


class PictureRows(unittest.TestCase):
    """Row by row, the picture is the text table."""

    def check(self, numbers, order="descending"):
        options = ["--" + order]
        picture = svg_of(numbers, *options)
        root, rows = parse(picture)
        table, counts = text_table(numbers, *options)
        N = len(numbers)
        self.assertEqual(
            [kind for kind, _ in rows],
            ["header-row", "start-row"] + ["pass-row"] * (N - 1) + ["totals-row"],
        )
        self.assertEqual(len(rows), len(table))

        # The header row names the columns and the positions; the start row
        # holds the numbers as given.
        header = [(text, look) for text, look, _, _ in rows[0][1]]
        self.assertEqual(
            header,
            [(w, "label") for w in ("i", "j", "compares", "swaps")]
            + [(str(k), "position") for k in range(N)],
        )
        self.assertEqual(
            [(text, look) for text, look, _, _ in rows[1][1]],
            [(str(v), "start") for v in numbers],
        )

        # Every row: the same texts with the same marks as the text table,
        # each ending where the text table's column ends. The left part's
        # texts are labels in the header row, i and j and the pass's costs in
        # a pass row, the totals in the last.
        left_looks = {"header-row": "label", "start-row": None, "totals-row": "total"}
        cell_looks = {"header-row": "position", "start-row": "start"}
        columns = {}
        for r, ((kind, drawn), (left, cells)) in enumerate(zip(rows, table)):
            ys = {y for _, _, _, y in drawn}
            self.assertEqual(len(ys), 1, f"row {r} is not on one line")
            if kind == "pass-row":
                wanted_left = ["index", "index", "count", "count"]
            else:
                wanted_left = [left_looks[kind]] * len(left)
            drawn_left, drawn_cells = drawn[: len(left)], drawn[len(left) :]
            self.assertEqual([look for _, look, _, _ in drawn_left], wanted_left, f"row {r}")
            self.assertEqual([t for t, _, _, _ in drawn_left], [t for t, _, _ in left], f"row {r}")
            got = [(text, look) for text, look, _, _ in drawn_cells]
            expected = [(text, cell_looks.get(kind, look)) for text, look, _ in cells]
            self.assertEqual(got, expected, f"row {r} of {numbers}")
            for (_, _, x, _), (_, _, column) in zip(drawn, left + cells):
                columns.setdefault(column, set()).add(x)

        # One x for each text column, and the columns on a grid of one pitch:
        # the cells are of one width, as in the text table.
        for column, xs in columns.items():
            self.assertEqual(len(xs), 1, f"column {column} drawn at {xs}")
        at = sorted((column, xs.pop()) for column, xs in columns.items())
        (c0, x0), (c1, x1) = at[0], at[1]
        pitch = (x1 - x0) // (c1 - c0)
        self.assertGreater(pitch, 0)
        self.assertEqual([x for _, x in at], [x0 + (c - c0) * pitch for c, _ in at])
        ys = [drawn[0][3] for _, drawn in rows]
        steps = {b - a for a, b in zip(ys, ys[1:])}
        self.assertEqual(len(steps), 1, f"rows at {ys}")

        self.check_frame(root, numbers, counts, pitch, order)

    def check_frame(self, root, numbers, counts, pitch, order):
        N = len(numbers)
        width, height = int(root.get("width")), int(root.get("height"))
        self.assertEqual(root.get("version"), "1.1")
        self.assertEqual(root.get("viewBox"), f"0 0 {width} {height}")
        self.assertIn(f" into {order} order", root.findtext(SVG + "title"))
        self.assertIn(f" into {order} order", root.findtext(SVG + "desc"))
        self.assertIn(" ".join(map(str, numbers)), root.findtext(SVG + "desc"))
        self.assertEqual(len(root.findall(".//" + SVG + "style")), 1)

        # A white background over all of the viewBox, drawn first.
        drawn = [e for e in root if e.tag in (SVG + "rect", SVG + "text", SVG + "g")]
        background = drawn[0]
        self.assertEqual(background.tag, SVG + "rect")
        self.assertEqual(
            [background.get(a) for a in ("x", "y", "width", "height", "fill")],
            ["0", "0", str(width), str(height), "#ffffff"],
        )

        # The heading, in words.
        def count(n, noun):
            return f"{n} {noun}" + ("" if n == 1 else "s")

        heading = [t for t in root.iter(SVG + "text") if t.get("class") == "heading"]
        self.assertEqual(len(heading), 1)
        self.assertEqual(
            heading[0].text,
            f"{count(N, 'number')} sorted into {order} order: "
            f"{count(counts['compares'], 'compare')}, {count(counts['swaps'], 'swap')}, "
            f"{count(counts['inversions'], 'inversion')}",
        )

        # Everything within the viewBox, with a margin: a right-aligned text
        # reaches left by its length in character columns.
        texts = list(root.iter(SVG + "text"))
        edges = []
        for text in texts:
            x, y = int(text.get("x")), int(text.get("y"))
            length = len("".join(text.itertext()))
            anchored_end = text.get("class") not in ("heading", "legend")
            left, right = (x - length * pitch, x) if anchored_end else (x, x + length * pitch)
            edges.append((left, right, y))
        self.assertGreaterEqual(min(e[0] for e in edges), 4)
        self.assertLessEqual(max(e[1] for e in edges), width - 4)
        self.assertGreaterEqual(min(e[2] for e in edges), 16)
        self.assertLessEqual(max(e[2] for e in edges), height - 4)
        # ...and not much more than the drawing: a small margin.
        self.assertLessEqual(width - max(e[1] for e in edges), 40)
        self.assertLessEqual(min(e[0] for e in edges), 40)

    def test_cases(self):
        cases = {
            "the README's list": README_LIST,
            "one number": [7],
            "two in order": [2, 1],
            "two out of order": [1, 2],
            "ascending": list(range(1, 13)),
            "non-increasing": [12, 11, 11, 9, 5, 5, 5, 2, 0, -4],
            "equal values": [4] * 9,
            "negative numbers": [-3, 0, -2147483648, 2147483647, -1, 5, -10, -2147483648],
            "values narrower than the index": [1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1],
            "a hundred ascending": list(range(100)),
            "a hundred at random": random.Random(100).sample(range(-999, 1000), 100),
        }
        for name, numbers in cases.items():
            for order in ("descending", "ascending"):
                with self.subTest(name, order=order):
                    self.check(numbers, order)

    def test_random(self):
        draw = random.Random(20261221)
        for _ in range(60):
            N = draw.randint(1, 100)
            spread = draw.choice([2, 10, 1000, 2**31])
            numbers = [draw.randint(-spread, spread - 1) for _ in range(N)]
            order = draw.choice(["descending", "ascending"])
            with self.subTest(numbers=numbers, order=order):
                self.check(numbers, order)


class PictureKeys(unittest.TestCase):
    """Letters and tags are drawn as the text table shows them."""

    CELL = re.compile(r"\[([^\]\s]+)\]|([^\s>\[\]]+)(>?)")

    def cells(self, line):
        """The cells of a text row after its bar, each as (text, look)."""
        found = []
        for match in self.CELL.finditer(line[line.index("|") + 1 :]):
            if match.group(1) is not None:
                found.append((match.group(1), "key"))
            else:
                found.append((match.group(2), "moved" if match.group(3) else "still"))
        return found

    def check(self, keys, *options):
        status, picture, err = run(["--svg", *options, keys])
        self.assertEqual((status, err), (0, b""))
        root, rows = parse(picture)
        status, out, _ = run(["--color=never", *options, keys])
        self.assertEqual(status, 0)
        lines = out.decode().split("\n")
        title = lines.index("Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right")
        table = lines[title + 1 : lines.index("", title)]
        start = [(t, "start") for t, _ in self.cells(table[1])]
        self.assertEqual([(t, look) for t, look, _, _ in rows[1][1]], start)
        passes = [r for r in rows if r[0] == "pass-row"]
        self.assertEqual(len(passes), len(table) - 3)
        for (kind, drawn), line in zip(passes, table[2:-1]):
            self.assertEqual([(t, look) for t, look, _, _ in drawn[4:]], self.cells(line), line)
        heading = [t.text for t in root.iter(SVG + "text") if t.get("class") == "heading"][0]
        noun = "letters" if "--letters" in options else "numbers"
        order = "ascending" if "--ascending" in options else "descending"
        self.assertTrue(heading.startswith(f"{len(start)} {noun} sorted into {order} order: "))

    def test_letters_and_tags(self):
        for keys, options in [
            ("SORTEXAMPLE", ["--letters"]),
            ("EASYQUESTION", ["--letters", "--tags", "--ascending"]),
            ("3,1,3,2,1,3,3", ["--tags"]),
            ("-5,-5,7,-5", ["--tags", "--ascending"]),
        ]:
            with self.subTest(keys, options=options):
                self.check(keys, *options)


class PictureLooks(unittest.TestCase):
    """The one style: the key red and bold, moved and start black, still grey."""

    def test_style(self):
        root, _ = parse(svg_of(README_LIST))
        styles = root.findall(".//" + SVG + "style")
        self.assertEqual(len(styles), 1)
        rules = css_rules(styles[0].text)
        self.assertIn("monospace", rules["text"]["font-family"])

        def fill(name):
            return rgb(rules["." + name].get("fill", rules["text"]["fill"]))

        def weight(name):
            return rules["." + name].get("font-weight", rules["text"].get("font-weight", "normal"))

        red, green, blue = fill("key")
        self.assertGreaterEqual(red, 160)
        self.assertLessEqual(max(green, blue), 60)
        self.assertEqual(weight("key"), "bold")
        for name in ("moved", "start"):
            self.assertLessEqual(lightness(fill(name)), 40, name)
            self.assertNotEqual(weight(name), "bold", name)
        still = fill("still")
        self.assertEqual(max(still) - min(still), 0, "grey has no hue")
        self.assertGreaterEqual(lightness(still) - lightness(fill("moved")), 100)
        self.assertLessEqual(lightness(still), 200, "still light enough to read")
        self.assertNotEqual(weight("still"), "bold")


class PictureBytes(unittest.TestCase):
    """The bytes depend on the numbers alone."""

    def test_same_numbers_same_bytes(self):
        numbers = [3, -1, 2, 2, 0]
        first = svg_of(numbers)
        parse(first)
        for options in ([], ["--color"], ["--color=always"], ["--color=never"], ["--color=auto"]):
            with self.subTest(options=options):
                self.assertEqual(svg_of(numbers, *options), first)
        status, out, err = run(["--svg"], b"3, -1, 2,\n2 0\n")
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out, first)

    def test_only_numbers_and_fixed_text(self):
        # Every text is a number or one of the fixed words; the document has
        # no entity, no comment, no processing instruction but the XML one.
        numbers = [-2147483648, 2147483647, 0]
        picture = svg_of(numbers).decode("ascii")
        root, rows = parse(picture)
        self.assertNotIn("&", picture)
        self.assertNotIn("<!", picture)
        self.assertEqual(picture.count("<?"), 1)
        for kind, texts in rows:
            for text, look, _, _ in texts:
                if look != "label":
                    self.assertRegex(text, INTEGER, kind)


class ReadmePicture(unittest.TestCase):
    """docs/trace.svg is what the README's own line makes of its own list."""

    def test_committed_picture_is_the_programs(self):
        with open(f"{SOURCE_DIR}/README.md", encoding="utf-8") as readme:
            lines = readme.read().split("\n")
        line = re.compile(r"\$ insertion-sort-trace --svg .* > docs/trace\.svg")
        makes = [l for l in lines if line.fullmatch(l)]
        self.assertEqual(len(makes), 1, "the README shows one line that makes docs/trace.svg")
        numbers = [int(word) for word in makes[0].split()[3:-2]]
        self.assertEqual(numbers, README_LIST)
        self.assertIn("![", "\n".join(l for l in lines if "(docs/trace.svg)" in l))

        picture = svg_of(numbers)
        parse(picture)
        with open(f"{SOURCE_DIR}/docs/trace.svg", "rb") as committed:
            self.assertEqual(
                committed.read(),
                picture,
                "docs/trace.svg differs from what the program draws; make it again with the "
                "README's line",
            )

        # Beside it, the text table of the same numbers, as the program
        # writes it: the last block before the picture that holds a table.
        picture_at = next(k for k, l in enumerate(lines) if "(docs/trace.svg)" in l)
        title = "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right"
        starts = [k for k, l in enumerate(lines[:picture_at]) if l == title]
        self.assertTrue(starts, "no text table before the picture")
        shown = lines[starts[-1] : lines.index("```", starts[-1])]
        _, out, _ = run(["--color=never", *map(str, numbers)])
        written = out.decode().split("\n")
        at = written.index(title)
        self.assertEqual(shown, written[at : at + len(shown)])
        self.assertEqual(written[at + len(shown)], "", "the table shown is cut short")


if __name__ == "__main__":
    TRACE, SOURCE_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
