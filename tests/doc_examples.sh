#!/usr/bin/env bash
# Every example in the README, the Markdown files of the docs/ folder beside
# it, and the man pages that shows a command of
# insertion-sort or insertion-sort-trace with its output must be what the
# program writes. An example is a block whose first line is
# "$ insertion-sort..."; the lines after it, up to the end of the block, are
# its standard output and standard error. A bare "$ insertion-sort" draws
# from the clock, so its output cannot be checked here.
set -euo pipefail
trace=$(realpath "$1")
shift
status=0
checked=0

# Runs one example: its command line (without "$ ") and its expected text.
# A man page cannot show the blank that ends a listing line, so its
# examples are compared without blanks at the ends of lines; the README's
# are compared byte for byte.
exact=1
same() { # got, expected
  if ((exact)); then
    [[ $1 == "$2" ]]
  else
    [[ "$(sed 's/[[:space:]]*$//' <<<"$1")" == "$(sed 's/[[:space:]]*$//' <<<"$2")" ]]
  fi
}

check() { # where, command, expected
  local where=$1 command=$2 expected=$3 got
  # The command is the project's own text; the binary under test stands
  # first on PATH. Refused input is an example too, so a failing status is
  # part of what is shown, not a failure here.
  got=$(cd /tmp && PATH="$(dirname "$trace"):$PATH" NO_COLOR=1 bash -c "$command" 2>&1 || true)
  if ! same "$got" "$expected"; then
    echo "$where: \$ $command"
    diff <(echo "$expected") <(echo "$got") | head -20 || true
    status=1
  fi
  checked=$((checked + 1))
}

# Blocks of lines, split at "```" (markdown) or at lines that are blank
# between examples (the man page rendered as text).
scan() { # where, file of text
  local where=$1 file=$2 command='' expected=''
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line == '```'* || $line == '.EE' ]]; then
      if [[ -n $command && -n $expected && $command != insertion-sort ]]; then
        check "$where" "$command" "${expected%$'\n'}"
      fi
      command=
      expected=
      continue
    fi
    if [[ -z $command && $line == '$ insertion-sort'* ]]; then
      command=${line#'$ '}
      expected=
    elif [[ -n $command ]]; then
      expected+="$line"$'\n'
    fi
  done <"$file"
}

# The README is read with every Markdown file of docs/ beside it, which
# hold the examples it leads to; a README with no docs/ beside it is read
# alone.
docs=()
for doc in "$@"; do
  docs+=("$doc")
  if [[ $(basename "$doc") == README.md && -d "$(dirname "$doc")/docs" ]]; then
    for page in "$(dirname "$doc")"/docs/*.md; do
      [[ -e $page ]] && docs+=("$page")
    done
  fi
done

for doc in "${docs[@]}"; do
  before=$checked
  if [[ $doc == *.md ]]; then
    exact=1
    scan "$doc" "$doc"
  else
    exact=0
    # The page's examples with roff's escapes taken out.
    text=$(mktemp)
    sed -e 's/\\-/-/g' -e 's/\\(ha/^/g' -e 's/\\(lq/"/g' -e 's/\\(rq/"/g' -e 's/\\ / /g' "$doc" |
      awk '/^\.EX/ { on = 1; next } /^\.EE/ { print ".EE"; on = 0; next } on' >"$text"
    scan "$doc" "$text"
    rm -f "$text"
  fi
  echo "$doc: $((checked - before)) examples"
done
echo "$checked examples checked"
((checked > 0)) || { echo "no example found"; exit 1; }
exit $status
