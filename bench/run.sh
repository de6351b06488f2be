#!/usr/bin/env bash
# Tolvane's throughput and memory benchmark, on loopback (127.0.0.1) only.
#
# Measures, in one run, the machine's own limits (loopback TCP with iperf3, disk writes with dd)
# and the peers: an HTTP server that reads an upload and discards it (discard_server.cpp, the
# network's ceiling for a curl upload), nginx receiving the same bytes as a WebDAV PUT (the
# ceiling for a server writing a raw body to disk, without fsync; also timed with its file then
# flushed), a Node busboy upload server, and nginx with sendfile for downloads. curl's own CPU
# time tells whether the client is the ceiling; a few rounds from sendfile_client.cpp, which
# costs the sender little, show each upload server's own limit, against nginx's PUT with its file
# then flushed and dd with O_DIRECT and fsync. Then the real HTTP service (tolvane_test_server,
# Release build in build-bench/): a 1 GiB upload with the server's CPU seconds per GiB, a 1 GiB
# download and the same bytes as eight files in one streamed ZIP (/download-all), the server's
# RSS growth during an upload and during two malformed 300 MiB bodies,
# 200 concurrent 10 MiB uploads of the same file name, 50 concurrent uploads from 50 addresses
# against nginx, the cost of an upload into a folder of 10,000 and 50,000 unrelated files and of
# a name taken 10,000 times, gzip of the page and of a list of 10,000 shares, the boundary search
# against memmem, and the server's RSS, descriptors and threads while stalled uploads hold every
# connection the caps allow; in the real window offscreen the share queue of 10,000 and the
# thumbnails of 500 photos; a shared folder of 100,000 files, listed and archived; a camera roll
# through a relay paced like a phone's Wi-Fi, 2,000 small uploads against nginx's PUTs, and the
# list of 10,000 shares against nginx's listing. Rounds are interleaved and their medians count.
# Every figure is
# printed as a ratio to a figure of the same run, with its target in brackets, because the
# machine is shared and noisy; MB is 10^6 bytes, MiB 2^20. bench/README.md holds the latest run.
#
# Each case is a section that sets its figures and adds its report lines and verdicts at the
# end; a new case goes in as a section of its own (a few functions and a loop of rounds) before
# "report", with its lines beside the others.
#
# Usage: bench/run.sh            (about twenty minutes with its Release builds; about 6 GB of free disk)
# Results go to standard output, progress to standard error.
# Exit status: 0 when every target passes, 1 when any target fails, 2 when the run itself broke
# (a missing tool, a server that did not start). Temp files and the processes it started are
# removed on exit, whatever happens.
set -euo pipefail
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
bench=$root/bench
build=$root/build-bench
runs=7     # interleaved rounds of the 1 GiB uploads (each round also runs iperf3 and dd)
dl_runs=7  # interleaved rounds of the 1 GiB downloads, which take a second or two each
fast_runs=5  # rounds of the 1 GiB uploads from the sendfile client
conc_runs=3  # rounds of 50 concurrent 20 MiB uploads
name_runs=3  # rounds of the free-name search, each kind of folder once per round
clk_tck=$(getconf CLK_TCK)

pids=()
work=""
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  [[ -n "$work" ]] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 2' INT TERM

note() { printf '%s\n' "$*" >&2; }
die() { note "bench: $*"; exit 2; }

# ---- setup ----------------------------------------------------------------------------------
"$root/scripts/install-deps.sh" run test bench
(cd "$bench" && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 ||
                  npm ci --no-audit --no-fund --loglevel=error >&2; })
note "bench: building tolvane_test_server (Release, -O2) in $build"
# -O2, the optimisation level the program itself is built with (scripts/build.sh), without -g.
cmake -S "$root" -B "$build" -DTOLVANE_DESKTOP=OFF -DBUILD_TESTING=ON \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tolvane_test_server >/dev/null ||
  die "tolvane_test_server did not build"
server_bin=$build/tests/tools/tolvane_test_server
[[ -x "$server_bin" ]] || die "no $server_bin"
discard_bin=$build/discard_server
if [[ ! -x "$discard_bin" || "$bench/discard_server.cpp" -nt "$discard_bin" ]]; then
  g++ -std=c++20 -O2 -DNDEBUG -pthread -DBOOST_BEAST_USE_STD_STRING_VIEW \
      "$bench/discard_server.cpp" -o "$discard_bin" || die "discard_server did not build"
fi
if [[ ! -x "$build/delimiter_search_bench" || "$bench/delimiter_search_bench.cpp" -nt "$build/delimiter_search_bench" ||
      "$root/server/internal/upload/delimiter_search.cpp" -nt "$build/delimiter_search_bench" ]]; then
  g++ -std=c++20 -O2 -DNDEBUG -Wall -Wextra -Werror -I"$root" "$bench/delimiter_search_bench.cpp" \
      "$root/server/internal/upload/delimiter_search.cpp" -o "$build/delimiter_search_bench" ||
    die "delimiter_search_bench did not build"
fi
fast_client=$build/sendfile_client
if [[ ! -x "$fast_client" || "$bench/sendfile_client.cpp" -nt "$fast_client" ]]; then
  g++ -std=c++20 -O2 -Wall -Wextra -Werror "$bench/sendfile_client.cpp" -o "$fast_client" ||
    die "sendfile_client did not build"
fi
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x "$nginx_bin" ]] || die "no nginx"

work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-bench.XXXXXX")
chmod 755 "$work"  # nginx's worker may run under another user and must reach big.bin
recv=$work/recv
recv_busboy=$work/recv-busboy
mkdir -p "$recv" "$recv_busboy" "$work/nginx-tmp" "$work/src" "$work/put" "$work/recv-shares"

# ---- helpers --------------------------------------------------------------------------------
free_port() {
  node -e 'const s=require("net").createServer().listen(0,"127.0.0.1",()=>{
             console.log(s.address().port); s.close(); })'
}

# start_listening LOG CMD...: starts CMD in the background and waits for its "listening <port>"
# line; sets started_pid and started_port.
start_listening() {
  local log=$1; shift
  : >"$log"
  "$@" >"$log" 2>&1 &
  started_pid=$!
  pids+=("$started_pid")
  local i
  for ((i = 0; i < 200; i++)); do
    started_port=$(awk '$1 == "listening" { print $2; exit }' "$log")
    [[ -n "$started_port" ]] && return 0
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$log" >&2
  die "$1 did not start listening"
}

status_kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }

# Samples VmRSS of PID every ~20 ms until STOP exists (or PID ends); writes the peak KiB to OUT.
rss_sampler() {
  local pid=$1 out=$2 stop=$3 peak=0 key val _
  while [[ ! -e "$stop" ]] && [[ -r "/proc/$pid/status" ]]; do
    while read -r key val _; do
      if [[ "$key" == VmRSS: ]]; then ((val > peak)) && peak=$val; break; fi
    done <"/proc/$pid/status" || true
    sleep 0.02
  done
  echo "$peak" >"$out"
}

# watch_begin PID / watch_end: the peak RSS growth of PID in between, in KiB (watch_growth).
# VmHWM is reset first (clear_refs 5) so that it catches a spike between two samples.
watch_begin() {
  watch_pid=$1
  watch_base=$(status_kib "$watch_pid" VmRSS)
  echo 5 >"/proc/$watch_pid/clear_refs" 2>/dev/null || true
  rm -f "$work/rss.stop"
  rss_sampler "$watch_pid" "$work/rss.peak" "$work/rss.stop" &
  watch_sampler=$!
  pids+=("$watch_sampler")
}
watch_end() {
  touch "$work/rss.stop"
  wait "$watch_sampler" || true
  local peak hwm
  peak=$(cat "$work/rss.peak")
  hwm=$(status_kib "$watch_pid" VmHWM)
  ((hwm > peak)) && peak=$hwm
  watch_growth=$((peak - watch_base))
}

empty() { find "$1" -mindepth 1 -delete; }  # hidden temp files too

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
mbps() { awk -v b="$1" -v s="$2" 'BEGIN { printf "%.0f", (s > 0 ? b / s / 1e6 : 0) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
max_of() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b ? a : b) }'; }
min_of() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b ? a : b) }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 }
  END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
max_list() { printf '%s\n' "$@" | sort -g | tail -n 1; }

# upload URL FILE NAME [CURL ARGS...]: prints "seconds http_code".
upload() {
  local url=$1 file=$2 name=$3; shift 3
  curl -sS -o /dev/null --max-time 300 -w '%{time_total} %{http_code}\n' "$@" \
       -F "file=@$file;filename=$name" "$url" || true  # -w reports 000 when curl fails
}

verdicts=()
failed=0
verdict() {  # verdict OK? TEXT
  if [[ "$1" == 1 ]]; then verdicts+=("PASS  $2"); else verdicts+=("FAIL  $2"); failed=1; fi
}

big=$work/big.bin
big_bytes=$((1024 * 1024 * 1024))

# ---- limits of this machine ------------------------------------------------------------------
# Both limits are noisy on a shared machine, so each is measured in every upload round, beside the
# uploads, and the median of the rounds counts.

