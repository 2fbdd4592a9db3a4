#!/usr/bin/env bash
# Installs the build as a user does, into a prefix with a space in its path,
# and uses it as the README says: both programs called by name through PATH,
# both man pages read by man, found through PATH alone; then removes what
# install_manifest.txt lists and checks that no installed file is left.
# Exits 77 (a skip) when man is not installed, after the programs are checked.
set -euo pipefail
cmake=$1
build=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/an install"
fail() {
  echo "$*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "cmake --install into \"$prefix\" failed"
}
export PATH="$prefix/bin:$PATH"
unset MANPATH

for program in insertion-sort insertion-sort-trace; do
  [[ $(command -v "$program") == "$prefix/bin/$program" ]] ||
    fail "$program is not found through PATH in $prefix/bin, but as '$(command -v "$program" || true)'"
done
demonstration=$(insertion-sort) || fail "insertion-sort, called by name, does not run"
grep -q '^Number of swaps = [0-9]*$' <<<"$demonstration" || fail "insertion-sort, called by name, writes no run"
[[ $(insertion-sort-trace -q 1 2 3 | tail -n 1) == "Inversions (pairs out of order) = 3" ]] ||
  fail "insertion-sort-trace, called by name, does not run"
echo "both programs run by name from \"$prefix/bin\""

pages_read=false
if command -v man >/dev/null; then
  for page in insertion-sort insertion-sort-trace; do
    [[ $(man -w "$page" 2>/dev/null) == "$prefix/share/man/man1/$page.1.gz" ]] ||
      fail "man finds $page at '$(man -w "$page" 2>&1 || true)', not in $prefix/share/man"
    text=$(man "$page" 2>&1) || fail "man $page fails: $text"
    grep -q "^ *$page - " <<<"$text" || fail "man $page does not show its NAME line"
  done
  pages_read=true
  echo "man reads both pages from \"$prefix/share/man\", found through PATH"
fi

xargs -d '\n' rm -f <"$build/install_manifest.txt"
left=$(find "$prefix" -not -type d)
[[ -z $left ]] || fail "the files of install_manifest.txt are removed, and still there is:"$'\n'"$left"
echo "the uninstall line removes every installed file"

if ! $pages_read; then
  # In CI a test that cannot run fails rather than skipping.
  if [[ -n ${CI:-} && ${CI} != false && ${CI} != 0 ]]; then
    fail "CI is set, and man is not installed (on Debian: apt-get install man-db)"
  fi
  echo "man is not installed (on Debian: apt-get install man-db): the man pages are installed but not read; skipped"
  exit 77
fi
