#!/usr/bin/env bash
# Configures and builds Tolvane into build/ (or $1). Extra arguments go to cmake.
# TOLVANE_JOBS sets the number of parallel compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j "${TOLVANE_JOBS:-$(nproc)}"
