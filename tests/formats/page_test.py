#!/usr/bin/env python3
"""The lesson page of insertion-sort-trace --format=html, read as a document.

Every page these tests make is parsed by Python's HTML parser into a tree,
checked as a whole (one offline document, its table's caption and scopes),
and set beside the transcript of the same numbers: the same rows with the
same marks, each row's sentence worked out from the text table, the same
lists and results. How the page behaves in a browser is the browser tests'.

Run by CTest as: page_test.py TRACE_BINARY [unittest arguments]
"""

import html.parser
import os
import pty
import random
import re
import select
import subprocess
import sys
import time
import unittest

from handout_test import random_lists

TRACE = ""
README_LIST = [5, 12, 3, 3, 9, 1, 7, 10, 2, 8, 11, 6]
VOID = {"meta", "link", "br", "hr", "img", "input", "col", "source", "wbr"}


def run(args, stdin=b""):
    done = subprocess.run([TRACE, *args], input=stdin, capture_output=True, check=False)
    return done.returncode, done.stdout, done.stderr


# The transcript of the same keys, read back.

TITLE = "Pass i inserts a[i] at a[j]: [k] is that key, k> moved one place right"
CELL = re.compile(r"\[([^\]\s]+)\]|([^\s>\[\]]+)(>?)")


def cells_in(text):
    """The cells of a text row after its bar, each as (text, look, None)."""
    found = []
    for match in CELL.finditer(text):
        if match.group(1) is not None:
            found.append((match.group(1), "key", None))
        else:
            found.append((match.group(2), "moved" if match.group(3) else "still", None))
    return found


