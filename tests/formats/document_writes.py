#!/usr/bin/env python3
"""How insertion-sort-trace's output leaves, counted under strace.

A document (a picture, a handout) leaves in blocks of 64 KiB: every write
to standard output but the last is exactly 65,536 bytes, the last at most
that, so a document takes as few writes as its size allows. A transcript
leaves a write a line, each as soon as it is whole: every write is one line
with the empty lines before it. (A row that a width folds into several
lines leaves whole, in one write: tests/table/row_writes.py.)

Run by CTest as: document_writes.py STRACE TRACE_BINARY
"""

import os
import re
import subprocess
import sys
import tempfile

BLOCK = 65536
WRITE = re.compile(rb"^(?:write|writev)\(1, .*\) += (\d+)$")

# Name, arguments, and how it must leave: "document" or "lines". A format
# that writes a document is one more row.
CASES = [
    ("picture of 100 numbers", ["--svg", *map(str, range(100, 0, -1))], "document"),
    ("picture of 100 ascending numbers", ["--svg", *map(str, range(1, 101))], "document"),
    ("picture of 3 numbers", ["--svg", "3", "1", "2"], "document"),
    ("Markdown of 300 numbers", ["--format=markdown", *map(str, range(1, 301))], "document"),
    ("Markdown of 3 numbers", ["--format=markdown", "3", "1", "2"], "document"),
    ("JSON of 300 numbers", ["--format=json", *map(str, range(300, 0, -1))], "document"),
    ("page of 300 numbers", ["--format=html", *map(str, range(1, 301))], "document"),
    ("page of 3 numbers", ["--format=html", "3", "1", "2"], "document"),
    ("LaTeX of 300 numbers", ["--format=latex", *map(str, range(1, 301))], "document"),
    ("LaTeX document of 3 numbers", ["--format=latex", "--standalone", "3", "1", "2"], "document"),
    ("transcript of 300 numbers", list(map(str, range(1, 301))), "lines"),
    ("transcript in colour", ["--color=always", *map(str, range(1, 101))], "lines"),
    ("transcript with -q", ["-q", *map(str, range(1, 101))], "lines"),
]


def traced_writes(strace, trace, args):
    """The bytes the pipe received and the length of each write to it."""
    # A sanitized build is traced too; its leak checker cannot work under ptrace.
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "log")
        done = subprocess.run(
            [strace, "-qq", "-e", "signal=none", "-e", "trace=write,writev",
             "-o", log, trace, *args],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env, check=False)
        if done.returncode != 0 or done.stderr != b"":
            raise AssertionError(f"status {done.returncode}, stderr {done.stderr!r}")
        with open(log, "rb") as lines:
            lengths = [int(m.group(1)) for m in map(WRITE.match, lines) if m]
    return done.stdout, lengths


def document_fault(out, lengths):
    if sum(lengths) != len(out):
        return f"the writes hold {sum(lengths)} bytes, the pipe got {len(out)}"
    blocks = -(-len(out) // BLOCK)
    if len(lengths) != blocks:
        return f"{len(out)} bytes took {len(lengths)} writes, not {blocks}"
    if any(length != BLOCK for length in lengths[:-1]):
        return f"a block before the last is not {BLOCK} bytes: {lengths}"
    return None


def lines_fault(out, lengths):
    if sum(lengths) != len(out):
        return f"the writes hold {sum(lengths)} bytes, the pipe got {len(out)}"
    at = 0
    for number, length in enumerate(lengths, 1):
        piece = out[at:at + length].lstrip(b"\n")
        at += length
        if not piece.endswith(b"\n") or piece.count(b"\n") != 1:
            return f"write {number} is not one line: {piece[:120]!r}"
    return None


def main():
    strace, trace = sys.argv[1:3]
    status = 0
    for name, args, mode in CASES:
        out, lengths = traced_writes(strace, trace, args)
        fault = (document_fault if mode == "document" else lines_fault)(out, lengths)
        if fault:
            print(f"{name}: {fault}")
            status = 1
        else:
            print(f"{name}: {len(out)} bytes in {len(lengths)} writes, as they should ({mode})")
    return status


if __name__ == "__main__":
    sys.exit(main())
