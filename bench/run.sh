#!/usr/bin/env bash
# Tolvane's benchmark, on loopback only: bench/run.sh [CASE...] runs the named cases (every
# case without names; --list names them). The benchmark is the Python program in
# bench/tolvane_bench/ (bench/README.md describes it); this installs what it needs and starts it.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
"$bench/../scripts/install-deps.sh" run test bench >&2
(cd "$bench" && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 ||
                  npm ci --no-audit --no-fund --loglevel=error >&2; })
# Debian's python3, the one install-deps.sh installs, whatever else PATH may offer.
PYTHONPATH=$bench exec /usr/bin/python3 -m tolvane_bench "$@"
