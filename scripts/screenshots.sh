#!/usr/bin/env bash
# Screenshots for the README: the window under Xvfb (with the colour emoji font) and the phone
# page in headless Chromium at a phone's size, both against servers on 127.0.0.1 only.
# Usage: scripts/screenshots.sh [--more]
#   writes docs/screenshots/window.png (three files queued), window-scale2.png (the same on a
#   screen scaled 2), window-de.png (the same in German), window-transfers.png (five uploads in
#   flight), docs/screenshots/phone.png, phone-sending.png (a send run on a slow link) and
#   phone-ar.png (the page in Arabic, right to left); --more also writes window-empty.png,
#   window-queued.png (five files, scrolling), window-shared.png (after sharing),
#   window-taken-port.png (another program holds the port), window-private.png (a private
#   link), window-ar.png (in Arabic, right to left), phone-refused.png (what a private link
#   shows a phone without its key) and phone-de.png (the page in German) into
#   build/screenshots/.
# The QR code in every window shot is read back with zbarimg and must be the URL shown (a
# private link's in upper case, as the window puts it in the code).
set -euo pipefail
cd "$(dirname "$0")/.."
more=false
[[ "${1:-}" == "--more" ]] && more=true

scripts/install-deps.sh run test
scripts/build.sh build >/dev/null
shot_tool=build/tests/desktop/tolvane_window_shot
test_server=build/tests/tools/tolvane_test_server
out_dir=docs/screenshots
extra_dir=build/screenshots
mkdir -p "$out_dir" "$extra_dir"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
source scripts/xvfb.sh
start_xvfb 2000x1600x24  # room for the window at scale 2

window_shot() {  # OUT.png [tool options...]; a taken port shows no QR code to read
  local out=$1
  shift
  local want_qr=true
  [[ " $* " == *" --taken-port "* ]] && want_qr=false
  local log
  log=$(DISPLAY=":$display" QT_QPA_PLATFORM=xcb timeout 60 "$shot_tool" "$out" "$@" 2>"$work/shot.log") || {
    cat "$work/shot.log" >&2
    return 1
  }
  local url decoded
  url=$(sed -n 's/^url //p' <<<"$log")
  [[ " $* " == *" --private "* ]] && url=${url^^}
  decoded=$(zbarimg --quiet --raw "$out" 2>/dev/null | tr -d '\n' || true)
  if ! $want_qr; then
    [[ -z $decoded ]] || { echo "screenshots: $out shows a QR code ($decoded)" >&2; return 1; }
    echo "saved $out (no QR code)"
    return 0
  fi
  if [[ "$decoded" != "$url" ]]; then
    echo "screenshots: the QR code in $out reads '$decoded', the window shows '$url'" >&2
    return 1
  fi
  echo "saved $out (QR code reads $decoded)"
}

window_shot "$out_dir/window.png" --queue 3
QT_SCALE_FACTOR=2 window_shot "$out_dir/window-scale2.png" --queue 3
window_shot "$out_dir/window-de.png" --queue 3 --lang de-DE
window_shot "$out_dir/window-transfers.png" --queue 2 --transfers 5
if $more; then
  window_shot "$extra_dir/window-empty.png"
  window_shot "$extra_dir/window-queued.png" --queue 5
  window_shot "$extra_dir/window-shared.png" --queue 2 --share
  window_shot "$extra_dir/window-taken-port.png" --taken-port
  window_shot "$extra_dir/window-private.png" --private
  window_shot "$extra_dir/window-ar.png" --queue 3 --lang ar
fi

phone_shot() {  # NAME OUT.png [test server options...]: the page at "/" as a phone sees it,
  # in the language of $phone_language (BCP 47, e.g. de-DE; English when empty)
  local name=$1 out=$2
  shift 2
  mkdir "$work/received-$name"
  "$test_server" --port 0 --dir "$work/received-$name" "$@" >"$work/server-$name.log" &
  pids+=($!)
  local port=""
  for _ in $(seq 100); do
    port=$(sed -n 's/^listening //p' "$work/server-$name.log")
    [[ -n "$port" ]] && break
    sleep 0.05
  done
  [[ -n "$port" ]] || { echo "screenshots: the test server did not start" >&2; exit 1; }
  timeout 60 chromium --headless=new --no-sandbox --disable-gpu --hide-scrollbars \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --disable-quic --user-data-dir="$work/chromium-$name" --window-size=390,844 \
    --force-device-scale-factor=1 --virtual-time-budget=3000 \
    ${phone_language:+--lang="$phone_language" --accept-lang="$phone_language"} \
    --screenshot="$PWD/$out" "http://127.0.0.1:$port/" >/dev/null 2>"$work/chromium.log" || {
    cat "$work/chromium.log" >&2
    exit 1
  }
  echo "saved $out"
}

# The phone page with two shared files, on its Send tab as a phone first sees it.
printf 'Quarterly report, first draft.\n' >"$work/report-draft.txt"
head -c 2400000 /dev/zero >"$work/holiday-video.mp4"
phone_shot page "$out_dir/phone.png" \
  --share "$work/report-draft.txt" --share "$work/holiday-video.mp4"
# The same in Arabic, right to left.
phone_language=ar phone_shot page-ar "$out_dir/phone-ar.png" \
  --share "$work/report-draft.txt" --share "$work/holiday-video.mp4"

# A send run under way, on a throttled link (playwright drives Chromium for that).
(cd tests/web && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
TOLVANE_TEST_SERVER="$PWD/$test_server" node tests/web/sending_shot.mjs "$out_dir/phone-sending.png"

# A private link's refusal, as a phone that never scanned the code sees it.
if $more; then
  phone_shot private "$extra_dir/phone-refused.png" --private
  # The page in German.
  phone_language=de-DE phone_shot de "$extra_dir/phone-de.png"
fi
