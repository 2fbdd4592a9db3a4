#!/usr/bin/env bash
# insertion-sort-trace -q on input already in order must grow as the sort
# does there, N log N at most: twice the numbers may cost at most 2.4 times
# the instructions (a quadratic step anywhere in the run would make it near
# 4). Counted by callgrind, in an empty environment, so that the caller's
# variables add nothing to either run.
set -euo pipefail
shopt -s inherit_errexit
valgrind=$1
program=$2
limit=2.4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() { # N: the instructions of one run on N, N-1, ..., 1
  seq "$1" -1 1 >"$work/input"
  env -i "$valgrind" --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    --log-file="$work/callgrind.log" "$program" -q <"$work/input" >"$work/output"
  grep -qx "Inversions (pairs out of order) = 0" "$work/output" ||
    { echo "no count of 0 inversions for $1 numbers in order"; exit 1; }
  sed -n 's/^==[0-9]*== Collected : *\([0-9][0-9]*\)$/\1/p' "$work/callgrind.log"
}

small=$(instructions 2000)
large=$(instructions 4000)
[[ -n $small && -n $large ]] || { echo "no instruction count in callgrind's report"; exit 1; }
ratio=$(awk -v a="$large" -v b="$small" 'BEGIN { printf "%.3f", a / b }')
echo "2000 numbers in order: $small instructions; 4000: $large; ratio $ratio (at most $limit)"
awk -v r="$ratio" -v m="$limit" 'BEGIN { exit !(r <= m) }'
