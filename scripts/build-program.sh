#!/usr/bin/env bash
# Configures and builds the program alone, without the tests, so that only the run package set
# is needed: into build/run (or $1). Extra arguments go to cmake's configure step. The output
# goes to DIR/build.log and shows only when a step fails. scripts/run.sh builds with it, and CI
# builds the same way with every test-only package hidden.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/run}
shift || true
mkdir -p "$dir"
log=$dir/build.log
: >"$log"
step() {  # what, command...
  local what=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "build-program.sh: $what failed; the output above is also in $log" >&2
    exit 1
  fi
}
# Once configured, the build itself reconfigures when a CMakeLists.txt changes.
[[ -f $dir/CMakeCache.txt ]] ||
  step "configuring" cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "$@"
step "building" cmake --build "$dir" --target tolvane -j "${TOLVANE_JOBS:-$(nproc)}"
