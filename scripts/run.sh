#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) and starts Tolvane with
# the arguments given (tolvane --help lists them). The build's output goes to
# build/run-build.log and shows only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
mkdir -p build
log=build/run-build.log
: >"$log"
step() {  # what, command...
  local what=$1
  shift
  if ! "$@" >>"$log" 2>&1; then
    cat "$log" >&2
    echo "run.sh: $what failed; the output above is also in $log" >&2
    exit 1
  fi
}
# Nothing in the source tree changed since the last build from here: no build at all, which
# saves the second that make takes to find that out.
stamp=build/run-build.stamp
changed() {
  [[ ! -f $stamp || ! -x build/app/tolvane ]] ||
    [[ -n $(find . \( -path './build*' -o -path ./.git -o -name node_modules \) -prune -o \
              -type f -newer "$stamp" -print -quit) ]]
}
if changed; then
  # Once configured, the build itself reconfigures when a CMakeLists.txt changes.
  [[ -f build/CMakeCache.txt ]] || step "configuring" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  touch "$stamp.next"
  step "building" cmake --build build --target tolvane -j "${TOLVANE_JOBS:-$(nproc)}"
  mv "$stamp.next" "$stamp"  # from the build's start: an edit during it counts as a change
fi
exec build/app/tolvane "$@"
