#!/usr/bin/env bash
# The lesson page's browser tests (browser/page_test.mjs) in headless
# Chromium, or status 77, which CTest counts as skipped, with the reason,
# where this machine lacks the browser, Node.js or the test's npm packages.
# Usage: page_browser.sh TRACE_BINARY GROUP
# The browser is $CHROMIUM when set, else chromium on PATH.
set -euo pipefail
trace=$1
group=$2
here=$(cd "$(dirname "$0")" && pwd)

# In CI a test that cannot run fails rather than skipping.
skip() {
  if [[ ${CI:-} == true ]]; then
    echo "cannot run: $*" >&2
    exit 1
  fi
  echo "skipped: $*"
  exit 77
}
browser=${CHROMIUM:-$(command -v chromium || true)}
[[ -n $browser && -x $browser ]] ||
  skip "no Chromium to open the page in (on Debian: apt-get install chromium; or set CHROMIUM)"
command -v node >/dev/null || skip "no Node.js to drive the browser (on Debian: apt-get install nodejs npm)"
[[ -d $here/browser/node_modules/puppeteer-core ]] ||
  skip "puppeteer-core is not installed: npm ci --prefix tests/formats/browser"

cd "$here/browser"
exec node --test-reporter=tap page_test.mjs "$trace" "$browser" "$group"
