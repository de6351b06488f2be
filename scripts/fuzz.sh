#!/usr/bin/env bash
# Builds the libFuzzer targets (clang++, ASan + UBSan) into build-fuzz/ and runs each for a
# bounded time, starting from its seed corpus in tests/fuzz/corpus/<piece>.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [piece...]
# A crash or broken invariant stops that target, leaves its input in build-fuzz/crashes/<piece>/
# and makes the script fail; copy the input into tests/fuzz/corpus/<piece>/ under a name that
# says what it caught, so it is replayed by `ctest -L fuzz` from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run fuzz
seconds=${1:-60}
shift || true

# Only the fuzz targets: they compile their own instrumented copy of the pieces under test.
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLVANE_WERROR=ON -DTOLVANE_DESKTOP=OFF -DTOLVANE_FUZZ=ON -DTOLVANE_SANITIZE= >/dev/null
# The targets are listed once, in tests/fuzz/CMakeLists.txt, which writes the list here.
mapfile -t known < build-fuzz/tests/fuzz/fuzz_pieces.txt
pieces=("$@")
((${#pieces[@]})) || pieces=("${known[@]}")
for piece in "${pieces[@]}"; do
  if [[ " ${known[*]} " != *" $piece "* ]]; then
    echo "fuzz: no target $piece (there are: ${known[*]})" >&2
    exit 2
  fi
done
cmake --build build-fuzz --target fuzz -j "${TOLVANE_JOBS:-$(nproc)}"
failed=()
for piece in "${pieces[@]}"; do
  work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-fuzz.XXXXXX")
  crashes=build-fuzz/crashes/$piece
  mkdir -p "$crashes"
  echo "== fuzz_$piece for ${seconds}s"
  if ! build-fuzz/tests/fuzz/fuzz_"$piece" -max_total_time="$seconds" -max_len=65536 \
         -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" \
         "$work" "tests/fuzz/corpus/$piece" 2>"$work.log"; then
    tail -n 40 "$work.log"
    failed+=("$piece")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$work.log" || true
  fi
  rm -rf "$work" "$work.log"
done
if ((${#failed[@]})); then
  echo "fuzz: inputs that failed are in build-fuzz/crashes/ (${failed[*]})" >&2
  exit 1
fi
