#!/usr/bin/env bash
# A header resolves for a target only through a library it links: compiled
# with the include directory of the common library alone, a source file
# finds common's headers and does not find the table's.
set -euo pipefail
compiler=$1
include=$2 # the build's include/ folder, a directory a library
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '#include "common/output.h"\nint main() { return 0; }\n' >"$work/linked.cpp"
printf '#include "table/pass_table.h"\nint main() { return 0; }\n' >"$work/unlinked.cpp"
"$compiler" -std=c++20 -fsyntax-only -I "$include/common" "$work/linked.cpp" ||
  { echo "a header of a linked library does not resolve"; exit 1; }
if "$compiler" -std=c++20 -fsyntax-only -I "$include/common" "$work/unlinked.cpp" 2>"$work/err"; then
  echo "table/pass_table.h resolved through the common library alone"
  exit 1
fi
grep -q "table/pass_table.h" "$work/err" || { cat "$work/err"; exit 1; }
echo "common/output.h resolves through common; table/pass_table.h does not"
