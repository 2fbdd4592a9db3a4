#!/usr/bin/env bash
# Reading 10,000 numbers or letters from standard input must cost at most
# 15 instructions a byte: the instructions of the reader (readStream, or
# readLetterStream with --letters) and all it calls, counted by callgrind,
# over the bytes of the input. Numbers: the best case, where reading is
# much of a run, a number a line; and numbers of the whole int range, a
# line each. Letters: a letter a line, letters apart as a listing writes
# them ("S, O, R, "), and letters run together with no separator at all.
set -euo pipefail
shopt -s inherit_errexit
valgrind=$1
annotate=$2
program=$3
limit=15
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
measure() { # name reader [option]: the input is $work/input
  env -i "$valgrind" --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    --log-file="$work/callgrind.log" "$program" -q ${3:+"$3"} <"$work/input" >/dev/null
  local instructions bytes
  instructions=$("$annotate" --inclusive=yes --threshold=100 "$work/callgrind.out" |
    sed -n "s/^ *\([0-9,]*\) .*[^A-Za-z]$2(.*/\1/p" | tr -d ,)
  bytes=$(wc -c <"$work/input")
  [[ -n $instructions ]] || { echo "$1: no count for $2 in callgrind's report"; exit 1; }
  local each
  each=$(awk -v i="$instructions" -v b="$bytes" 'BEGIN { printf "%.2f", i / b }')
  echo "$1: $bytes bytes, $instructions instructions, $each a byte (at most $limit)"
  awk -v e="$each" -v m="$limit" 'BEGIN { exit !(e <= m) }' || status=1
}

seq 10000 -1 1 >"$work/input"
measure "10000 numbers in order" readStream
awk 'BEGIN { srand(7); for (k = 0; k < 10000; ++k) printf "%d\n", int(rand() * 4294967296) - 2147483648 }' \
  >"$work/input"
measure "10000 numbers of the whole int range" readStream

letters() { # format: 10,000 letters drawn from A-Z and a-z, each as printf's format writes it
  awk -v format="$1" 'BEGIN {
    srand(11)
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    for (k = 0; k < 10000; ++k) printf format, substr(alphabet, int(rand() * 52) + 1, 1)
    printf "\n"
  }' >"$work/input"
}
letters '%s\n'
measure "10000 letters a line" readLetterStream --letters
letters '%s, '
measure "10000 letters as a listing writes them" readLetterStream --letters
letters '%s'
measure "10000 letters run together" readLetterStream --letters
exit $status
