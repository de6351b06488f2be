#!/usr/bin/env bash
# Upload speed and server CPU with and without an upload id: interleaved 1 GiB curl uploads
# (as the benchmark's upload round sends them) to tolvane_test_server, and optionally to a
# second build of it (say the code before a change) without an id. Loopback only. Prints the
# median MB/s and the median server CPU seconds per GiB of each kind.
#   bench/upload_id_rounds.sh SERVER [BASELINE_SERVER] [ROUNDS]
set -euo pipefail
server_bin=${1:?usage: $0 SERVER [BASELINE_SERVER] [ROUNDS]}
baseline_bin=${2:-}
rounds=${3:-7}
work=$(mktemp -d /tmp/tolvane-id-rounds-XXXXXX)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

big=$work/big.bin
head -c $((1 << 30)) /dev/urandom > "$big"
size=$(stat -c %s "$big")

start() {  # start NAME BIN: sets port_NAME, pid_NAME, dir_NAME
  local dir=$work/recv-$1 out=$work/out-$1
  mkdir -p "$dir"
  "$2" --port 0 --dir "$dir" > "$out" 2>/dev/null &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 100); do grep -q '^listening' "$out" && break; sleep 0.05; done
  printf -v "port_$1" '%s' "$(sed -n 's/^listening //p' "$out")"
  printf -v "pid_$1" '%s' "$pid"
  printf -v "dir_$1" '%s' "$dir"
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# round NAME WITH_ID: one upload; appends "MB/s cpu_s_per_GiB" to $work/NAME-ID.txt
round() {
  local name=$1 with_id=$2 port pid dir fields=()
  port=$(eval echo "\$port_$name"); pid=$(eval echo "\$pid_$name"); dir=$(eval echo "\$dir_$name")
  if [[ $with_id == 1 ]]; then
    fields=(-F "uploadId=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')" -F "size=$size")
  fi
  local before after result secs code
  before=$(cpu_ticks "$pid")
  result=$(curl -sS -o /dev/null -w '%{time_total} %{http_code}' --max-time 300 \
             -F "lastModified=1622550896789" "${fields[@]}" -F "file=@$big;filename=big.bin" \
             "http://127.0.0.1:$port/upload")
  after=$(cpu_ticks "$pid")
  read -r secs code <<< "$result"
  [[ $code == 200 ]] && cmp -s "$big" "$dir/big.bin" || { echo "upload to $name failed ($code)" >&2; exit 1; }
  rm -f "$dir/big.bin"
  awk -v s="$secs" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v b="$size" \
      'BEGIN { printf "%.0f %.3f\n", b / s / 1e6, t / hz / (b / 1073741824) }' >> "$work/$name-$with_id.txt"
}

start new "$server_bin"
[[ -n $baseline_bin ]] && start old "$baseline_bin"
kinds=("new 0" "new 1")
[[ -n $baseline_bin ]] && kinds+=("old 0")
for kind in "${kinds[@]}"; do round $kind; rm -f "$work/${kind// /-}.txt"; done  # untimed warm-up
for ((r = 0; r < rounds; r++)); do
  # the order turns each round, so no kind always follows another
  for ((k = 0; k < ${#kinds[@]}; k++)); do round ${kinds[$(((k + r) % ${#kinds[@]}))]}; done
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for kind in "${kinds[@]}"; do
  f=$work/${kind// /-}.txt
  label=$([[ $kind == "old 0" ]] && echo "baseline, no id" || ([[ $kind == "new 1" ]] && echo "with an id    " || echo "no id         "))
  printf '%s  %s MB/s (runs: %s), server CPU %s s/GiB\n' "$label" "$(cut -d' ' -f1 "$f" | median)" \
    "$(cut -d' ' -f1 "$f" | tr '\n' ' ' | sed 's/ $//')" "$(cut -d' ' -f2 "$f" | median)"
done
