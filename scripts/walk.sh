#!/usr/bin/env bash
# The whole walk once, as a user would do it: scripts/run.sh starts Tolvane under Xvfb, a phone
# (headless Chromium) opens the URL read from the window's QR code and sends two files, the
# window shares two files (through its real file dialog, driven by xdotool), the phone saves
# them, and every file is compared byte for byte. It runs in a network namespace of its own
# (loopback only, so nothing outside hears port 5050 and another Tolvane on this machine does
# not get in the way) over an empty home folder, so the real received folder is never touched.
# Screenshots of each step go to build/walk/; look at the transfer log there.
# Usage: scripts/walk.sh   (needs user namespaces: run as root or where unshare -r works)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" != "--inside" ]]; then
  scripts/install-deps.sh run test walk
  (cd tests/web && { [[ -d node_modules ]] && npm ls --silent >/dev/null 2>&1 || npm ci --no-audit --no-fund; })
  scripts/build.sh build >/dev/null
  exec unshare --map-root-user --net --mount --fork "$0" --inside
fi

ip link set lo up
# A LAN link of the namespace's own (a bridge with a veth port, so it has a carrier), so that
# the window has an address to show the phone: with loopback alone it says there is no network.
# Its address is this namespace's: nothing leaves it.
ip link add port1 type veth peer name port0
ip link add lan0 type bridge
ip link set port0 master lan0
ip link set port0 up
ip link set port1 up
ip link set lan0 up
ip addr add 10.77.0.5/24 dev lan0
home=$(getent passwd "$(id -u)" | cut -d: -f6)
mount -t tmpfs tmpfs "$home"  # the account's home, empty for this walk, should anything use it
out=build/walk
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
step() { echo "== $*"; }
fail() { echo "walk: $*" >&2; exit 1; }

mkdir "$work/fb"
source scripts/xvfb.sh
start_xvfb 1000x800x24 -fbdir "$work/fb"
export DISPLAY=":$display"
screen() { node scripts/walk_phone.mjs xwd "$work/fb/Xvfb_screen0" "$out/$1"; echo "   screenshot $out/$1"; }

step "start Tolvane as the README says (scripts/run.sh), with a temp HOME"
mkdir "$work/home"
mkdir -m 700 "$work/run"
received="$work/home/Downloads/Tolvane_Received"
env -u XDG_CONFIG_HOME -u XDG_DOWNLOAD_DIR \
  HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TOLVANE_JOBS="${TOLVANE_JOBS:-}" scripts/run.sh >"$out/tolvane.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tolvane$' | head -1) ||
  fail "no Tolvane window"
sleep 2.5  # the ready mark comes 1.4 s after start
screen 1-started.png
url=$(zbarimg --quiet --raw "$out/1-started.png" 2>/dev/null | tr -d '\n')
[[ -n "$url" ]] || fail "no QR code on the screen"
echo "   the window's QR code reads $url"
[[ -d "$received" ]] || fail "no received folder at $received"

step "phone: send two files from the Send tab"
mkdir "$work/phone" "$work/desk" "$work/saved"
head -c 150000 /dev/urandom >"$work/phone/photo from phone.jpg"
printf 'Notes typed on the phone.\n' >"$work/phone/notes.txt"
node scripts/walk_phone.mjs send "$url" "$out/2-phone-sent.png" \
  "$work/phone/photo from phone.jpg" "$work/phone/notes.txt"
for f in "photo from phone.jpg" notes.txt; do
  cmp "$work/phone/$f" "$received/$f" || fail "$f did not arrive whole"
done
echo "   both files are in the received folder, byte for byte"
sleep 1.2  # a poll of the transfer log

step "window: choose two files and share them"
head -c 300000 /dev/urandom >"$work/desk/slides.pdf"
head -c 42000 /dev/urandom >"$work/desk/song.mp3"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 385 140  # "＋  Choose Files"
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Choose files to share$' | head -1) ||
  fail "no file dialog"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool type --delay 15 "$work/desk/"
xdotool key Return
sleep 0.8
xdotool type --delay 15 '"slides.pdf" "song.mp3"'
sleep 0.3
screen 3-dialog.png
xdotool key Return
sleep 0.8
screen 4-queued.png
click 605 327  # "Share with Mobile  →"
sleep 0.8
screen 5-shared-box.png
xdotool key Return  # OK on the information box
sleep 0.5

step "phone: save both shared files from the Receive tab"
node scripts/walk_phone.mjs save "$url" "$out/6-phone-saved.png" "$work/saved" 2
for f in slides.pdf song.mp3; do
  cmp "$work/desk/$f" "$work/saved/$f" || fail "$f was not saved whole"
done
echo "   both files were saved on the phone, byte for byte"
sleep 1.2
screen 7-log.png
echo "walk done: look at the transfer log in $out/7-log.png"