# Each sets measured: iperf_once to the MB/s of one 2 s single-stream iperf3 run over loopback,
# dd_once BS COUNT to the MB/s of writing 1 GiB of zeros into the received folder with fsync.
iperf_once() {
  local port
  port=$(free_port)
  iperf3 -s -B 127.0.0.1 -p "$port" -1 >"$work/iperf-server.log" 2>&1 &
  local server=$!
  pids+=("$server")
  sleep 0.3
  iperf3 -c 127.0.0.1 -p "$port" -t 2 -J >"$work/iperf.json" 2>&1 ||
    { cat "$work/iperf.json" >&2; die "iperf3 failed"; }
  wait "$server" || true
  measured=$(node -e 'const j=JSON.parse(require("fs").readFileSync(process.argv[1]));
    console.log(Math.round(j.end.sum_received.bits_per_second / 8 / 1e6))' "$work/iperf.json")
}

dd_once() {
  local out secs
  out=$(dd if=/dev/zero of="$recv/dd.bin" bs="$1" count="$2" conv=fsync 2>&1) ||
    { note "$out"; die "dd failed"; }
  rm -f "$recv/dd.bin"
  secs=$(awk '/copied/ { for (i = 1; i <= NF; i++) if ($i ~ /^s,?$/) print $(i - 1) }' <<<"$out")
  measured=$(mbps "$big_bytes" "$secs")
}

# ---- servers ---------------------------------------------------------------------------------
note "bench: making 1 GiB of random data"
head -c "$big_bytes" /dev/urandom >"$big"

start_listening "$work/tolvane.log" "$server_bin" --port 0 --dir "$recv" --share "$big"
tolvane_pid=$started_pid
tolvane_port=$started_port
token=$(awk '$1 == "share" { print $2; exit }' "$work/tolvane.log")
[[ -n "$token" ]] || die "tolvane_test_server printed no share token"

start_listening "$work/busboy.log" node "$bench/busboy_server.js" --port 0 --dir "$recv_busboy"
busboy_port=$started_port

start_listening "$work/discard.log" "$discard_bin" --port 0
discard_pid=$started_pid
discard_port=$started_port

# nginx: downloads with sendfile, and WebDAV PUT into $work/put (its temp files on the same disk).
nginx_port=$(free_port)
user_line=""
[[ $(id -u) -eq 0 ]] && user_line="user $(id -un) $(id -gn);"
sed -e "s|@USER_LINE@|$user_line|" -e "s|@WORK@|$work|g" -e "s|@PORT@|$nginx_port|" \
    -e "s|@ROOT@|$work|" "$bench/nginx.conf.in" >"$work/nginx.conf"
"$nginx_bin" -c "$work/nginx.conf" -p "$work" -e "$work/nginx-error.log" &
pids+=("$!")
for ((i = 0; i < 100; i++)); do
  curl -s -o /dev/null "http://127.0.0.1:$nginx_port/" && break
  sleep 0.05
done

# CPU seconds (user + system, every thread, ended ones included) that PID has used so far.
cpu_secs() {
  awk -v hz="$clk_tck" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"
}

# put URL FILE: prints "seconds http_code" of a PUT of FILE.
put() {
  curl -sS -o /dev/null --max-time 300 -w '%{time_total} %{http_code}\n' -T "$2" "$1" || true
}

# ---- 1 GiB upload: the limits and the four upload servers taking turns ------------------------
# This machine hands memory back slowly after a few idle seconds, so every server takes one
# untimed upload first (and the disk one dd), then the rounds alternate the order of the servers.
note "bench: warming up the servers and the disk"
dd_once 1M 1024
read -r _ code < <(upload "http://127.0.0.1:$tolvane_port/upload" "$big" big.bin)
[[ "$code" == 200 ]] && cmp -s "$big" "$recv/big.bin" || die "tolvane warm-up upload failed ($code)"
empty "$recv"
read -r _ code < <(upload "http://127.0.0.1:$discard_port/upload" "$big" big.bin)
[[ "$code" == 200 ]] || die "discard server upload failed ($code)"
read -r _ code < <(put "http://127.0.0.1:$nginx_port/put/big.bin" "$big")
[[ "$code" == 201 || "$code" == 204 ]] && cmp -s "$big" "$work/put/big.bin" ||
  die "nginx PUT failed ($code)"
rm -f "$work/put/big.bin"
read -r _ code < <(upload "http://127.0.0.1:$busboy_port/upload" "$big" big.bin)
[[ "$code" == 200 ]] && cmp -s "$big" "$recv_busboy/big.bin" || die "busboy upload failed ($code)"
empty "$recv_busboy"

# client_upload URL: uploads big.bin, sets secs, code and client_busy: curl's own CPU seconds
# (bash's times in a subshell: its children's user and system time) over the upload's seconds.
# Near 1, the client is the ceiling, and a ratio to another server says no more than how near
# both come to it.
client_upload() {
  local cpu
  { read -r secs code; read -r _; read -r cpu; } < <(upload "$1" "$big" big.bin; times)
  client_busy=$(awk -v t="$cpu" -v secs="$secs" '
    function s(x, p) { split(x, p, "m"); return p[1] * 60 + p[2] }
    BEGIN { split(t, f, " "); printf "%.2f", (secs > 0 ? (s(f[1]) + s(f[2])) / secs : 0) }')
}

run_tolvane() {
  local c0 c1 secs code client_busy
  c0=$(cpu_secs "$tolvane_pid")
  watch_begin "$tolvane_pid"
  client_upload "http://127.0.0.1:$tolvane_port/upload"
  t_client_busy+=("$client_busy")
  watch_end
  c1=$(cpu_secs "$tolvane_pid")
  up_growth=$(max_of "$up_growth" "$watch_growth")
  up_codes+="$code "
  if [[ "$code" == 200 ]] && cmp -s "$big" "$recv/big.bin"; then
    t_all+=("$(mbps "$big_bytes" "$secs")")
    t_cpu+=("$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.2f", b - a }')")
  else
    intact=0
  fi
  empty "$recv"
}
run_discard() {
  local c0 c1 secs code client_busy
  c0=$(cpu_secs "$discard_pid")
  client_upload "http://127.0.0.1:$discard_port/upload"
  c1=$(cpu_secs "$discard_pid")
  [[ "$code" == 200 ]] || die "discard server upload failed ($code)"
  d_all+=("$(mbps "$big_bytes" "$secs")")
  d_cpu+=("$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.2f", b - a }')")
  d_client_busy+=("$client_busy")
}
run_nginx_put() {
  local secs code t0 t1
  read -r secs code < <(put "http://127.0.0.1:$nginx_port/put/big.bin" "$big")
  [[ "$code" == 201 || "$code" == 204 ]] && [[ $(stat -c %s "$work/put/big.bin") == "$big_bytes" ]] ||
    die "nginx PUT failed ($code)"
  p_all+=("$(mbps "$big_bytes" "$secs")")
  # nginx answers before its file is on disk, where Tolvane answers after its fsync; the same
  # PUT with the file then flushed (sync FILE is an fsync) is the comparison at equal durability.
  t0=$(date +%s.%N)
  sync "$work/put/big.bin"
  t1=$(date +%s.%N)
  p_disk_all+=("$(mbps "$big_bytes" "$(awk -v s="$secs" -v a="$t0" -v b="$t1" 'BEGIN { print s + b - a }')")")
  rm -f "$work/put/big.bin"
}
run_busboy() {
  local secs code
  read -r secs code < <(upload "http://127.0.0.1:$busboy_port/upload" "$big" big.bin)
  [[ "$code" == 200 ]] && [[ $(stat -c %s "$recv_busboy/big.bin") == "$big_bytes" ]] ||
    die "busboy upload failed ($code)"
  b_all+=("$(mbps "$big_bytes" "$secs")")
  empty "$recv_busboy"
}

note "bench: iperf3, dd 1 GiB + fsync and 1 GiB uploads, $runs interleaved rounds"
iperf_all=() dd4_all=() dd1_all=() t_all=() t_cpu=() d_all=() d_cpu=() d_client_busy=()
t_client_busy=() p_all=() p_disk_all=() b_all=()
up_growth=0 up_codes="" intact=1
for ((r = 1; r <= runs; r++)); do
  iperf_once
  iperf_all+=("$measured")
  # bs=4M writes measured slower here than 1 MiB writes of the same data; the faster one
  # is the disk's limit.
  dd_once 4M 256
  dd4_all+=("$measured")
  dd_once 1M 1024
  dd1_all+=("$measured")
  if ((r % 2)); then
    run_tolvane; run_discard; run_nginx_put; run_busboy
  else
    run_busboy; run_nginx_put; run_discard; run_tolvane
  fi
done
# ---- the same 1 GiB from a client that is not the ceiling ------------------------------------
# sendfile_client sends the file with sendfile(2) and costs little CPU, so these rounds show
# each server's own limit rather than curl's. Tolvane answers only once the file is on disk, so
# its yardsticks here are nginx's PUT with its file then flushed and dd writing the same size
# with O_DIRECT and a final fsync, each round beside the uploads.
note "bench: 1 GiB uploads from the sendfile client, $fast_runs interleaved rounds"
fast_t=() fast_d=() fast_p=() fast_p_disk=() fast_dd=()
fast_upload() {  # fast_upload PORT TARGET post|put: sets measured to the MB/s
  local secs code
  read -r secs code < <("$fast_client" "$1" "$2" "$big" "$3" || true)
  [[ "$code" == 200 || "$code" == 201 || "$code" == 204 ]] || die "sendfile_client to $2 got $code"
  measured=$(mbps "$big_bytes" "$secs")
  measured_secs=$secs
}
fast_tolvane() {
  fast_upload "$tolvane_port" /upload post
  fast_t+=("$measured")
  cmp -s "$big" "$recv/big.bin" || die "the sendfile client's upload to tolvane is not intact"
  empty "$recv"
}
fast_discard() { fast_upload "$discard_port" /upload post; fast_d+=("$measured"); }
fast_nginx() {
  local t0 t1
  fast_upload "$nginx_port" /put/big.bin put
  fast_p+=("$measured")
  t0=$(date +%s.%N)
  sync "$work/put/big.bin"
  t1=$(date +%s.%N)
  fast_p_disk+=("$(mbps "$big_bytes" "$(awk -v s="$measured_secs" -v a="$t0" -v b="$t1" \
                                          'BEGIN { print s + b - a }')")")
  rm -f "$work/put/big.bin"
}
fast_dd() {
  local out secs
  out=$(dd if=/dev/zero of="$recv/dd.bin" bs=1M count=1024 oflag=direct conv=fsync 2>&1) ||
    { note "$out"; die "dd oflag=direct failed"; }
  rm -f "$recv/dd.bin"
  secs=$(awk '/copied/ { for (i = 1; i <= NF; i++) if ($i ~ /^s,?$/) print $(i - 1) }' <<<"$out")
  fast_dd+=("$(mbps "$big_bytes" "$secs")")
}
for ((r = 1; r <= fast_runs; r++)); do
  if ((r % 2)); then fast_tolvane; fast_nginx; fast_dd; fast_discard
  else fast_discard; fast_dd; fast_nginx; fast_tolvane; fi
done
fast_t_med=$(median "${fast_t[@]}")
fast_d_med=$(median "${fast_d[@]}")
fast_p_med=$(median "${fast_p[@]}")
fast_p_disk_med=$(median "${fast_p_disk[@]}")
fast_dd_med=$(median "${fast_dd[@]}")

iperf_mbps=$(median "${iperf_all[@]}")
dd4_mbps=$(median "${dd4_all[@]}")
dd1_mbps=$(median "${dd1_all[@]}")
dd_mbps=$(max_of "$dd4_mbps" "$dd1_mbps")
limit_mbps=$(min_of "$iperf_mbps" "$dd_mbps")
t_med=$(median "${t_all[@]:-0}")
t_top=$(max_list "${t_all[@]:-0}")
d_med=$(median "${d_all[@]}")
p_med=$(median "${p_all[@]}")
p_disk_med=$(median "${p_disk_all[@]}")
d_client_busy_med=$(median "${d_client_busy[@]}")
t_client_busy_med=$(median "${t_client_busy[@]}")
b_med=$(median "${b_all[@]}")
t_cpu_med=$(median "${t_cpu[@]:-0}")
d_cpu_med=$(median "${d_cpu[@]}")

# ---- malformed 300 MiB bodies -----------------------------------------------------------------
# One body, two claims: with boundary=AAA its "file" part opens and never closes; with
# boundary=BBB the boundary never occurs at all. Both must give 400, bounded memory, no file.
note "bench: malformed 300 MiB bodies"
bad=$work/bad.body
{ printf -- '--AAA\r\nContent-Disposition: form-data; name="file"; filename="x.bin"\r\n'
  printf 'Content-Type: application/octet-stream\r\n\r\n'
  head -c $((300 * 1024 * 1024)) /dev/urandom; } >"$bad"
bad_report=""
bad_ok=1
for b in AAA BBB; do
  watch_begin "$tolvane_pid"
  code=$(curl -sS -o /dev/null --max-time 300 -w '%{http_code}' -X POST -T "$bad" \
              -H "Content-Type: multipart/form-data; boundary=$b" \
              "http://127.0.0.1:$tolvane_port/upload" || true)
  watch_end
  left=$(find "$recv" -mindepth 1 | wc -l)
  what="never closed"; [[ $b == BBB ]] && what="no boundary"
  bad_report+="$what: $code, RSS growth $(mib "$watch_growth") MiB, $left file(s) left;  "
  [[ "$code" == 400 && "$watch_growth" -lt $((16 * 1024)) && "$left" == 0 ]] || bad_ok=0
  empty "$recv"
done
rm -f "$bad"

# ---- 1 GiB download, tolvane and nginx taking turns -------------------------------------------
note "bench: 1 GiB downloads, $dl_runs interleaved rounds"
download() {  # download URL: prints "seconds http_code bytes"
  curl -sS -o /dev/null --max-time 300 -w '%{time_total} %{http_code} %{size_download}\n' "$1" ||
    true
}
td_all=() n_all=() dl_growth=0 dl_ok=1
download "http://127.0.0.1:$tolvane_port/download/$token" >/dev/null  # warm-up
download "http://127.0.0.1:$nginx_port/big.bin" >/dev/null
run_tolvane_download() {
  watch_begin "$tolvane_pid"
  read -r secs code bytes < <(download "http://127.0.0.1:$tolvane_port/download/$token")
  watch_end
  dl_growth=$(max_of "$dl_growth" "$watch_growth")
  if [[ "$code" == 200 && "$bytes" == "$big_bytes" ]]; then
    td_all+=("$(mbps "$bytes" "$secs")")
  else
    dl_ok=0
  fi
}
run_nginx_download() {
  read -r secs code bytes < <(download "http://127.0.0.1:$nginx_port/big.bin")
  [[ "$code" == 200 && "$bytes" == "$big_bytes" ]] || die "nginx download failed ($code)"
  n_all+=("$(mbps "$bytes" "$secs")")
}
for ((r = 1; r <= dl_runs; r++)); do
  if ((r % 2)); then run_tolvane_download; run_nginx_download
  else run_nginx_download; run_tolvane_download; fi
done
td_med=$(median "${td_all[@]:-0}")
n_med=$(median "${n_all[@]}")

# ---- Save all: the same 1 GiB as eight files in one streamed ZIP ------------------------------
# A second server shares the 1 GiB file cut into eight; /download-all of them takes turns with
# the plain download of the whole file, and its CPU per GiB is the server's own over the round.
note "bench: /download-all of 1 GiB in 8 files, $dl_runs rounds beside the plain download"
mkdir -p "$work/parts"
split -n 8 -d "$big" "$work/parts/part"
part_args=()
for f in "$work"/parts/part*; do part_args+=(--share "$f"); done
start_listening "$work/tolvane-all.log" "$server_bin" --port 0 --dir "$recv" "${part_args[@]}"
all_pid=$started_pid
all_port=$started_port
all_bytes=$(curl -sSI "http://127.0.0.1:$all_port/download-all" |
            awk 'tolower($1) == "content-length:" { print $2 + 0 }')
za_all=() zd_all=() za_cpu=() za_ok=1
download "http://127.0.0.1:$all_port/download-all" >/dev/null  # warm-up
run_archive_download() {
  local before after
  before=$(cpu_secs "$all_pid")
  read -r secs code bytes < <(download "http://127.0.0.1:$all_port/download-all")
  after=$(cpu_secs "$all_pid")
  if [[ "$code" == 200 && "$bytes" == "$all_bytes" ]]; then
    za_all+=("$(mbps "$bytes" "$secs")")
    za_cpu+=("$(awk -v a="$after" -v b="$before" -v n="$bytes" 'BEGIN { printf "%.2f", (a - b) / (n / 1073741824) }')")
  else
    za_ok=0
  fi
}
run_plain_download() {
  read -r secs code bytes < <(download "http://127.0.0.1:$tolvane_port/download/$token")
  [[ "$code" == 200 && "$bytes" == "$big_bytes" ]] && zd_all+=("$(mbps "$bytes" "$secs")")
}
for ((r = 1; r <= dl_runs; r++)); do
  if ((r % 2)); then run_archive_download; run_plain_download
  else run_plain_download; run_archive_download; fi
done
# The archive read back by unzip: every member's CRC-32 and size as the server sent them.
curl -sS -o "$work/all.zip" "http://127.0.0.1:$all_port/download-all"
za_intact=0
unzip -tqq "$work/all.zip" >/dev/null 2>&1 && za_intact=1
rm -f "$work/all.zip"
za_med=$(median "${za_all[@]:-0}")
zd_med=$(median "${zd_all[@]:-0}")
za_cpu_med=$(median "${za_cpu[@]:-0}")
za_ratio=$(ratio "$za_med" "$zd_med")
kill "$all_pid" 2>/dev/null || true
rm -rf "$work/parts"
rm -f "$big"

# ---- 200 concurrent 10 MiB uploads of "same.bin" ----------------------------------------------
note "bench: 200 concurrent 10 MiB uploads"
n=200
for ((i = 0; i < n; i++)); do head -c $((10 * 1024 * 1024)) /dev/urandom >"$work/src/$i.bin"; done
start=$(date +%s.%N)
curls=()
for ((i = 0; i < n; i++)); do
  # Each from its own loopback address, as 50 phones would be: one address may hold only 16.
  upload "http://127.0.0.1:$tolvane_port/upload" "$work/src/$i.bin" same.bin \
         --interface "127.0.2.$((i + 1))" >"$work/src/$i.out" &
  curls+=("$!")
  pids+=("$!")
done
for p in "${curls[@]}"; do wait "$p" || true; done
elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
ok=$(cat "$work"/src/*.out | awk '$2 == 200' | wc -l)
names=$(find "$recv" -mindepth 1 -printf '%f\n' | grep -cE '^same(_[1-9][0-9]*)?\.bin$' || true)
files=$(find "$recv" -mindepth 1 | wc -l)
(cd "$work/src" && sha256sum ./*.bin | awk '{ print $1 }' | sort) >"$work/src.sums"
(cd "$recv" && find . -type f -exec sha256sum {} + | awk '{ print $1 }' | sort) >"$work/recv.sums"
distinct_src=$(sort -u "$work/src.sums" | wc -l)
if cmp -s "$work/src.sums" "$work/recv.sums" && [[ "$distinct_src" == "$n" ]]; then
  integrity="all intact"
else
  integrity="NOT intact ($(comm -12 "$work/src.sums" "$work/recv.sums" | wc -l)/$n sources found)"
fi
conc_mbps=$(mbps $((n * 10 * 1024 * 1024)) "$elapsed")

# ---- 50 concurrent uploads from 50 addresses, tolvane and nginx taking turns ----------------
# Fifty phones at once, each sending a 20 MiB file from its own loopback address with the
# sendfile client; nginx's PUTs are timed up to the fsync of every file, the durability Tolvane
# gives. The server's CPU seconds per GiB count every thread over the round.
note "bench: 50 concurrent uploads from 50 addresses, $conc_runs interleaved rounds"
conc_n=50
conc_bytes=$((conc_n * 20 * 1024 * 1024))
mkdir -p "$work/c50" "$work/put/c50"
for ((i = 0; i < conc_n; i++)); do head -c $((20 * 1024 * 1024)) /dev/urandom >"$work/c50/f$i.bin"; done
# conc_clients PORT TARGET_PREFIX post|put: starts the 50 clients and waits for them; sets
# conc_ok to the number that got 200/201/204.
conc_clients() {
  local i p clients=()
  for ((i = 0; i < conc_n; i++)); do
    local target=$2
    [[ $3 == put ]] && target+="f$i.bin"
    "$fast_client" "$1" "$target" "$work/c50/f$i.bin" "$3" "127.0.3.$((i + 1))" \
      >"$work/c50/f$i.out" 2>&1 &
    clients+=("$!")
    pids+=("$!")
  done
  for p in "${clients[@]}"; do wait "$p" || true; done
  conc_ok=$(cat "$work"/c50/*.out | awk '$2 == 200 || $2 == 201 || $2 == 204' | wc -l)
}
conc_t=() conc_p=() conc_cpu=() conc_intact=1
conc_tolvane() {
  local start c0 c1 i
  empty "$recv"
  c0=$(cpu_secs "$tolvane_pid")
  start=$(date +%s.%N)
  conc_clients "$tolvane_port" /upload post
  conc_t+=("$(mbps "$conc_bytes" "$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')")")
  c1=$(cpu_secs "$tolvane_pid")
  conc_cpu+=("$(awk -v a="$c0" -v b="$c1" -v g="$conc_bytes" 'BEGIN { printf "%.2f", (b - a) / (g / 1073741824) }')")
  for ((i = 0; i < conc_n; i++)); do cmp -s "$work/c50/f$i.bin" "$recv/f$i.bin" || conc_intact=0; done
  ((conc_ok == conc_n)) || conc_intact=0
  empty "$recv"
}
conc_nginx() {
  local start
  start=$(date +%s.%N)
  conc_clients "$nginx_port" /put/c50/ put
  ((conc_ok == conc_n)) || die "nginx took $conc_ok of $conc_n concurrent PUTs"
  sync "$work"/put/c50/*.bin
  conc_p+=("$(mbps "$conc_bytes" "$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')")")
  rm -f "$work"/put/c50/*.bin
}
for ((r = 1; r <= conc_runs; r++)); do
  if ((r % 2)); then conc_tolvane; conc_nginx; else conc_nginx; conc_tolvane; fi
done
rm -rf "$work/c50"
conc_t_med=$(median "${conc_t[@]}")
conc_p_med=$(median "${conc_p[@]}")
conc_cpu_med=$(median "${conc_cpu[@]}")
conc_ratio=$(ratio "$conc_t_med" "$conc_p_med")

# ---- free-name search: a received folder that fills over the years ---------------------------
# 1,000 uploads of a 1000-byte file over one connection per round (one curl, --next): into an
# empty folder, into one holding 10,000 and 50,000 unrelated files (each upload's name free: the
# folder should never be read), and of a name already taken 10,000 times (each upload takes the
# next free name; trying each taken candidate in turn cost about 57 ms per upload there on the
# development machine, one read about 6 ms). The targets are on the server's CPU time per
# upload, its cost; the time per upload is mostly the two fsyncs' wait for the disk, which
# swings with whatever else writes to it, and is shown beside. The four kinds take turns over
# the rounds, and the median of each counts.
note "bench: free-name search, folders of 0, 10,000 and 50,000 files and a name taken 10,000 times"
empty "$recv"
head -c 1000 /dev/urandom >"$work/small.txt"
name_uploads=1000
name_kinds=(empty unrelated10k unrelated50k copies10k)
declare -A name_all name_cpu_all
names_ok=1
# name_round KIND: fills the folder for KIND, times the 100 uploads, checks the names they got.
name_round() {
  local kind=$1 args=() i codes start elapsed
  empty "$recv"
  case $kind in
    unrelated10k) (cd "$recv" && seq -f 'IMG_%.0f.jpg' 1 10000 | xargs touch) ;;
    unrelated50k) (cd "$recv" && seq -f 'IMG_%.0f.jpg' 1 50000 | xargs touch) ;;
    copies10k) (cd "$recv" && { echo same.txt; seq -f 'same_%.0f.txt' 1 9999; } | xargs touch) ;;
  esac
  sync  # the folder's own writeback is not the uploads' to pay
  for ((i = 0; i < name_uploads; i++)); do
    local name="note_$i.txt"
    [[ $kind == copies10k ]] && name=same.txt
    ((i > 0)) && args+=(--next)
    args+=(-sS -o /dev/null -w '%{http_code}\n' -F "file=@$work/small.txt;filename=$name"
           "http://127.0.0.1:$tolvane_port/upload")
  done
  local c0 c1
  c0=$(cpu_secs "$tolvane_pid")
  start=$(date +%s.%N)
  codes=$(curl --max-time 300 "${args[@]}" || true)
  elapsed=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
  c1=$(cpu_secs "$tolvane_pid")
  name_all[$kind]+="$(awk -v s="$elapsed" -v k="$name_uploads" 'BEGIN { printf "%.3f", s / k * 1000 }') "
  name_cpu_all[$kind]+="$(awk -v a="$c0" -v b="$c1" -v k="$name_uploads" 'BEGIN { printf "%.4f", (b - a) / k * 1000 }') "
  [[ $(grep -c '^200$' <<<"$codes") == "$name_uploads" ]] || names_ok=0
  if [[ $kind == copies10k ]]; then  # every upload took the first free name
    [[ -e "$recv/same_$((10000 + name_uploads - 1)).txt" &&
       ! -e "$recv/same_$((10000 + name_uploads)).txt" ]] || names_ok=0
  else
    [[ -e "$recv/note_0.txt" && -e "$recv/note_$((name_uploads - 1)).txt" &&
       ! -e "$recv/note_0_1.txt" ]] || names_ok=0
  fi
}
for ((r = 1; r <= name_runs; r++)); do
  if ((r % 2)); then order=("${name_kinds[@]}"); else order=(copies10k unrelated50k unrelated10k empty); fi
  for kind in "${order[@]}"; do name_round "$kind"; done
done
empty "$recv"
declare -A name_ms name_cpu
for kind in "${name_kinds[@]}"; do
  # shellcheck disable=SC2086  # the rounds' figures, one word each
  name_ms[$kind]=$(median ${name_all[$kind]})
  # shellcheck disable=SC2086
  name_cpu[$kind]=$(awk -v v="$(median ${name_cpu_all[$kind]})" 'BEGIN { printf "%.3f", v }')
done
names_ratio_10k=$(ratio "${name_cpu[unrelated10k]}" "${name_cpu[empty]}")
names_ratio_50k=$(ratio "${name_cpu[unrelated50k]}" "${name_cpu[empty]}")
names_ratio=$(ratio "${name_cpu[copies10k]}" "${name_cpu[empty]}")

# ---- gzip of the page and of a list of 10,000 shares --------------------------------------------
# A second server shares 10,000 small files with names as a camera gives them. Each answer is
# asked with and without Accept-Encoding: gzip; the compressed one must inflate (curl
# --compressed) to the plain one byte for byte. The list's time per request is over 20 requests
# on one connection, so it includes compressing it each time.
note "bench: gzip of the page and of a list of 10,000 shares"
mkdir -p "$work/shares"
(cd "$work/shares" && seq -f 'IMG_20261221_%05.0f.jpg' 1 10000 | xargs touch)
share_args=()
for f in "$work"/shares/*.jpg; do share_args+=(--share "$f"); done
start_listening "$work/tolvane-shares.log" "$server_bin" --port 0 --dir "$work/recv-shares" \
  "${share_args[@]}"
shares_pid=$started_pid
shares_port=$started_port
gzip_ok=1
declare -A gz_plain gz_zipped gz_ms
for what in page list; do
  url="http://127.0.0.1:$shares_port/"
  [[ $what == list ]] && url+="desktop-files"
  gz_plain[$what]=$(curl -sS -o "$work/$what.plain" -w '%{size_download}' "$url")
  gz_zipped[$what]=$(curl -sS -o /dev/null -H 'Accept-Encoding: gzip' -w '%{size_download}' "$url")
  curl -sS --compressed -o "$work/$what.inflated" "$url"
  cmp -s "$work/$what.plain" "$work/$what.inflated" || gzip_ok=0
  for enc in identity gzip; do
    args=()
    for ((i = 0; i < 20; i++)); do
      ((i > 0)) && args+=(--next)
      args+=(-sS -o /dev/null -H "Accept-Encoding: $enc" "$url")
    done
    start=$(date +%s.%N)
    curl "${args[@]}"
    gz_ms[$what-$enc]=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", (b - a) / 20 * 1000 }')
  done
done
[[ $(grep -o '"token"' "$work/list.plain" | wc -l) == 10000 ]] || gzip_ok=0
kill "$shares_pid" 2>/dev/null || true
wait "$shares_pid" 2>/dev/null || true
gz_page_ratio=$(ratio "${gz_zipped[page]}" "${gz_plain[page]}")
gz_list_ratio=$(ratio "${gz_zipped[list]}" "${gz_plain[list]}")

# ---- the multipart boundary search ---------------------------------------------------------------
note "bench: the boundary search on four kinds of body"
search_report=$("$build/delimiter_search_bench") || die "delimiter_search_bench failed"
# The way in use (avx2 here, sse2 without it) against memmem on each kind of body.
search_ok=1
while read -r body rest; do
  in_use=$(grep -o 'avx2=[0-9.]*' <<<"$rest" | cut -d= -f2)
  libc=$(grep -o 'memmem=[0-9.]*' <<<"$rest" | cut -d= -f2)
  at_least "$in_use" "$(awk -v m="$libc" 'BEGIN { print m * 0.9 }')" || search_ok=0
done <<<"$search_report"

# ---- held uploads at the caps -----------------------------------------------------------------
# Uploads stalled after their file part began hold a thread, a socket and the received file's
# two descriptors each. First one address asks for more than its share, then many addresses for
# more than the whole cap; the server's RSS, descriptors and threads are read while they hold.
note "bench: held uploads at the caps"
empty "$recv"
cap=$(awk '$1 == "cap" { print $2; exit }' "$work/tolvane.log")
[[ -n "$cap" ]] || die "the test server did not report its connection cap"
base_rss=$(status_kib "$tolvane_pid" VmRSS)
hold_at() {  # hold_at COUNT PER_ADDRESS FIRST_NET: sets hold_line, hold_rss, hold_fds, hold_threads
  local out=$work/hold.out i
  : >"$out"
  node "$bench/hold.mjs" "$tolvane_port" "$1" "$2" "$3" >"$out" 2>&1 &
  local hold_pid=$!
  pids+=("$hold_pid")
  for ((i = 0; i < 600; i++)); do
    grep -q '^held' "$out" && break
    sleep 0.05
  done
  hold_line=$(grep '^held' "$out" || echo "no report: $(head -c 200 "$out")")
  hold_rss=$(status_kib "$tolvane_pid" VmRSS)
  hold_fds=$(find "/proc/$tolvane_pid/fd" -mindepth 1 | wc -l)
  hold_threads=$(status_kib "$tolvane_pid" Threads)
  kill "$hold_pid" 2>/dev/null || true
  wait "$hold_pid" 2>/dev/null || true
  for ((i = 0; i < 200; i++)); do
    (($(find "/proc/$tolvane_pid/fd" -mindepth 1 | wc -l) < 16)) && break
    sleep 0.05
  done
}
fd_limit=$(awk '$1 == "Max" && $2 == "open" { print $4 }' "/proc/$tolvane_pid/limits")
hold_at 24 24 3
one_line=$hold_line one_rss=$hold_rss one_fds=$hold_fds
hold_at $((cap + 64)) 16 4
all_line=$hold_line all_rss=$hold_rss all_fds=$hold_fds all_threads=$hold_threads
left_after=$(find "$recv" -mindepth 1 | wc -l)
all_growth=$((all_rss - base_rss))
per_conn_kib=$((all_growth / cap))

# ---- the share queue -------------------------------------------------------------------------
# queue_case: the window's share queue with 10,000 files (bench/queue_bench.cpp), built in
# Release with the desktop in build-bench-desktop/ and run offscreen; sets queue_line, queue_ok.
queue_case() {
  local dir=$root/build-bench-desktop rc=0
  note "bench: the share queue of 10,000 (tolvane_queue_bench, Release, in $dir)"
  cmake -S "$root" -B "$dir" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
  cmake --build "$dir" -j "$(nproc)" --target tolvane_queue_bench >/dev/null ||
    die "tolvane_queue_bench did not build"
  queue_line=$(cd "$work" && QT_QPA_PLATFORM=offscreen "$dir/bench/tolvane_queue_bench" 10000 \
               2>"$work/queue.log") || rc=$?
  ((rc < 2)) && [[ -n "$queue_line" ]] || die "the queue benchmark broke: $(tail -n 3 "$work/queue.log")"
  queue_ok=$((rc == 0))
}
queue_case

# ---- thumbnails of 500 photos -----------------------------------------------------------------
# thumbnail_case: 500 camera-sized JPEGs shared at once in the real window
# (bench/thumbnail_bench.cpp, Release, the desktop build of the queue case); sets thumb_line,
# thumb_ok.
thumbnail_case() {
  local dir=$root/build-bench-desktop rc=0
  note "bench: thumbnails of 500 photos (tolvane_thumbnail_bench, Release, in $dir)"
  cmake --build "$dir" -j "$(nproc)" --target tolvane_thumbnail_bench >/dev/null ||
    die "tolvane_thumbnail_bench did not build"
  thumb_line=$(cd "$work" && QT_QPA_PLATFORM=offscreen "$dir/bench/tolvane_thumbnail_bench" 500 \
               2>"$work/thumb.log") || rc=$?
  ((rc < 2)) && [[ -n "$thumb_line" ]] || die "the thumbnail benchmark broke: $(tail -n 3 "$work/thumb.log")"
  thumb_ok=$((rc == 0))
}
thumbnail_case

# ---- idle keep-alive connections and trickling uploads beside a fast one ----------------------
# Phones with the page open keep their connections between requests: each idle one waits in the
# listener's poll set without a thread, its buffers freed. Uploads that slowed to a trickle give
# their large-buffer grant back, so a fast upload beside them costs what it costs alone.
# node_client OUT WORD SCRIPT ARGS...: starts bench/SCRIPT, waits (up to 30 s) for its line
# beginning with WORD; sets client_pid and client_line.
node_client() {
  local out=$1 word=$2 script=$3 i
  shift 3
  node "$bench/$script" "$@" >"$out" 2>&1 &
  client_pid=$!
  pids+=("$client_pid")
  for ((i = 0; i < 600; i++)); do
    grep -q "^$word" "$out" && break
    sleep 0.05
  done
  client_line=$(grep "^$word" "$out" || echo "no report: $(head -c 200 "$out")")
}
# settled_rss: the server's RSS in KiB once it stopped falling (memory of ended threads goes
# back a moment after they end).
settled_rss() {
  local last now i
  last=$(status_kib "$tolvane_pid" VmRSS)
  for ((i = 0; i < 20; i++)); do
    sleep 0.5
    now=$(status_kib "$tolvane_pid" VmRSS)
    ((last - now < 1024)) && break
    last=$now
  done
  status_kib "$tolvane_pid" VmRSS
}
idle_connections_case() {  # sets idle_report and its verdict
  local base rss threads growth
  base=$(settled_rss)
  node_client "$work/idle.out" idle idle.mjs "$tolvane_port" 1000 10 5
  sleep 0.5  # the threads that answered end
  rss=$(status_kib "$tolvane_pid" VmRSS)
  threads=$(status_kib "$tolvane_pid" Threads)
  kill "$client_pid" 2>/dev/null || true
  wait "$client_pid" 2>/dev/null || true
  growth=$((rss - base))
  idle_report="1,000 idle connections from 100 addresses: $client_line; RSS growth $(mib "$growth")"
  idle_report+=" MiB [target <= 16 MiB], $threads threads"
  verdict "$( [[ $client_line == "idle 1000 failed 0" ]] && ((growth <= 16 * 1024)) && echo 1)" \
          "1,000 idle connections from 100 addresses add at most 16 MiB"
}
trickle_upload() {  # trickle_upload: one 1 GiB upload, appends its server CPU seconds to cpus
  local c0 c1 secs code
  c0=$(cpu_secs "$tolvane_pid")
  read -r secs code < <(upload "http://127.0.0.1:$tolvane_port/upload" "$big" big.bin)
  c1=$(cpu_secs "$tolvane_pid")
  [[ "$code" == 200 ]] && cmp -s "$big" "$recv/big.bin" || trickle_ok=0
  cpus+=("$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.2f", b - a }')")
  rm -f "$recv/big.bin"
}
trickle_beside_case() {  # sets trickle_report and its verdict
  local r quiet=() beside=() cpus
  trickle_ok=1
  [[ -e "$big" ]] || head -c "$big_bytes" /dev/urandom >"$big"
  for ((r = 1; r <= 3; r++)); do
    cpus=()
    ((r % 2)) && trickle_upload
    node_client "$work/trickle.out" trickling trickle.mjs "$tolvane_port" 16 6
    [[ $client_line == "trickling 16" ]] || trickle_ok=0
    trickle_upload
    kill "$client_pid" 2>/dev/null || true
    wait "$client_pid" 2>/dev/null || true
    ((r % 2)) || { sleep 0.5; trickle_upload; }
    if ((r % 2)); then quiet+=("${cpus[0]}"); beside+=("${cpus[1]}")
    else beside+=("${cpus[0]}"); quiet+=("${cpus[1]}"); fi
  done
  empty "$recv"
  rm -f "$big"
  local q b gib
  q=$(median "${quiet[@]}") b=$(median "${beside[@]}")
  gib=$(awk -v b="$big_bytes" 'BEGIN { print b / 1073741824 }')
  trickle_report="upload   1 GiB beside 16 trickling uploads: server CPU"
  trickle_report+=" $(awk -v c="$b" -v g="$gib" 'BEGIN { printf "%.2f", c / g }') s/GiB ="
  trickle_report+=" $(ratio "$b" "$q") x alone ($(awk -v c="$q" -v g="$gib" 'BEGIN { printf "%.2f", c / g }')"
  trickle_report+=" s/GiB) [target <= 1.10]"
  trickle_report+=" ($( ((trickle_ok)) && echo "saved files identical" || echo "NOT all saved or NOT all trickling"))"
  verdict "$( ((trickle_ok)) && at_least 1.10 "$(ratio "$b" "$q")" && echo 1)" \
          "upload beside 16 trickling uploads costs <= 1.10 x its CPU alone"
}
note "bench: 1,000 idle connections, and a 1 GiB upload beside 16 trickling ones"
empty "$recv"
idle_connections_case
trickle_beside_case

# ---- a shared folder of 100,000 files -------------------------------------------------------------
# folder_case: 100,000 empty files in 100 folders, shared as one folder: the list's first answer
# (the tree read) and a later one (counted a moment ago), and its archive's first byte and
# whole, with the server's RSS growth over each; sets folder_line, folder_ok.
folder_case() {
  local tree=$work/folder100k d list_cold list_warm dl_first dl_total dl_bytes list_growth
  note "bench: a shared folder of 100,000 files"
  mkdir -p "$tree"
  for ((d = 0; d < 100; d++)); do
    mkdir "$tree/d$d"
    (cd "$tree/d$d" && seq -w 0 999 | sed 's/^/IMG_/; s/$/.jpg/' | xargs touch)
  done
  start_listening "$work/tolvane-folder.log" "$server_bin" --port 0 --dir "$recv" --share "$tree"
  local pid=$started_pid port=$started_port
  local folder_token
  folder_token=$(awk '$1 == "share" { print $2; exit }' "$work/tolvane-folder.log")
  watch_begin "$pid"
  list_cold=$(curl -sS -o "$work/folder.json" -w '%{time_total}' "http://127.0.0.1:$port/desktop-files")
  list_warm=$(curl -sS -o /dev/null -w '%{time_total}' "http://127.0.0.1:$port/desktop-files")
  watch_end
  list_growth=$watch_growth
  watch_begin "$pid"
  read -r dl_first dl_total dl_bytes < <(curl -sS -o "$work/folder.zip" \
    -w '%{time_starttransfer} %{time_total} %{size_download}\n' \
    "http://127.0.0.1:$port/download/$folder_token")
  watch_end
  local listed=0 intact=0
  grep -q '"count":100000' "$work/folder.json" && listed=1
  [[ $(unzip -Z1 "$work/folder.zip" 2>/dev/null | grep -c '\.jpg$') == 100000 ]] &&
    unzip -tqq "$work/folder.zip" >/dev/null 2>&1 && intact=1
  kill "$pid" 2>/dev/null || true
  rm -rf "$tree" "$work/folder.zip" "$work/folder.json"
  local ms_cold ms_warm ms_first ms_total
  ms_cold=$(awk -v s="$list_cold" 'BEGIN { printf "%.0f", s * 1000 }')
  ms_warm=$(awk -v s="$list_warm" 'BEGIN { printf "%.1f", s * 1000 }')
  ms_first=$(awk -v s="$dl_first" 'BEGIN { printf "%.0f", s * 1000 }')
  ms_total=$(awk -v s="$dl_total" 'BEGIN { printf "%.0f", s * 1000 }')
  folder_line="shared folder of 100,000 files: list $ms_cold ms with the tree read, $ms_warm ms"
  folder_line+=" counted before [target < 1000 ms], RSS growth $(mib "$list_growth") MiB [target < 32 MiB];"
  folder_line+=" its archive's first byte $ms_first ms [target < 2000 ms], whole $ms_total ms"
  folder_line+=" ($dl_bytes bytes), RSS growth $(mib "$watch_growth") MiB [target < 64 MiB]"
  folder_line+=" ($( ((listed && intact)) && echo "count 100000, unzip -t passes" || echo "NOT listed or NOT intact"))"
  folder_ok=0
  ((listed && intact && ms_cold < 1000 && ms_first < 2000 && list_growth < 32 * 1024 &&
    watch_growth < 64 * 1024)) && folder_ok=1
  return 0
}
folder_case
# ---- a camera roll over a phone's Wi-Fi ------------------------------------------------------
# 300 photos of 4 MB through a relay paced to 25 MB/s each way with 3 ms and with 10 ms of delay
# each way (paced_relay.mjs), sent by the page itself in headless Chromium (page_roll.mjs),
# against the raw link: one 200 MB upload from the sendfile client to the discard server
# through the same relay, its time scaled to the same bytes. Beside it, once: the same request
# pattern from a Node client (camera_roll.mjs: the next request starts as the previous body
# has gone, at most two under way) and the page's old pattern (each answer awaited). The
# server's CPU per upload and per GiB are over the page's timed run.
relay_runs=${TOLVANE_BENCH_RELAY_RUNS:-3}
roll_count=300
roll_bytes=4000000
note "bench: a camera roll of $roll_count x 4 MB through a relay paced to 25 MB/s, 3 and 10 ms each way"
head -c "$roll_bytes" /dev/urandom >"$work/photo.jpg"
head -c 200000000 /dev/urandom >"$work/raw.bin"
declare -A roll_t roll_client roll_one roll_raw roll_cpu roll_one_cpu
roll_ok=1
roll_case() {  # roll_case DELAY_MS [old]: a round at this delay; "old": the client's patterns too
  local delay=$1 rt rd secs ok c0 c1 code
  start_listening "$work/relay-t.log" node "$bench/paced_relay.mjs" "$tolvane_port" 25000000 "$delay"
  local relay_t=$started_pid
  rt=$started_port
  start_listening "$work/relay-d.log" node "$bench/paced_relay.mjs" "$discard_port" 25000000 "$delay"
  local relay_d=$started_pid
  rd=$started_port
  read -r secs code < <("$fast_client" "$rd" /upload "$work/raw.bin" post)
  [[ "$code" == 200 ]] || die "raw link upload failed ($code)"
  roll_raw[$delay]+="$(awk -v s="$secs" -v b="$roll_bytes" -v n="$roll_count" 'BEGIN { printf "%.3f", s * b * n / 200000000 }') "
  empty "$recv"
  c0=$(cpu_secs "$tolvane_pid")
  # page_roll.mjs counts the files answered 200 and found whole (size and SHA-256) in $recv.
  read -r secs ok < <(node "$bench/page_roll.mjs" "$rt" "$work/photo.jpg" "$roll_count" "$recv")
  c1=$(cpu_secs "$tolvane_pid")
  [[ "$ok" == "$roll_count" ]] || roll_ok=0
  roll_t[$delay]+="$secs "
  roll_cpu[$delay]+="$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.3f", b - a }') "
  empty "$recv"
  if [[ ${2:-} == old ]]; then
    read -r secs ok < <(node "$bench/camera_roll.mjs" "$rt" "$work/photo.jpg" "$roll_count")
    [[ "$ok" == "$roll_count" && $(find "$recv" -name 'IMG_*.jpg' | wc -l) == "$roll_count" ]] &&
      cmp -s "$work/photo.jpg" "$recv/IMG_0000.jpg" || roll_ok=0
    roll_client[$delay]+="$secs "
    empty "$recv"
    c0=$(cpu_secs "$tolvane_pid")
    read -r secs ok < <(node "$bench/camera_roll.mjs" "$rt" "$work/photo.jpg" "$roll_count" --one-at-a-time)
    c1=$(cpu_secs "$tolvane_pid")
    [[ "$ok" == "$roll_count" ]] || roll_ok=0
    roll_one[$delay]+="$secs "
    roll_one_cpu[$delay]+="$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.3f", b - a }') "
    empty "$recv"
  fi
  kill "$relay_t" "$relay_d" 2>/dev/null || true
  wait "$relay_t" "$relay_d" 2>/dev/null || true
}
for ((r = 1; r <= relay_runs; r++)); do
  old=""
  ((r == 1)) && old=old  # the client's patterns, once, for comparison
  if ((r % 2)); then roll_case 3 $old; roll_case 10 $old; else roll_case 10; roll_case 3; fi
done
rm -f "$work/raw.bin"
roll_gib=$(awk -v b="$roll_bytes" -v n="$roll_count" 'BEGIN { print b * n / 1073741824 }')
declare -A roll_report roll_ratio
for delay in 3 10; do
  # shellcheck disable=SC2086  # the rounds' figures, one word each
  t=$(median ${roll_t[$delay]}) one=$(median ${roll_one[$delay]}) raw=$(median ${roll_raw[$delay]})
  # shellcheck disable=SC2086
  client=$(median ${roll_client[$delay]})
  # shellcheck disable=SC2086
  cpu=$(median ${roll_cpu[$delay]}) one_cpu=$(median ${roll_one_cpu[$delay]})
  roll_ratio[$delay]=$(ratio "$raw" "$t")
  roll_report[$delay]="camera roll $roll_count x 4 MB, 25 MB/s, $delay ms each way, sent by the page in"
  roll_report[$delay]+=" Chromium: ${t} s = ${roll_ratio[$delay]} x the raw link's ${raw} s [target >= 0.98],"
  roll_report[$delay]+=" server CPU $(awk -v c="$cpu" -v n="$roll_count" 'BEGIN { printf "%.2f", c / n * 1000 }') ms per upload,"
  roll_report[$delay]+=" $(awk -v c="$cpu" -v g="$roll_gib" 'BEGIN { printf "%.2f", c / g }') s/GiB; the same request"
  roll_report[$delay]+=" pattern from a client (one round): ${client} s = $(ratio "$raw" "$client") x; each answer awaited"
  roll_report[$delay]+=" first (the page before, one round): ${one} s = $(ratio "$raw" "$one") x, CPU"
  roll_report[$delay]+=" $(awk -v c="$one_cpu" -v n="$roll_count" 'BEGIN { printf "%.2f", c / n * 1000 }') ms per upload"
  roll_report[$delay]+=" ($( ((roll_ok)) && echo "all 200, all saved" || echo "NOT all 200 or NOT all saved"))"
done

# ---- small files -------------------------------------------------------------------------------
# 2,000 uploads of 16 KiB over two connections of 1,000 each (two under way, as from the page),
# against nginx's 2,000 PUTs of the same bytes. Tolvane answers each once its file and name are
# on disk; nginx answers before either is, so its time with every file then flushed (sync of
# the files and their folder) is shown beside. The targets are on the server's CPU per upload
# and the time per upload; rounds alternate the order.
small_runs=${TOLVANE_BENCH_SMALL_RUNS:-3}
small_n=2000
note "bench: $small_n uploads of 16 KiB, tolvane and nginx PUT taking turns"
head -c 16384 /dev/urandom >"$work/small16k.bin"
mkdir -p "$work/put/small"
small_clients() {  # small_clients tolvane|nginx: 2 curls of 1,000 each; sets small_codes
  local kind=$1 j i pids=()
  for j in 0 1; do
    local args=()
    for ((i = 0; i < small_n / 2; i++)); do
      ((i > 0)) && args+=(--next)
      if [[ $kind == tolvane ]]; then
        args+=(-sS -o /dev/null -w '%{http_code}\n' -F "file=@$work/small16k.bin;filename=s${j}_$i.bin"
               "http://127.0.0.1:$tolvane_port/upload")
      else
        args+=(-sS -o /dev/null -w '%{http_code}\n' -T "$work/small16k.bin"
               "http://127.0.0.1:$nginx_port/put/small/s${j}_$i.bin")
      fi
    done
    curl --max-time 300 "${args[@]}" >"$work/small-codes.$j" &
    pids+=("$!")
  done
  wait "${pids[@]}" || true
  small_codes=$(cat "$work/small-codes.0" "$work/small-codes.1" | grep -c '^20[014]$' || true)
}
nginx_pid=$(cat "$work/nginx.pid" 2>/dev/null || echo "")
# nginx's master forks the one worker that serves; its CPU is the worker's.
nginx_worker=$(pgrep -P "$nginx_pid" | head -n 1 || true)
[[ -n "$nginx_worker" ]] || die "no nginx worker found"
declare -a small_t small_t_cpu small_n_ms small_n_cpu small_n_sync_ms
small_ok=1
small_round() {  # small_round tolvane|nginx
  local c0 c1 s e
  if [[ $1 == tolvane ]]; then
    empty "$recv"; sync
    c0=$(cpu_secs "$tolvane_pid"); s=$(date +%s.%N)
    small_clients tolvane
    e=$(date +%s.%N); c1=$(cpu_secs "$tolvane_pid")
    [[ $small_codes == "$small_n" && $(find "$recv" -name 's*.bin' | wc -l) == "$small_n" ]] || small_ok=0
    small_t+=("$(awk -v a="$s" -v b="$e" -v n="$small_n" 'BEGIN { printf "%.4f", (b - a) / n * 1000 }')")
    small_t_cpu+=("$(awk -v a="$c0" -v b="$c1" -v n="$small_n" 'BEGIN { printf "%.4f", (b - a) / n * 1000 }')")
  else
    empty "$work/put/small"; sync
    c0=$(cpu_secs "$nginx_worker"); s=$(date +%s.%N)
    small_clients nginx
    e=$(date +%s.%N); c1=$(cpu_secs "$nginx_worker")
    sync "$work/put/small"/* "$work/put/small"
    local f=$(date +%s.%N)
    [[ $small_codes == "$small_n" ]] || die "nginx took $small_codes of $small_n small PUTs"
    small_n_ms+=("$(awk -v a="$s" -v b="$e" -v n="$small_n" 'BEGIN { printf "%.4f", (b - a) / n * 1000 }')")
    small_n_sync_ms+=("$(awk -v a="$s" -v b="$f" -v n="$small_n" 'BEGIN { printf "%.4f", (b - a) / n * 1000 }')")
    small_n_cpu+=("$(awk -v a="$c0" -v b="$c1" -v n="$small_n" 'BEGIN { printf "%.4f", (b - a) / n * 1000 }')")
  fi
}
for ((r = 1; r <= small_runs; r++)); do
  if ((r % 2)); then small_round tolvane; small_round nginx; else small_round nginx; small_round tolvane; fi
done
empty "$recv"
empty "$work/put/small"
small_gib=$(awk -v n="$small_n" 'BEGIN { print n * 16384 / 1073741824 }')
st_ms=$(median "${small_t[@]}") st_cpu=$(median "${small_t_cpu[@]}")
sn_ms=$(median "${small_n_ms[@]}") sn_cpu=$(median "${small_n_cpu[@]}") sn_sync=$(median "${small_n_sync_ms[@]}")
small_cpu_ratio=$(ratio "$st_cpu" "$sn_cpu")
small_ms_ratio=$(ratio "$st_ms" "$sn_ms")
per_gib() { awk -v ms="$1" -v n="$small_n" -v g="$small_gib" 'BEGIN { printf "%.1f", ms * n / 1000 / g }'; }
small_report="small files, $small_n x 16 KiB over two connections: server CPU $st_cpu ms per upload"
small_report+=" ($(per_gib "$st_cpu") s/GiB) = $small_cpu_ratio x nginx PUT's $sn_cpu ms ($(per_gib "$sn_cpu") s/GiB)"
small_report+=" [target <= 2.0]; time $st_ms ms per upload = $small_ms_ratio x nginx PUT's $sn_ms ms"
small_report+=" [target <= 3.0] ($(ratio "$st_ms" "$sn_sync") x nginx PUT with every file then flushed, $sn_sync ms)"
small_report+=" ($( ((small_ok)) && echo "all saved, each answered once durable" || echo "NOT all saved"))"

# ---- the list of 10,000 shares against nginx's listing ------------------------------------------
# The shares of the gzip case, listed by Tolvane and by nginx's JSON autoindex of their folder
# (gzip level 1, as Tolvane's), 20 requests on one connection each, plain and gzipped, taking
# turns over the rounds; the server's CPU per request beside.
list_runs=${TOLVANE_BENCH_LIST_RUNS:-5}
note "bench: the list of 10,000 shares against nginx's JSON listing of their folder"
start_listening "$work/tolvane-shares.log" "$server_bin" --port 0 --dir "$work/recv-shares" \
  "${share_args[@]}"
shares_pid=$started_pid
shares_port=$started_port
declare -A list_ms list_cpu
list_twenty() {  # list_twenty tolvane|nginx identity|gzip
  local url pid args=() i start c0 c1
  if [[ $1 == tolvane ]]; then url="http://127.0.0.1:$shares_port/desktop-files" pid=$shares_pid
  else url="http://127.0.0.1:$nginx_port/shares/" pid=$nginx_worker; fi
  for ((i = 0; i < 20; i++)); do
    ((i > 0)) && args+=(--next)
    args+=(-sS -o /dev/null -H "Accept-Encoding: $2" "$url")
  done
  c0=$(cpu_secs "$pid"); start=$(date +%s.%N)
  curl "${args[@]}"
  list_ms[$1-$2]+="$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", (b - a) / 20 * 1000 }') "
  c1=$(cpu_secs "$pid")
  list_cpu[$1-$2]+="$(awk -v a="$c0" -v b="$c1" 'BEGIN { printf "%.2f", (b - a) / 20 * 1000 }') "
}
[[ $(curl -sS "http://127.0.0.1:$nginx_port/shares/" | grep -o '"name"' | wc -l) == 10000 ]] ||
  die "nginx did not list the 10,000 shares"
for ((r = 1; r <= list_runs; r++)); do
  for enc in identity gzip; do
    if ((r % 2)); then list_twenty tolvane "$enc"; list_twenty nginx "$enc"
    else list_twenty nginx "$enc"; list_twenty tolvane "$enc"; fi
  done
done
kill "$shares_pid" 2>/dev/null || true
wait "$shares_pid" 2>/dev/null || true
declare -A list_med list_cpu_med
for k in tolvane-identity nginx-identity tolvane-gzip nginx-gzip; do
  # shellcheck disable=SC2086
  list_med[$k]=$(median ${list_ms[$k]})
  # shellcheck disable=SC2086
  list_cpu_med[$k]=$(median ${list_cpu[$k]})
done
list_plain_ratio=$(ratio "${list_med[tolvane-identity]}" "${list_med[nginx-identity]}")
list_gzip_ratio=$(ratio "${list_med[tolvane-gzip]}" "${list_med[nginx-gzip]}")
list_report="list of 10,000 shares: ${list_med[tolvane-identity]} ms plain = $list_plain_ratio x nginx's JSON"
list_report+=" listing ${list_med[nginx-identity]} ms [target <= 1.0], ${list_med[tolvane-gzip]} ms gzipped ="
list_report+=" $list_gzip_ratio x nginx's ${list_med[nginx-gzip]} ms [target <= 1.0]; server CPU per request"
list_report+=" ${list_cpu_med[tolvane-identity]} and ${list_cpu_med[tolvane-gzip]} ms, nginx's"
list_report+=" ${list_cpu_med[nginx-identity]} and ${list_cpu_med[nginx-gzip]} ms"

# ---- report ----------------------------------------------------------------------------------
gib=$(awk -v b="$big_bytes" 'BEGIN { print b / 1073741824 }')
cpu_per_gib=$(awk -v c="$t_cpu_med" -v g="$gib" 'BEGIN { printf "%.2f", c / g }')
d_cpu_per_gib=$(awk -v c="$d_cpu_med" -v g="$gib" 'BEGIN { printf "%.2f", c / g }')
up_ratio_discard=$(ratio "$t_med" "$d_med")
up_ratio_put=$(ratio "$t_med" "$p_med")
up_ratio_put_disk=$(ratio "$t_med" "$p_disk_med")
up_ratio_limit=$(ratio "$t_med" "$limit_mbps")
up_ratio_busboy=$(ratio "$t_med" "$b_med")
dl_ratio=$(ratio "$td_med" "$n_med")
fast_put_disk_ratio=$(ratio "$fast_t_med" "$fast_p_disk_med")
fast_dd_ratio=$(ratio "$fast_t_med" "$fast_dd_med")
echo
echo "Tolvane benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, loopback only;" \
     "medians of $runs interleaved upload rounds and $dl_runs download rounds"
echo "limits: iperf3 loopback $iperf_mbps MB/s, dd 1 GiB + fsync bs=4M $dd4_mbps MB/s," \
     "bs=1M $dd1_mbps MB/s; peers: discard server $d_med MB/s (CPU $d_cpu_per_gib s/GiB; the curl" \
     "client busy on a core $d_client_busy_med of the time), nginx WebDAV PUT $p_med MB/s (no fsync;" \
     "$p_disk_med MB/s with its file then flushed), busboy upload $b_med MB/s, nginx download $n_med MB/s"
echo "upload   1 GiB: $t_med MB/s (best $t_top) = $up_ratio_discard x discard server [target >= 0.95]," \
     "= $up_ratio_put x nginx PUT [target >= 1.2] ($up_ratio_put_disk x nginx PUT flushed)," \
     "server CPU $cpu_per_gib s/GiB [target <= 0.6], curl busy $t_client_busy_med of the time;" \
     "= $up_ratio_limit x min(iperf3, dd) [target >= 0.5], = $up_ratio_busboy x busboy [target >= 1.0]" \
     "(codes: ${up_codes% }; saved file $([[ $intact == 1 ]] && echo identical || echo DIFFERENT))"
echo "upload   1 GiB from the sendfile client: $fast_t_med MB/s = $fast_put_disk_ratio x nginx PUT" \
     "then fsync $fast_p_disk_med MB/s [target >= 1.0], = $fast_dd_ratio x dd oflag=direct" \
     "conv=fsync $fast_dd_med MB/s [target >= 0.9]; = $(ratio "$fast_t_med" "$fast_d_med") x discard" \
     "server $fast_d_med MB/s, = $(ratio "$fast_t_med" "$fast_p_med") x nginx PUT $fast_p_med MB/s" \
     "(no fsync) [informative]"
echo "upload   peak RSS growth: $(mib "$up_growth") MiB [target < 16 MiB];" \
     "malformed 300 MiB: ${bad_report%;  } [400, < 16 MiB, nothing saved]"
echo "download 1 GiB: $td_med MB/s = $dl_ratio x nginx $n_med MB/s [target >= 1.0]" \
     "(peak RSS growth $(mib "$dl_growth") MiB)"
echo "download-all 1 GiB in 8 files (one stored ZIP, CRC-32 while sending): $za_med MB/s =" \
     "$za_ratio x the plain download $zd_med MB/s [target >= 0.9], server CPU $za_cpu_med s/GiB" \
     "($( ((za_ok && za_intact)) && echo "every answer whole, unzip -t passes" || echo "NOT whole or NOT intact"))"
echo "$n x 10 MiB concurrent uploads: $ok/$n ok, $names distinct names ($files files), $integrity" \
     "($conc_mbps MB/s together)"
echo "50 x 20 MiB concurrent uploads from 50 addresses (sendfile client): $conc_t_med MB/s together" \
     "= $conc_ratio x nginx PUT then fsync $conc_p_med MB/s [target >= 1.0], server CPU" \
     "$conc_cpu_med s/GiB [target <= 1.0] ($( ((conc_intact)) && echo "all 200, all intact" ||
                                           echo "NOT all 200 or NOT intact"))"
echo "free-name search, server CPU per upload: ${name_cpu[empty]} ms into an empty folder; with" \
     "10,000 unrelated files ${name_cpu[unrelated10k]} ms = $names_ratio_10k x [target <= 1.10], with" \
     "50,000 ${name_cpu[unrelated50k]} ms = $names_ratio_50k x [target <= 1.10]; a name taken 10,000" \
     "times ${name_cpu[copies10k]} ms = $names_ratio x [target <= 10.0]; time per upload" \
     "${name_ms[empty]}, ${name_ms[unrelated10k]}, ${name_ms[unrelated50k]} and ${name_ms[copies10k]} ms" \
     "($( ((names_ok)) && echo "all 200, first free names" || echo "NOT all 200 or not the first free names"))"
echo "gzip: page ${gz_plain[page]} B plain, ${gz_zipped[page]} B gzipped = $gz_page_ratio x [target <= 0.5]" \
     "(${gz_ms[page-identity]} ms plain, ${gz_ms[page-gzip]} ms gzipped per request); list of 10,000" \
     "shares ${gz_plain[list]} B plain, ${gz_zipped[list]} B gzipped = $gz_list_ratio x [target <= 0.35]" \
     "(${gz_ms[list-identity]} ms plain, ${gz_ms[list-gzip]} ms gzipped per request);" \
     "$( ((gzip_ok)) && echo "both inflate to the plain bytes" || echo "NOT the plain bytes")"
while read -r body rest; do
  echo "boundary search, $body body, GB/s: $rest [target: avx2 >= 0.9 x memmem]"
done <<<"$search_report"
echo "$trickle_report"
echo "$idle_report"
echo "held uploads, 24 from one address: $one_line [held 16 refused 8]; RSS $(mib "$one_rss") MiB," \
     "$one_fds descriptors"
echo "held uploads, $((cap + 64)) from many addresses: $all_line [held $cap, refused + failed 64];" \
     "RSS $(mib "$all_rss") MiB (growth $(mib "$all_growth") MiB, $per_conn_kib KiB per connection)" \
     "[< 0.2 MiB per connection + 60 MiB]," \
     "$all_fds descriptors of $fd_limit, $all_threads threads; $left_after file(s) left after"
echo "$queue_line"
echo "$thumb_line"
echo "$folder_line"
echo "${roll_report[3]}"
echo "${roll_report[10]}"
echo "$small_report"
echo "$list_report"

up_ok() { [[ $intact == 1 ]] && at_least "$1" "$2" && echo 1; }
verdict "$(up_ok "$up_ratio_discard" 0.95)" "upload >= 0.95 x discard server"
verdict "$(up_ok "$up_ratio_put" 1.2)" "upload >= 1.2 x nginx WebDAV PUT"
verdict "$(at_least 0.6 "$cpu_per_gib" && echo 1)" "upload server CPU <= 0.6 s/GiB"
verdict "$(at_least "$fast_put_disk_ratio" 1.0 && echo 1)" \
        "sendfile client: upload >= 1.0 x nginx PUT then fsync"
verdict "$(at_least "$fast_dd_ratio" 0.9 && echo 1)" \
        "sendfile client: upload >= 0.9 x dd oflag=direct conv=fsync"
verdict "$(up_ok "$up_ratio_limit" 0.5)" "upload >= 0.5 x min(iperf3, dd)"
verdict "$(up_ok "$up_ratio_busboy" 1.0)" "upload >= 1.0 x busboy"
verdict "$( ((up_growth < 16 * 1024)) && echo 1)" "upload RSS growth < 16 MiB"
verdict "$bad_ok" "malformed bodies: 400, RSS growth < 16 MiB, nothing saved"
verdict "$( [[ $dl_ok == 1 ]] && at_least "$dl_ratio" 1.0 && echo 1)" "download >= 1.0 x nginx"
verdict "$( ((za_ok && za_intact)) && at_least "$za_ratio" 0.9 && echo 1)" \
        "download-all of 8 files >= 0.9 x the plain download, intact"
verdict "$( [[ $ok == "$n" && $names == "$n" && $files == "$n" && $integrity == "all intact" ]] &&
            echo 1)" "$n concurrent uploads all saved, distinct, intact"
verdict "$( ((conc_intact)) && at_least "$conc_ratio" 1.0 && echo 1)" \
        "50 concurrent uploads >= 1.0 x nginx PUT then fsync, all intact"
verdict "$(at_least 1.0 "$conc_cpu_med" && echo 1)" "50 concurrent uploads: server CPU <= 1.0 s/GiB"
verdict "$( ((names_ok)) && at_least 1.10 "$names_ratio_10k" && echo 1)" \
        "server CPU per upload into a folder of 10,000 unrelated files <= 1.10 x into an empty one"
verdict "$( ((names_ok)) && at_least 1.10 "$names_ratio_50k" && echo 1)" \
        "server CPU per upload into a folder of 50,000 unrelated files <= 1.10 x into an empty one"
verdict "$( ((names_ok)) && at_least 10.0 "$names_ratio" && echo 1)" \
        "server CPU per upload of a name taken 10,000 times <= 10 x into an empty folder"
verdict "$( ((gzip_ok)) && at_least 0.5 "$gz_page_ratio" && echo 1)" \
        "gzipped page <= 0.5 x plain, inflates to the plain bytes"
# Each share's token is a random UUID, 16 bytes no compression takes away: about 0.28 x is the
# floor of any level here, and the fastest level comes within a few per cent of it.
verdict "$( ((gzip_ok)) && at_least 0.35 "$gz_list_ratio" && echo 1)" \
        "gzipped list of 10,000 shares <= 0.35 x plain, inflates to the plain bytes"
verdict "$search_ok" "boundary search in use >= 0.9 x memmem on every kind of body"
verdict "$( [[ $one_line == "held 16 refused 8 failed 0" ]] && echo 1)" \
        "one address holds 16 connections, the rest get 503"
# Past the cap, newcomers from addresses holding fewer take the place of held uploads of the
# busiest ones (those show as failed) until the shares are even; the rest get 503.
all_turned=$(awk '{ print $4 + $6 }' <<<"$all_line")
verdict "$( [[ $all_line == "held $cap "* && $all_turned == 64 && $all_fds -lt $fd_limit &&
               $left_after == 0 ]] && echo 1)" \
        "at the connection cap: $cap held, 64 displaced or refused, descriptors below the limit, nothing left"
# The bound the README states: 0.2 MiB per connection, and 60 MiB for the large-buffer grants
# (a 256 KiB body buffer and an upload writer's two 2 MiB blocks each, 14 at most).
verdict "$( ((all_growth < cap * 205 + 60 * 1024)) && echo 1)" \
        "RSS growth at the cap < 0.2 MiB per connection + 60 MiB"
verdict "$queue_ok" "queue of 10,000: added in < 1 s and < 50 MB; remove, scroll, clear and share at once"
verdict "$thumb_ok" "thumbnails of 500 photos: all made, < 100 MB, the window never stalls 100 ms"
verdict "$folder_ok" "folder of 100,000 files: listed in < 1 s and < 32 MiB, its archive begins in < 2 s, < 64 MiB"
verdict "$( ((roll_ok)) && at_least "${roll_ratio[3]}" 0.98 && echo 1)" \
        "camera roll through a 25 MB/s link with 3 ms each way >= 0.98 x the raw link"
verdict "$( ((roll_ok)) && at_least "${roll_ratio[10]}" 0.98 && echo 1)" \
        "camera roll through a 25 MB/s link with 10 ms each way >= 0.98 x the raw link"
verdict "$( ((small_ok)) && at_least 2.0 "$small_cpu_ratio" && echo 1)" \
        "$small_n x 16 KiB: server CPU per upload <= 2 x nginx PUT's, every file durable"
verdict "$( ((small_ok)) && at_least 3.0 "$small_ms_ratio" && echo 1)" \
        "$small_n x 16 KiB: time per upload <= 3 x nginx PUT's, every file durable"
verdict "$(at_least 1.0 "$list_plain_ratio" && echo 1)" "list of 10,000 shares <= 1.0 x nginx's JSON listing"
verdict "$(at_least 1.0 "$list_gzip_ratio" && echo 1)" \
        "gzipped list of 10,000 shares <= 1.0 x nginx's gzipped JSON listing"
echo
printf '%s\n' "${verdicts[@]}"
exit "$failed"
