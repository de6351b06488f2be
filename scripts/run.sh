#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) into build/run and starts
# Tolvane with the arguments given (tolvane --help lists them). The build's output goes to
# build/run/build.log and shows only when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
dir=build/run
# Nothing in the source tree changed since the last build from here: no build at all, which
# saves the second that make takes to find that out.
stamp=$dir/build.stamp
changed() {
  [[ ! -f $stamp || ! -x $dir/app/tolvane ]] ||
    [[ -n $(find . \( -path './build*' -o -path ./.git -o -name node_modules \) -prune -o \
              -type f -newer "$stamp" -print -quit) ]]
}
if changed; then
  if [[ -f $stamp ]]; then
    echo "run.sh: rebuilding Tolvane after changes (log: $dir/build.log)"
  else
    echo "run.sh: building Tolvane; a first build takes about 3 minutes on 2 cores, one on 8" \
         "(log: $dir/build.log)"
  fi
  mkdir -p "$dir"
  touch "$stamp.next"
  scripts/build-program.sh "$dir"
  mv "$stamp.next" "$stamp"  # from the build's start: an edit during it counts as a change
fi
exec "$dir/app/tolvane" "$@"
