#!/usr/bin/env bash
# Installs what is missing (test and packaging tools too), builds everything, tests included,
# into build/ and runs every test, the .deb's own test among them: the tests labelled timing
# last and alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run test package
if [[ -f tests/web/package.json ]]; then
  # The browser tests' npm packages; nothing here downloads a browser.
  (cd tests/web && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
fi
scripts/build.sh build -DTOLVANE_WERROR=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE timing
# The tests judged by the wall clock, one at a time once the machine is quiet.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L timing
