#!/usr/bin/env bash
# A pipe must receive a run in 13 writes: the banner travels with the first
# header, each later line leaves with its own flush, and the empty lines ride
# with the text they precede.
set -euo pipefail
strace=$1
program=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# A sanitized build is traced too; its leak checker cannot work under ptrace.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$strace" -qq -s 256 -e signal=none -e trace=write,writev,pwrite64 -o "$log" "$program" | cat >/dev/null

mapfile -t writes < <(grep -E '^(write|writev|pwrite64)\(1,' "$log" | sed -E 's/^[a-z0-9]+\(1, "(.*)", [0-9]+\) += [0-9]+$/\1/')
expected=(
  'Insertion Sort - Descending \(SOLUTION\) \\n\\nOur original list of numbers \(unsorted\):\\n'
  '([0-9]+, ){12}\\n'
  '\\nOur Insertion Sorted numbers:\\n'
  '([0-9]+, ){12}\\n'
  '\\nResults:\\n'
  'Number of elements \(N\) = 12\\n'
  'Log\(N\) = 3\.58496\\n'
  'NLog\(N\) = 43\.0196\\n'
  'N\^2 = 144\\n'
  '\(N-1\)\^2 = 121\\n'
  'N\(N-1\)/2 = 66\\n'
  'Number of compares = [0-9]+\\n'
  'Number of swaps = [0-9]+\\n'
)

status=0
if ((${#writes[@]} != ${#expected[@]})); then
  echo "standard output took ${#writes[@]} writes, not ${#expected[@]}:"
  printf '  %s\n' "${writes[@]}"
  exit 1
fi
for i in "${!expected[@]}"; do
  if ! [[ ${writes[i]} =~ ^${expected[i]}$ ]]; then
    echo "write $((i + 1)) is \"${writes[i]}\""
    status=1
  fi
done
((status == 0)) && echo "standard output took ${#writes[@]} writes, as it should"
exit $status
