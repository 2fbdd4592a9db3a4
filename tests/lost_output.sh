#!/usr/bin/env bash
# Output lost at its first write ends the run there: into /dev/full a traced
# run of 10,000 numbers, which would write some 10,000 rows, and the
# demonstration each make one write to standard output, then say why and
# fail.
set -euo pipefail
strace=$1
trace=$2
demo=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
seq 10000 >"$work/numbers"

status=0
check() { # name, expected message, command...
  local name=$1 message=$2
  shift 2
  local code=0
  "$strace" -qq -e signal=none -e trace=write,writev -o "$work/log" "$@" <"$work/numbers" >/dev/full 2>"$work/err" || code=$?
  local writes
  writes=$(grep -cE '^(write|writev)\(1,' "$work/log" || true)
  if ((code != 1)); then
    echo "$name: exit status $code, not 1"
    status=1
  fi
  if [[ "$(cat "$work/err")" != "$message" ]]; then
    echo "$name: standard error was: $(cat "$work/err")"
    status=1
  fi
  if ((writes != 1)); then
    echo "$name: $writes writes to standard output, not the 1 that failed"
    status=1
  fi
  ((status == 0)) && echo "$name: stopped at its first failed write"
  return 0
}

check "insertion-sort-trace" "insertion-sort-trace: write error: No space left on device" "$trace"
check "insertion-sort-trace --color" "insertion-sort-trace: write error: No space left on device" "$trace" --color
check "insertion-sort-trace -q" "insertion-sort-trace: write error: No space left on device" "$trace" -q
# A picture of 100 numbers, some 10,000 lines.
check "insertion-sort-trace --svg" "insertion-sort-trace: write error: No space left on device" "$trace" --svg $(seq 100)
check "insertion-sort" "insertion-sort: write error: No space left on device" "$demo"
exit $status
