#!/usr/bin/env python3
"""The plot of insertion-sort-trace --svg --doubling, read by a real XML parser.

Each plot is set beside the doubling table that the same command writes
without --svg: a point a size of 2 or more, placed on logarithmic axes at
its N and its compares, and the README's plot, docs/doubling.svg, made again.

Run by CTest as: doubling_svg_test.py TRACE_BINARY SOURCE_DIR
"""

import math
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

TRACE = ""
SOURCE_DIR = ""
SVG = "{http://www.w3.org/2000/svg}"
README_COMMAND = ["--svg", "--doubling", "--input=random", "--seed", "42"]


def run(args):
    done = subprocess.run([TRACE, *args], capture_output=True, check=False)
    if done.returncode != 0 or done.stderr != b"":
        raise AssertionError(f"{args}: status {done.returncode}, stderr {done.stderr!r}")
    return done.stdout


def table_rows(args):
    """(N, compares) of each row of the text table of the same command."""
    text = run([a for a in args if a not in ("--svg", "--format=svg")]).decode()
    lines = text.splitlines()
    headings = lines[1].split()
    rows = [dict(zip(headings, line.split())) for line in lines[2:]]
    return [(int(r["N"]), int(r["compares"])) for r in rows]


def collinear(values, positions):
    """True when the positions are one linear function of the values, within
    the rounding of one decimal place."""
    (v0, p0), (v1, p1) = (values[0], positions[0]), (values[-1], positions[-1])
    if v1 == v0:
        return all(abs(p - p0) <= 0.1 for p in positions)
    scale = (p1 - p0) / (v1 - v0)
    return all(abs(p0 + (v - v0) * scale - p) <= 0.15 for v, p in zip(values, positions))


class DoublingPlot(unittest.TestCase):
    CASES = [
        README_COMMAND,
        ["--svg", "--doubling=100000", "--input=sorted", "-n", "1"],
        ["--svg", "--doubling=3000", "--input=nearly", "-n", "3", "--seed", "5", "--ascending"],
        ["--svg", "--doubling=500", "--input=few=2", "-n", "2", "--seed", "1"],
        ["--svg", "--doubling=20", "--input=equal", "-n", "20"],
        ["--format=svg", "--doubling=64", "--input=organ", "-n", "4"],
    ]

    def test_document(self):
        for args in self.CASES:
            with self.subTest(args=args):
                root = ET.fromstring(run(args))
                self.assertEqual(root.tag, SVG + "svg")
                self.assertEqual(root.get("version"), "1.1")
                width, height = root.get("width"), root.get("height")
                self.assertEqual(root.get("viewBox"), f"0 0 {width} {height}")
                for one in ("title", "desc", "style"):
                    self.assertEqual(len(root.findall(SVG + one)), 1, one)
                labels = [t.text for t in root.iter(SVG + "text")]
                for label in ("N(N-1)/2", "N(N-1)/4", "N-1"):
                    self.assertIn(label, labels)
                for look in ("run", "worst", "average", "best"):
                    found = [p for p in root.iter(SVG + "polyline") if p.get("class") == look]
                    self.assertEqual(len(found), 1, look)

    def test_points_are_the_tables_rows(self):
        for args in self.CASES:
            with self.subTest(args=args):
                root = ET.fromstring(run(args))
                rows = [(n, c) for n, c in table_rows(args) if n >= 2]
                points = [c for c in root.iter(SVG + "circle") if c.get("class") == "point"]
                self.assertEqual(len(points), len(rows))
                xs = [float(p.get("cx")) for p in points]
                ys = [float(p.get("cy")) for p in points]
                self.assertTrue(collinear([math.log10(n) for n, _ in rows], xs), xs)
                self.assertTrue(collinear([math.log10(c) for _, c in rows], ys), ys)
                # Larger to the right, and more compares higher up.
                self.assertEqual(xs, sorted(xs))
                self.assertEqual(ys, sorted(ys, reverse=True))
                frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "frame")
                left, top = float(frame.get("x")), float(frame.get("y"))
                right, bottom = left + float(frame.get("width")), top + float(frame.get("height"))
                for x, y in zip(xs, ys):
                    self.assertTrue(left <= x <= right and top <= y <= bottom, (x, y))

    def test_curve_labels_stand_clear_of_the_frame(self):
        # In the margin right of the frame, within the page: a letter of the
        # 14-pixel sans-serif is at most 0.7 of its size wide.
        for args in self.CASES:
            with self.subTest(args=args):
                root = ET.fromstring(run(args))
                frame = next(r for r in root.iter(SVG + "rect") if r.get("class") == "frame")
                right = float(frame.get("x")) + float(frame.get("width"))
                top = float(frame.get("y"))
                bottom = top + float(frame.get("height"))
                labels = [t for t in root.iter(SVG + "text") if t.get("class") == "curve-label"]
                self.assertEqual(len(labels), 3)
                for label in labels:
                    x, y = float(label.get("x")), float(label.get("y"))
                    self.assertGreaterEqual(x, right + 4, label.text)
                    self.assertLessEqual(x + 0.7 * 14 * len(label.text), float(root.get("width")),
                                         label.text)
                    self.assertTrue(top <= y <= bottom + 14, (label.text, y))

    def test_bytes_repeat(self):
        for args in self.CASES:
            with self.subTest(args=args):
                self.assertEqual(run(args), run(args))

    def test_readme_plot_has_not_drifted(self):
        with open(f"{SOURCE_DIR}/docs/doubling.svg", "rb") as committed:
            self.assertEqual(committed.read(), run(README_COMMAND))


if __name__ == "__main__":
    TRACE, SOURCE_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