def transcript_table(numbers, *options):
    """The text table of a run without --format: each line split at its bar
    into the part before it and its cells as written; and the lines after."""
    status, out, err = run(["--color=never", *options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"{numbers}: status {status}, stderr {err!r}")
    lines = out.decode().split("\n")
    title = lines.index(TITLE)
    end = lines.index("", title)
    split = [tuple(line.split("|", 1)) for line in lines[title + 1 : end]]
    return split, lines[end:]


def text_table_of(numbers, *options):
    """The rows of the text table, each the texts before its bar and its
    cells, as (text, look, None); and the counts of the results block."""
    split, after = transcript_table(numbers, *options)
    rows = [([(t, "left", None) for t in before.split()], cells_in(cells)) for before, cells in split]
    counts = {}
    for line in after:
        for name, label in (
            ("compares", "Number of compares = "),
            ("swaps", "Number of swaps = "),
            ("inversions", "Inversions (pairs out of order) = "),
        ):
            if line.startswith(label):
                counts[name] = int(line[len(label) :])
    return rows, counts


def page_of(numbers, *options):
    status, out, err = run(["--format=html", *options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"--format=html {numbers}: status {status}, stderr {err!r}")
    return out


class Element:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent = tag, dict(attrs), parent
        self.children = []

    def text(self):
        return "".join(c if isinstance(c, str) else c.text() for c in self.children)

    def elements(self):
        return [c for c in self.children if isinstance(c, Element)]

    def iter(self, tag=None):
        for child in self.elements():
            if tag is None or child.tag == tag:
                yield child
            yield from child.iter(tag)

    def find(self, tag):
        return next(self.iter(tag), None)

    def classes(self):
        return self.attrs.get("class", "").split()


class TreeBuilder(html.parser.HTMLParser):
    """A tree of the document that insists on well-formed nesting: every
    element but a void one closed, in order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Element("#document", [], None)
        self.open = self.root
        self.declarations = []

    def handle_decl(self, decl):
        self.declarations.append(decl)

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs, self.open)
        self.open.children.append(element)
        if tag not in VOID:
            self.open = element

    def handle_startendtag(self, tag, attrs):
        raise AssertionError(f"<{tag}/> is XML, not HTML")

    def handle_endtag(self, tag):
        if tag != self.open.tag:
            raise AssertionError(f"</{tag}> closes <{self.open.tag}>")
        self.open = self.open.parent

    def handle_data(self, data):
        self.open.children.append(data)

    def handle_comment(self, data):
        raise AssertionError(f"a comment in the page: {data!r}")


def parse(page):
    builder = TreeBuilder()
    builder.feed(page.decode("utf-8"))
    builder.close()
    if builder.open is not builder.root:
        raise AssertionError(f"<{builder.open.tag}> is never closed")
    return builder


def cells_of(row):
    return [c for c in row.elements() if c.tag in ("th", "td")]


def counted(n, noun):
    return f"{n} {noun}" + ("" if n == 1 else "s")


def spoken_list(values):
    return values[0] if len(values) == 1 else ", ".join(values[:-1]) + " and " + values[-1]


def sentence(i, left, cells):
    """What pass i did, in words, from its row of the text table alone."""
    _, j, compares, swaps = (int(text) for text, _, _ in left)
    texts = [text for text, _, _ in cells]
    key = next(text for text, look, _ in cells if look == "key")
    moved = [text for text, look, _ in cells if look == "moved"]
    if not moved:
        done = f"stayed in place after {texts[j - 1]}"
    elif j == 0:
        done = f"moved left past {spoken_list(moved)} to the front"
    else:
        done = f"moved left past {spoken_list(moved)} and stopped after {texts[j - 1]}"
    return (
        f"pass {i}: {key} {done}: "
        f"{counted(compares, 'compare')}, {counted(swaps, 'swap')}"
    )


# Each case: the numbers, and the options beside --format=html. A list that
# --input makes has no numbers of the user's own.
CASES = {
    "the README's list": (README_LIST, ()),
    "one number": ([7], ()),
    "two in order": ([2, 1], ()),
    "two out of order": ([1, 2], ()),
    "ascending": (list(range(1, 13)), ()),
    "non-increasing": ([12, 11, 11, 9, 5, 5, 5, 2, 0, -4], ()),
    "equal values": ([4] * 9, ()),
    "negative numbers": ([-3, 0, -2147483648, 2147483647, -1, 5, -10, -2147483648], ()),
    "a hundred at random": (random.Random(100).sample(range(-999, 1000), 100), ()),
    "into ascending order": (README_LIST, ("--ascending",)),
    "a textbook's six, ascending": ([5, 2, 4, 6, 1, 3], ("--descending", "--ascending")),
    "a list made nearly in order": ([], ("--input=nearly=3", "-n", "15", "--seed", "42")),
    "a list made at random, ascending": ([], ("--ascending", "--input=random", "--seed", "7")),
    "a list made in order": ([], ("--input=sorted", "-n", "5")),
    "letters": (["SORTEXAMPLE"], ("--letters",)),
    "letters tagged, ascending": (["EASYQUESTION"], ("--letters", "--tags", "--ascending")),
    "numbers tagged": ([3, 1, 3, 2, 1, 3, 3], ("--tags",)),
    "negative numbers tagged, ascending": ([-5, -5, 7, -5], ("--tags", "--ascending")),
}


def noun_of(options, N):
    """What the keys are called: numbers, or letters with --letters."""
    noun = "letter" if "--letters" in options else "number"
    return counted(N, noun)


def order_of(options):
    """The order that the options sort into: the last one named."""
    named = [o[2:] for o in options if o in ("--ascending", "--descending")]
    return named[-1] if named else "descending"


class PageDocument(unittest.TestCase):
    """One HTML5 document that needs nothing from elsewhere."""

    def test_one_offline_document(self):
        for name, (numbers, options) in CASES.items():
            with self.subTest(name):
                page = page_of(numbers, *options)
                N = len(text_table_of(numbers, *options)[0]) - 2
                builder = parse(page)
                self.assertEqual(builder.declarations, ["DOCTYPE html"])
                self.assertTrue(page.startswith(b"<!DOCTYPE html>\n"))
                root = builder.root.elements()
                self.assertEqual([e.tag for e in root], ["html"])
                document = root[0]
                self.assertEqual(document.attrs.get("lang"), "en")
                self.assertEqual([e.tag for e in document.elements()], ["head", "body"])
                head = document.elements()[0]
                self.assertEqual(head.elements()[0].attrs, {"charset": "utf-8"})
                # The page's style sheet, and the one for a browser without
                # a script inside <noscript>, both in the head.
                styles = list(document.iter("style"))
                self.assertEqual([s.parent.tag for s in styles], ["head", "noscript"])
                self.assertEqual(styles[1].parent.parent, head)
                self.assertEqual(len(list(document.iter("script"))), 1)
                self.assertEqual(
                    head.find("title").text(),
                    f"Insertion sort of {noun_of(options, N)} into {order_of(options)} "
                    "order, pass by pass",
                )
                self.assertEqual(
                    document.find("h1").text(),
                    f"Insertion sort into {order_of(options)} order, pass by pass",
                )

                # Nothing that loads: no element that fetches, no address in
                # an attribute, none in the style or the script, and a policy
                # that forbids fetching all the same.
                for tag in ("link", "img", "iframe", "object", "embed", "audio", "video"):
                    self.assertIsNone(document.find(tag), tag)
                for element in document.iter():
                    for name_ in ("src", "href", "srcset", "action", "style"):
                        self.assertNotIn(name_, element.attrs, element.tag)
                for element in (*styles, document.find("script")):
                    text = element.text()
                    for word in ("url(", "@import", "http:", "https:", "fetch(", "XMLHttp"):
                        self.assertNotIn(word, text)
                self.assertNotIn(b"@font-face", page)
                policies = [
                    m.attrs["content"]
                    for m in head.iter("meta")
                    if m.attrs.get("http-equiv") == "Content-Security-Policy"
                ]
                self.assertEqual(len(policies), 1)
                self.assertIn("default-src 'none'", policies[0])

    def test_same_numbers_same_bytes(self):
        numbers = [3, -1, 2, 2, 0]
        first = page_of(numbers)
        for options in ([], ["--color"], ["--color=never"], ["--color=auto"]):
            with self.subTest(options=options):
                self.assertEqual(page_of(numbers, *options), first)
        status, out, err = run(["--format=html"], b"3, -1, 2,\n2 0\n")
        self.assertEqual((status, err), (0, b""))
        self.assertEqual(out, first)


class PageTable(unittest.TestCase):
    """The table, row by row, is the text table, with its caption and scopes."""

    def check(self, numbers, *options):
        document = parse(page_of(numbers, *options)).root
        rows, counts = text_table_of(numbers, *options)
        N = len(rows) - 2
        tables = list(document.iter("table"))
        self.assertEqual(len(tables), 1)
        table = tables[0]
        self.assertEqual(table.attrs.get("id"), "passes")
        self.assertEqual(
            [e.tag for e in table.elements()], ["caption", "thead", "tbody", "tfoot"]
        )

        # The caption in the picture's words: the heading, then the legend.
        caption = table.find("caption")
        heading, legend = caption.elements()
        totals_span = heading.elements()
        self.assertEqual(len(totals_span), 1)
        self.assertEqual(
            totals_span[0].text(),
            f": {counted(counts['compares'], 'compare')}, {counted(counts['swaps'], 'swap')}, "
            f"{counted(counts['inversions'], 'inversion')}",
        )
        self.assertEqual("hidden" in totals_span[0].attrs, N > 1, "the caption's totals")

        # What the practice checks a decision against: the keys as given,
        # the order and the kind of key.
        self.assertEqual(table.attrs.get("data-order"), order_of(options))
        letters = "--letters" in options
        self.assertEqual(table.attrs.get("data-kind"), "letters" if letters else "numbers")
        given = [t for t, _, _ in rows[1][1]]
        keys = [int(v) for v in table.attrs.get("data-keys", "").split(" ")]
        if letters:
            self.assertEqual(
                "".join(chr(v) for v in keys), "".join(re.sub(r"\d+$", "", t) for t in given)
            )
        else:
            self.assertEqual(keys, [int(re.sub(r"[a-z]+$", "", t)) for t in given])
        self.assertEqual(
            heading.text(),
            f"{noun_of(options, N)} sorted into {order_of(options)} order: "
            f"{counted(counts['compares'], 'compare')}, {counted(counts['swaps'], 'swap')}, "
            f"{counted(counts['inversions'], 'inversion')}",
        )
        self.assertEqual(
            legend.text(),
            "Pass i inserts a[i] at a[j]: [k] the key, k> moved one place right, k stayed",
        )
        self.assertEqual(
            [(s.text(), s.classes()) for s in legend.elements()],
            [
                ("[k] the key", ["legend-key"]),
                ("k> moved one place right", ["legend-moved"]),
                ("k stayed", ["legend-still"]),
            ],
        )

        # Every header cell has its scope: columns in the head, a row's i
        # (or "start", "total") leading each row.
        for th in table.iter("th"):
            self.assertIn(th.attrs.get("scope"), ("col", "row"))
        header = table.find("thead").elements()
        self.assertEqual(len(header), 1)
        self.assertEqual(
            [(c.tag, c.attrs["scope"], c.text()) for c in cells_of(header[0])],
            [("th", "col", w) for w in ["i", "j", "compares", "swaps", *map(str, range(N))]],
        )
        self.assertEqual(
            [c.classes() for c in cells_of(header[0])[4:]], [["position"]] * N
        )
        self.assertEqual(
            [t for t, _, _ in rows[0][1]], [str(k) for k in range(N)], "the text header"
        )

        # Each row's cells are the text table's, character for character:
        # up to a hundred numbers a <td> for each position, past that runs
        # of cells of one look, each a <td> spanning their columns; the key
        # a cell of its own either way. Every row but the start row is
        # hidden in the markup until its pass.
        split, _ = transcript_table(numbers, *options)
        width = (len(split[0][1]) + 1) // N
        merged = N > 100
        body = table.find("tbody").elements()
        self.assertEqual(len(body), N, "the start row and a row a pass")
        self.assertEqual(len(rows), N + 2)
        for r, row in enumerate(body):
            left, cells = rows[1 + r]
            got = cells_of(row)
            self.assertEqual(row.attrs.get("id"), f"pass-{r}")
            self.assertEqual("hidden" in row.attrs, r > 0, f"row {r} hidden")
            self.assertEqual(got[0].tag, "th")
            self.assertEqual(got[0].attrs.get("scope"), "row")
            self.assertTrue(all(c.tag == "td" for c in got[1:]))
            if r == 0:
                self.assertEqual([c.text() for c in got[:4]], ["start", "", "", ""])
                self.assertEqual(left, [])
                looks = ["start"] * N
            else:
                self.assertEqual([c.text() for c in got[:4]], [t for t, _, _ in left])
                looks = [look for _, look, _ in cells]
            self.assertEqual(len(looks), N)
            text = split[1 + r][1].ljust(N * width)
            expected = []
            for k, look in enumerate(looks):
                chunk = text[k * width : (k + 1) * width]
                if merged and expected and expected[-1][0] == look and look != "key":
                    expected[-1] = (look, expected[-1][1] + chunk, expected[-1][2] + 1)
                else:
                    expected.append((look, chunk, 1))
            shown = [
                (c.attrs.get("class"), c.text(), int(c.attrs.get("colspan", "1")))
                for c in got[4:]
            ]
            self.assertEqual(shown, expected, f"row {r} of {numbers}")
            if not merged:
                self.assertTrue(all("colspan" not in c.attrs for c in got), f"row {r}")

        totals = table.find("tfoot").elements()
        self.assertEqual(len(totals), 1)
        self.assertEqual("hidden" in totals[0].attrs, N > 1, "the totals until the last pass")
        got = cells_of(totals[0])
        self.assertEqual((got[0].tag, got[0].attrs.get("scope")), ("th", "row"))
        self.assertEqual(
            [c.text() for c in got],
            ["total", "", str(counts["compares"]), str(counts["swaps"]), ""],
        )
        self.assertEqual([t for t, _, _ in rows[-1][0]], [str(counts["compares"]), str(counts["swaps"])])
        self.assertEqual(got[-1].attrs.get("colspan"), str(N))

    def test_cases(self):
        for name, (numbers, options) in CASES.items():
            with self.subTest(name):
                self.check(numbers, *options)

    def test_random(self):
        for numbers, order in random_lists(20261221, 40, 60):
            with self.subTest(numbers=numbers, order=order):
                self.check(numbers, f"--{order}")

    def test_runs_merge_past_a_hundred(self):
        for numbers, options in (
            (random.Random(101).sample(range(-999, 1000), 101), ()),
            (random.Random(102).choices(range(5), k=120), ("--tags", "--ascending")),
        ):
            with self.subTest(N=len(numbers), options=options):
                self.check(numbers, *options)


class PageWords(unittest.TestCase):
    """The sentences of the status line and the transcript's own text."""

    def test_sentences_from_the_text_table(self):
        cases = dict(CASES)
        cases["a long way"] = ([1, 2, 3, 4, 5, 6], ())
        for name, (numbers, options) in cases.items():
            with self.subTest(name):
                document = parse(page_of(numbers, *options)).root
                rows, _ = text_table_of(numbers, *options)
                body = document.find("tbody").elements()
                N = len(rows) - 2
                start = f"start: {noun_of(options, N)} as given"
                second = rows[1][1][1][0] if N > 1 else None
                start += ", sorted already" if N == 1 else f"; pass 1 inserts {second} next"
                self.assertEqual(body[0].attrs.get("data-say"), start)
                for i in range(1, N):
                    left, cells = rows[1 + i]
                    self.assertEqual(body[i].attrs.get("data-say"), sentence(i, left, cells))

    def test_the_issue_example(self):
        body = parse(page_of(README_LIST)).root.find("tbody").elements()
        self.assertEqual(
            body[4].attrs["data-say"],
            "pass 4: 9 moved left past 5, 3 and 3 and stopped after 12: 4 compares, 4 swaps",
        )
        self.assertEqual(
            body[1].attrs["data-say"], "pass 1: 12 moved left past 5 to the front: 1 compare, 2 swaps"
        )
        self.assertEqual(
            body[2].attrs["data-say"], "pass 2: 3 stayed in place after 5: 1 compare, 0 swaps"
        )

    def test_status_line_and_controls(self):
        document = parse(page_of(README_LIST)).root
        status = [e for e in document.iter() if e.attrs.get("role") == "status"]
        self.assertEqual(len(status), 1)
        self.assertEqual(status[0].attrs.get("aria-live"), "polite")
        self.assertEqual(status[0].text(), "", "filled by the script")
        by_id = {e.attrs["id"]: e for e in document.iter() if "id" in e.attrs}
        bar = by_id["bar"]
        self.assertIs(status[0].parent, bar, "the status line in the bar that stays in view")
        for group, ids in (
            ("controls", ["start", "back", "next", "end", "play", "practise"]),
            ("practice", ["pass-it", "drop-it", "leave"]),
        ):
            controls = by_id[group]
            self.assertIs(controls.parent, bar)
            self.assertIn("hidden", controls.attrs, "no buttons without the script")
            buttons = list(controls.iter("button"))
            self.assertEqual([(b.attrs.get("type"), b.attrs.get("id")) for b in buttons],
                             [("button", i) for i in ids])
        self.assertEqual(
            [b.text() for b in document.iter("button")],
            ["Start", "Back", "Next", "End", "Play", "Practise", "Pass it", "Drop it", "Leave"],
        )
        practice = by_id["practice"]
        self.assertEqual(
            (practice.attrs.get("role"), practice.attrs.get("aria-label")), ("group", "Practice")
        )

    def test_hidden_until_its_pass(self):
        """The markup hides what a pass gives away, and nothing else but
        the buttons; a style sheet for a browser without a script, and the
        print style sheet, show every bit of it."""

        def rules(css):
            found = {}
            for selector, body in re.findall(r"([^{}]+)\{([^{}]*)\}", css):
                found[selector.strip()] = body.strip()
            return found

        def shown_by(rule_set, element):
            """The display that one of the rules, each of the form
            tag.class[hidden] or #passes tr[hidden], gives the element."""
            for selector, body in rule_set.items():
                match = re.fullmatch(r"(#passes )?(\w+)(?:\.([\w-]+))?\[hidden\]", selector)
                if match is None:
                    continue
                inside, tag, cls = match.groups()
                in_table = any(a.attrs.get("id") == "passes" for a in ancestors(element))
                if element.tag == tag and (cls is None or cls in element.classes()) and (
                    inside is None or in_table
                ):
                    return body
            return None

        def ancestors(element):
            at = element.parent
            while at is not None:
                yield at
                at = at.parent

        wanted = {"tr": "display: table-row;", "span": "display: inline;", "div": "display: block;"}
        for name, (numbers, options) in CASES.items():
            with self.subTest(name):
                document = parse(page_of(numbers, *options)).root
                N = len(text_table_of(numbers, *options)[0]) - 2
                hidden = [e for e in document.iter() if "hidden" in e.attrs]
                ids = [e.attrs.get("id") for e in hidden]
                rows = [f"pass-{i}" for i in range(1, N)]
                if N > 1:
                    self.assertEqual(ids, ["controls", "practice", None, *rows, None, "outcome"])
                    self.assertEqual(hidden[2].parent.classes(), ["heading"])
                    self.assertEqual(hidden[-2].classes(), ["totals-row", "at-end"])
                else:
                    self.assertEqual(ids, ["controls", "practice"], "one number: all at once")
                outcome = next(e for e in document.iter("div") if e.attrs.get("id") == "outcome")
                self.assertEqual(
                    [e.attrs.get("id") for e in outcome.iter("p")], [None, "sorted"]
                )
                self.assertIsNotNone(outcome.find("pre"))

                head = document.find("head")
                noscript = [e for e in head.iter("noscript")]
                self.assertEqual(len(noscript), 1)
                self.assertEqual([e.tag for e in noscript[0].elements()], ["style"])
                without_script = rules(noscript[0].text())
                style = document.find("style").text()
                printed = rules(style[style.index("@media print {") :])
                for element in hidden[2:]:
                    for rule_set, where in ((without_script, "without a script"), (printed, "print")):
                        self.assertEqual(
                            shown_by(rule_set, element), wanted[element.tag],
                            f"{element.tag} {element.attrs.get('id')} {where}",
                        )

    def test_transcript_text(self):
        for name, (numbers, options) in CASES.items():
            with self.subTest(name):
                document = parse(page_of(numbers, *options)).root
                status, out, _ = run(["-q", *options, "--", *map(str, numbers)])
                self.assertEqual(status, 0)
                transcript = out.decode().split("\n")
                # A made list's line first, as the transcript's first line.
                made = [e.text() for e in document.iter("p") if "input" in e.classes()]
                if any(o.startswith("--input") for o in options):
                    self.assertTrue(transcript[0].startswith("Input: "))
                    self.assertEqual(made, [transcript.pop(0)])
                else:
                    self.assertEqual(made, [])
                labels = [e.text() for e in document.iter("p") if "label" in e.classes()]
                lists = [e.text() for e in document.iter("p") if "list" in e.classes()]
                noun = "letters" if "--letters" in options else "numbers"
                self.assertEqual(
                    labels,
                    [f"Our original list of {noun} (unsorted):", f"Our Insertion Sorted {noun}:"],
                )
                self.assertEqual(labels, [transcript[1], transcript[4]])
                self.assertEqual(lists, [transcript[2], transcript[5]])
                results = document.find("pre").text()
                # The parser drops the newline that follows <pre>, as HTML says.
                self.assertEqual(results.lstrip("\n"), "\n".join(transcript[7:]))


# --explain: the page's steps beside the terminal's.


def lesson_steps(numbers, *options):
    """The steps of --step --explain on a terminal that moves no cursor
    (TERM=dumb), which writes each step as a line, every key a step on:
    for each pass its steps as (line, sentence); and the algorithm's lines
    as the steps named them."""
    pid, fd = pty.fork()
    if pid == 0:
        os.environ["TERM"] = "dumb"
        os.environ.pop("NO_COLOR", None)
        args = [TRACE, "--step", "--explain", "--color=never", *options, "--", *map(str, numbers)]
        os.execv(TRACE, args)
    out = b""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.01)
        if not ready:
            try:
                os.write(fd, b"\r")
            except OSError:
                break
            continue
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        out += data
    os.waitpid(pid, 0)
    passes, current, code = [], [], {}
    for line in out.decode().replace("\r", "").split("\n"):
        step = re.fullmatch(r"> (\d) (.*?) -- (.*)", line)
        if step:
            number, text, said = int(step.group(1)), step.group(2), step.group(3)
            code[number] = text.strip()
            current.append((number, said))
        elif current and "|" in line:
            passes.append(current)
            current = []
    return passes, code


def explained_transcript(numbers, *options):
    """Each pass row's --explain lines, as the whole transcript has them."""
    status, out, err = run(["--color=never", "--explain", *options, "--", *map(str, numbers)])
    if status != 0 or err != b"":
        raise AssertionError(f"--explain {numbers}: status {status}, stderr {err!r}")
    lines = out.decode().split("\n")
    title = lines.index(TITLE)
    rows, under = [], None
    for line in lines[title + 3 :]:
        if re.match(r"  \S", line):
            under.append(line)
        elif "|" in line and len(line.split("|", 1)[0].split()) == 4:
            under = []
            rows.append(under)
        else:
            break
    return rows


EXPLAIN_CASES = {
    "the README's list": (README_LIST, ()),
    "one number": ([7], ()),
    "two in order": ([2, 1], ()),
    "two out of order": ([1, 2], ()),
    "into ascending order": ([5, 12, 3, 3, 9, -1], ("--ascending",)),
    "equal values": ([4] * 5, ()),
    "letters": (["SORTEXAMPLE"], ("--letters",)),
    "letters tagged, ascending": (["EASYQUESTION"], ("--letters", "--tags", "--ascending")),
    "numbers tagged": ([3, 1, 3, 2, 1, 3, 3], ("--tags",)),
    "at random": (random.Random(32).sample(range(-99, 100), 14), ()),
    "at random, ascending": (random.Random(33).sample(range(-99, 100), 14), ("--ascending",)),
}


class PageExplain(unittest.TestCase):
    """With --explain each pass row has the row of its sentences under it:
    the transcript's --explain lines as text, and in data-steps the steps
    of the terminal's lesson beside the algorithm, line and sentence; the
    bar holds the algorithm's lines as the lesson numbers them."""

    def check(self, numbers, options):
        tree = parse(page_of(numbers, "--explain", *options)).root
        body = tree.find("tbody")
        rows = [row for row in body.elements() if row.tag == "tr"]
        passes, code = lesson_steps(numbers, *options)
        transcript = explained_transcript(numbers, *options)
        N = len(cells_of(rows[0])) - 4
        self.assertEqual(len(passes), N - 1, "the lesson's passes")
        self.assertEqual(len(transcript), N - 1, "the transcript's passes")
        # The start row, then each pass row and its sentences' row.
        self.assertEqual(rows[0].attrs.get("id"), "pass-0")
        self.assertEqual(len(rows), 1 + 2 * (N - 1))
        for i in range(1, N):
            row, said = rows[2 * i - 1], rows[2 * i]
            self.assertEqual(row.attrs.get("id"), f"pass-{i}")
            self.assertEqual(said.classes(), ["said-row"], f"pass {i}")
            self.assertNotIn("hidden", said.attrs, "hidden with its pass row, by the style")
            [cell] = cells_of(said)
            self.assertEqual(cell.attrs.get("colspan"), str(N + 4))
            lines = cell.find("div").text().split("\n")
            self.assertEqual(lines[-1], "", "each sentence a line")
            self.assertEqual(lines[:-1], transcript[i - 1], f"pass {i}'s sentences")
            steps = [
                (int(step[0]), step[1:]) for step in said.attrs["data-steps"].split("|")
            ]
            self.assertEqual(steps, passes[i - 1], f"pass {i}'s steps")
        panel = [item for item in tree.iter("ol") if item.attrs.get("id") == "code"]
        self.assertEqual(len(panel), 1)
        self.assertEqual(panel[0].attrs.get("aria-label"), "The algorithm")
        items = [item.text() for item in panel[0].elements()]
        self.assertEqual(len(items), 5)
        for number, item in enumerate(items, 1):
            self.assertEqual(item[:5], f"  {number}  ", "a blank margin, then the number")
            if number in code:
                self.assertEqual(item[5:].strip(), code[number], f"line {number}")
        if N > 1:
            self.assertLessEqual({2, 3, 5}, set(code), "the lines every pass runs")

    def test_cases(self):
        for name, (numbers, options) in EXPLAIN_CASES.items():
            with self.subTest(name):
                self.check(numbers, options)

    def test_longer_lists_both_orders(self):
        for seed, order in ((320, "--descending"), (321, "--ascending")):
            with self.subTest(order):
                self.check(random.Random(seed).sample(range(-999, 1000), 40), (order,))

    def test_without_explain_nothing_of_it(self):
        page = page_of(README_LIST).decode("utf-8")
        for mark in ("said-row", "data-steps", 'id="code"', "explain", "narrate"):
            self.assertNotIn(mark, page)

    def test_a_variant_stays_refused(self):
        for variant in ("exchange", "binary", "sentinel", "shell"):
            status, out, err = run(
                ["--format=html", "--explain", f"--variant={variant}", "5", "12", "3"]
            )
            self.assertEqual((status, out), (2, b""), variant)
            self.assertEqual(err.count(b"\n"), 1, err)
            self.assertTrue(err.startswith(b"insertion-sort-trace: "), err)

    def test_a_thousand_numbers(self):
        numbers = random.Random(1001).sample(range(-5000, 5000), 1000)
        page = page_of(numbers, "--explain").decode("utf-8")
        steps = re.findall(r'<tr class="said-row" data-steps="([^"]*)"', page)
        self.assertEqual(len(steps), 999)
        _, counts = text_table_of(numbers)
        # A step for each compare and swap, and the key lifted in each pass;
        # one more for each key that stayed, whose pass swaps nothing.
        stayed = sum(1 for k in range(1, 1000) if not steps[k - 1].endswith(" 0 swaps"))
        self.assertEqual(
            sum(s.count("|") + 1 for s in steps),
            counts["compares"] + counts["swaps"] + 999 + (999 - stayed),
        )


class PageLimits(unittest.TestCase):
    """A page holds up to 1,000 numbers (more are refused: the run tests)."""

    def test_a_thousand_numbers(self):
        # Too long for the tree builder's pace: its rows counted by their
        # ids, and the last row's cells, the sorted list, by their looks.
        numbers = random.Random(1000).sample(range(-5000, 5000), 1000)
        page = page_of(numbers).decode("utf-8")
        self.assertEqual(
            re.findall(r'<tr id="pass-(\d+)"', page), [str(k) for k in range(1000)]
        )
        # Hidden in the markup, so that a browser lays out one row at the start.
        self.assertEqual(
            re.findall(r'<tr id="pass-(\d+)" class="pass-row" hidden', page),
            [str(k) for k in range(1, 1000)],
        )
        last = page[page.index('<tr id="pass-999"') :].split("\n", 1)[0]
        runs = re.findall(r'<td class="(?:key|moved|still)"[^>]*>([^<]*)</td>', last)
        texts = re.findall(r"-?\d+", "".join(runs))
        self.assertEqual(texts, [str(v) for v in sorted(numbers, reverse=True)])


if __name__ == "__main__":
    TRACE = sys.argv[1]
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
