#!/usr/bin/env python3
"""How the pass table's rows leave, counted under strace.

A row leaves with one write however many lines the screen's width folds it
into, and a coloured row with the one write of the same row without colour:
its codes go out inside the row's write, never after it. So a folded table
takes exactly the writes of the same table unfolded, and each row's write
holds all of that row's lines.

Run by CTest as: row_writes.py STRACE TRACE_BINARY
"""

import os
import random
import re
import subprocess
import sys
import tempfile

WRITE = re.compile(rb"^(?:write|writev)\(1, .*\) += (\d+)$")


def traced_writes(strace, trace, args, numbers, keep):
    """The bytes written (when keep) and the length of each write of them."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "log")
        out = os.path.join(work, "out") if keep else os.devnull
        with open(out, "wb") as sink:
            done = subprocess.run(
                [strace, "-qq", "-e", "signal=none", "-e", "trace=write,writev",
                 "-o", log, trace, *args],
                input="\n".join(map(str, numbers)).encode(), stdout=sink,
                stderr=subprocess.PIPE, env=env, check=False)
        if done.returncode != 0 or done.stderr != b"":
            raise AssertionError(f"status {done.returncode}, stderr {done.stderr!r}")
        with open(log, "rb") as lines:
            lengths = [int(m.group(1)) for m in map(WRITE.match, lines) if m]
        written = b""
        if keep:
            with open(out, "rb") as got:
                written = got.read()
    return written, lengths


def pieces(out, lengths):
    at = 0
    for length in lengths:
        yield out[at:at + length]
        at += length


def folded_fault(strace, trace, args, numbers):
    """None when the folded table takes the unfolded one's writes, a row each.
    The last argument is the width that folds it."""
    _, whole = traced_writes(strace, trace, [*args[:-1], "--width=0"], numbers, False)
    out, lengths = traced_writes(strace, trace, args, numbers, True)
    if sum(lengths) != len(out):
        return f"the writes hold {sum(lengths)} bytes, the file got {len(out)}"
    if len(lengths) != len(whole):
        return f"{len(lengths)} writes where the unfolded table takes {len(whole)}"
    writes = list(pieces(out, lengths))
    header = next((k for k, piece in enumerate(writes) if b"compares" in piece), None)
    if header is None:
        return "no write holds the header row"
    fold = writes[header].count(b"\n")
    if fold < 2:
        return f"the header row is {fold} line: nothing is folded, so nothing is tested"
    # The header, the start row and a row a pass, each folded alike.
    rows = writes[header:header + len(numbers) + 1]
    for number, piece in enumerate(rows):
        lines = piece.count(b"\n")
        if lines != fold or not piece.endswith(b"\n"):
            return f"row write {number} holds {lines} lines, not the row's {fold}"
    return None


def colour_fault(strace, trace, args, numbers):
    """None when colour adds no write to the table."""
    _, plain = traced_writes(strace, trace, [*args, "--color=never"], numbers, False)
    _, coloured = traced_writes(strace, trace, [*args, "--color=always"], numbers, False)
    if len(coloured) != len(plain):
        return f"{len(coloured)} writes in colour where the plain table takes {len(plain)}"
    return None


def main():
    strace, trace = sys.argv[1:3]
    draw = random.Random(20270102)
    drawn = [draw.randint(-500, 500) for _ in range(200)]
    # Keys of ten digits: 7,000 cells of 12 columns make a row of more than
    # the output layer's 64 KiB, whose colour codes once went out apart.
    wide = [draw.randint(1_000_000_000, 2_000_000_000) for _ in range(7000)]
    cases = [
        ("300 ascending numbers folded at 60 columns", folded_fault,
         ["--width=60"], list(range(1, 301))),
        ("200 drawn numbers, tagged and coloured, folded at 100 columns", folded_fault,
         ["--tags", "--color=always", "--width=100"], drawn),
        ("Shell sort's rows coloured and folded at 70 columns", folded_fault,
         ["--variant=shell", "--color=always", "--width=70"], drawn[:120]),
        ("rows of 7,000 wide keys in colour", colour_fault, ["--width=0"], wide),
    ]
    status = 0
    for name, fault_of, args, numbers in cases:
        fault = fault_of(strace, trace, args, numbers)
        print(f"{name}: {fault or 'a write a row'}")
        status = status or (1 if fault else 0)
    return status


if __name__ == "__main__":
    sys.exit(main())
