#!/usr/bin/env bash
# Builds the programs as the package preset builds them, linked dynamically,
# and checks that they load the C library and the math library and nothing
# else: above all not the C++ runtime library, which a program written with
# <cstdio> and integer std::to_chars has no need of.
set -euo pipefail
cmake=$1
source=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! { "$cmake" -S "$source" --preset package -B "$work" &&
  "$cmake" --build "$work" --parallel 2 --target insertion-sort insertion-sort-trace; } >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  echo "the package preset does not build" >&2
  exit 1
fi

status=0
for program in insertion-sort insertion-sort-trace; do
  if ! libraries=$(ldd "$work/$program" 2>&1); then
    echo "$program is not linked dynamically: $libraries"
    status=1
    continue
  fi
  echo "$program loads:"$'\n'"$libraries"
  if ! grep -q '^\s*libc\.so\.6 => ' <<<"$libraries"; then
    echo "$program does not load the C library"
    status=1
  fi
  others=$(grep -vE '^\s*(linux-vdso\.so\.1 |(libc|libm)\.so\.6 => |/\S*/ld-linux\S*\.so\.[0-9]+ )' <<<"$libraries" || true)
  if [[ -n $others ]]; then
    echo "$program loads more than the C and math libraries:"$'\n'"$others"
    status=1
  fi
done
exit $status
