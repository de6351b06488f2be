#!/usr/bin/env bash
# Builds the .deb from a built tree, unpacks it into a scratch root (dpkg -x) and checks it the
# way an installed system uses it: control fields, lintian, the file layout, the menu entry, the
# AppStream metadata, the firewall profiles, and the unpacked program itself, started headless
# through its bin/ link with a temp home and a free loopback port, finding its icon and answering.
# Usage: package_test.sh BUILD_DIR.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
root=$work/root
strace_pid=""
program_pid=""

# The program (the first process strace traced) and strace itself.
stop_program() {
  [[ -z $program_pid && -s $work/trace ]] && program_pid=$(awk 'NR == 1 { print $1 }' "$work/trace")
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $strace_pid ]] && { kill "$strace_pid" 2>/dev/null || true; wait "$strace_pid" 2>/dev/null || true; }
  program_pid="" strace_pid=""
}
cleanup() {
  stop_program
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
check() { local what=$1; shift; "$@" || fail "$what"; }

echo "== building the package"
if ! cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
check "package name" test "$(field Package)" = tolvane
version=$(field Version)
depends=$(field Depends)
# Computed from the binary: the Qt libraries the program links, plus the platform plugin.
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $need "* || ", $depends," == *", $need,"* ]] ||
    fail "Depends lacks $need: $depends"
done
[[ $(field Recommends) == *fonts-noto-color-emoji* ]] || fail "the emoji font is not recommended"
[[ $(field Recommends) == *qt6-wayland* ]] || fail "the Wayland platform plugin is not recommended"
[[ -n $(field Description) ]] || fail "no description"
check "conffiles lists the ufw profile" \
  test "$(dpkg-deb -I "$deb" conffiles)" = /etc/ufw/applications.d/tolvane

echo "== lintian, pedantic"
# Every tag fails the test but these, each accepted for its reason:
accepted=(
  image-file-in-usr-lib  # the program reads its icon beside its executable in lib/tolvane
)
lintian --pedantic --fail-on error,warning,info,pedantic --suppress-tags "$(IFS=,; echo "${accepted[*]}")" \
  "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian reports tags beyond the accepted ones"

echo "== layout"
dpkg -x "$deb" "$root"
lib=$root/usr/lib/tolvane
check "bin/tolvane is a relative link into lib/tolvane" \
  test -L "$root/usr/bin/tolvane" -a "$(readlink "$root/usr/bin/tolvane")" = ../lib/tolvane/tolvane
check "nothing but the link in bin/" test "$(ls -A "$root/usr/bin")" = tolvane
check "the executable lies in lib/tolvane" test -f "$lib/tolvane" -a -x "$lib/tolvane" -a ! -L "$lib/tolvane"
# The distribution's hardening: PIE, stack protector, fortified calls, relro and immediate
# binding. Control-flow protection is left out: Debian 12 builds its own libraries without it.
hardening-check --nocfprotection "$lib/tolvane" || fail "hardening-check finds the executable unprotected"
check "the icon lies beside the executable" test -f "$lib/tolvane_icon.png"
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tolvane.png
  [[ $(file -b "$icon" 2>/dev/null) == "PNG image data, $size x $size,"* ]] ||
    fail "no ${size}x${size} PNG at $icon"
done
check "copyright names the licence" grep -q '^License: Tolvane$' "$root/usr/share/doc/tolvane/copyright"
check "the changelog's latest entry is this version" \
  test "$(zcat "$root/usr/share/doc/tolvane/changelog.gz" | head -1 | cut -d' ' -f2)" = "($version)"
check "manual page" test -f "$root/usr/share/man/man1/tolvane.1.gz"

echo "== menu entry and AppStream metadata"
desktop=$root/usr/share/applications/tolvane.desktop
metainfo=$root/usr/share/metainfo/example.tolvane.Tolvane.metainfo.xml
dolphin=$root/usr/share/kio/servicemenus/tolvane-send.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
check "the menu entry starts the program on the path, with the files it is given" grep -qx 'Exec=tolvane %F' "$desktop"
check "the menu entry names the themed icon" grep -qx 'Icon=tolvane' "$desktop"
check "the menu entry's action starts a private link" grep -qx 'Exec=tolvane --private' "$desktop"
check "the menu entry opens any file" grep -qx 'MimeType=application/octet-stream;' "$desktop"
# In every language the window speaks (a catalogue in translations/), the menu entry and the
# metadata speak it too.
for ts in "$(dirname "$0")"/../../translations/tolvane_*.ts; do
  lang=$(basename "$ts" .ts)
  lang=${lang#tolvane_}
  for key in 'GenericName' 'Comment' 'Name'; do
    check "the menu entry has $key[$lang]" grep -q "^$key\[$lang\]=." "$desktop"
  done
  check "the Dolphin service menu has Name[$lang]" grep -q "^Name\[$lang\]=." "$dolphin"
  # The summary, the two paragraphs, the two list items and the screenshot's caption.
  check "the metadata has six texts in $lang" \
    test "$(grep -c "xml:lang=\"$lang\"" "$metainfo")" = 6
done

echo "== file manager entries"
# Each passes the chosen files, after "--", to the program on the path.
dolphin=$root/usr/share/kio/servicemenus/tolvane-send.desktop
thunar=$root/usr/share/Thunar/sendto/tolvane.desktop
nemo=$root/usr/share/nemo/actions/tolvane.nemo_action
for entry in "$dolphin" "$thunar" "$nemo"; do
  check "$entry passes the files to tolvane" grep -qx 'Exec=tolvane -- %F' "$entry"
done
check "the Dolphin service menu is offered for every file and folder" \
  grep -qx 'MimeType=all/allfiles;inode/directory;' "$dolphin"
check "the Dolphin service menu says Send to Tolvane" grep -qx 'Name=Send to Tolvane' "$dolphin"
check "the Nemo action says Send to Tolvane" grep -qx 'Name=Send to Tolvane' "$nemo"
check "the Nemo action is offered for files and folders" grep -qx 'Extensions=any;' "$nemo"
desktop-file-validate "$thunar" || fail "desktop-file-validate rejects the Thunar entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
# The whole tree: the metadata's launchable must be the menu entry in the package.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
check "the metadata shows the window screenshot" grep -q '/screenshots/window.png</image>' "$metainfo"

echo "== firewall profiles"
ufw=$root/etc/ufw/applications.d/tolvane
check "ufw profile [Tolvane] for 5050/tcp" \
  test "$(grep -c -x -e '\[Tolvane\]' -e 'ports=5050/tcp' -e 'title=Tolvane' "$ufw")" = 3
firewalld=$root/usr/lib/firewalld/services/tolvane.xml
xmllint --noout "$firewalld" || fail "the firewalld service is no well-formed XML"
check "firewalld service for 5050/tcp" grep -q '<port protocol="tcp" port="5050"/>' "$firewalld"

echo "== the unpacked program, headless, on a loopback port of its own"
# A port nothing answers on now, so the test never meets (or blocks) a Tolvane on 5050.
pick_port() {
  local port
  for _ in $(seq 100); do
    port=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
  done
  fail "no free port found"
}
# The program takes its home folder from the user database, not from $HOME, so nss_wrapper
# hands it an account whose home is a temp folder: the real received folder stays untouched.
nss_wrapper=$(dpkg -L libnss-wrapper | grep '/libnss_wrapper\.so$' | head -1)
[[ -n $nss_wrapper ]] || fail "libnss_wrapper.so not found"
mkdir -p "$work/home"
echo "tolvane-test:x:$(id -u):$(id -g):Tolvane test:$work/home:/bin/sh" >"$work/passwd"
echo "tolvane-test:x:$(id -g):" >"$work/group"
answered=""
# Another program may take the port between the pick and the bind: then a fresh one is tried.
for _ in 1 2 3; do
  port=$(pick_port)
  rm -f "$work/trace"
  # strace records which icon file the program opens and whether it got the port.
  strace -f -qq -s 4096 -e trace=openat,bind -o "$work/trace" \
    -E LD_PRELOAD="$nss_wrapper" -E NSS_WRAPPER_PASSWD="$work/passwd" \
    -E NSS_WRAPPER_GROUP="$work/group" -E HOME="$work/home" -E QT_QPA_PLATFORM=offscreen \
    -E XDG_CONFIG_HOME -E XDG_DOWNLOAD_DIR \
    -- "$root/usr/bin/tolvane" --port "$port" >"$work/program.log" 2>&1 &
  strace_pid=$!
  taken=""
  for _ in $(seq 200); do
    [[ -z $program_pid && -s $work/trace ]] && program_pid=$(awk 'NR == 1 { print $1 }' "$work/trace")
    if grep -q "htons($port).*= -1 EADDRINUSE" "$work/trace" 2>/dev/null; then
      taken=yes
      break
    fi
    kill -0 "$strace_pid" 2>/dev/null || { cat "$work/program.log" >&2; fail "the program ended at start"; }
    if curl -s -f --max-time 2 -o "$work/page.html" "http://127.0.0.1:$port/"; then
      answered=yes
      break
    fi
    sleep 0.1
  done
  [[ -n $taken ]] || break
  stop_program
done
[[ -n $answered ]] || { cat "$work/program.log" >&2; fail "nothing answered on port $port within 20 s"; }
check "the phone page is served" grep -qi '<html' "$work/page.html"
check "the share list answers" test "$(curl -s -f --max-time 2 "http://127.0.0.1:$port/desktop-files")" = "[]"
check "the received folder is made in the (temp) home" test -d "$work/home/Downloads/Tolvane_Received"
# Opened through the link, the program still finds the icon beside its real executable.
grep -Eq "openat\(AT_FDCWD, \"$lib/tolvane_icon\.png\", O_RDONLY[^)]*\) = [0-9]+$" "$work/trace" ||
  { grep -F tolvane_icon "$work/trace" >&2 || true; fail "the program did not open $lib/tolvane_icon.png"; }
echo "PASS: the package builds, installs cleanly, and the program starts from it"
