#!/usr/bin/env bash
# Installs what is missing (test and packaging tools too), builds, and runs every test,
# the .deb's own test among them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run test package
if [[ -f tests/web/package.json ]]; then
  # The browser tests' npm packages; nothing here downloads a browser.
  (cd tests/web && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
fi
scripts/build.sh build -DTOLVANE_WERROR=ON
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
