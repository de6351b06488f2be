#!/usr/bin/env bash
# Installs the Debian packages Tolvane needs that are not there yet.
# Usage: scripts/install-deps.sh [run|test|package|bench|walk|fuzz]...  (run is always included)
# Quick and silent when everything is already installed.
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools compile the catalogues of translations/; qt6-translations-l10n
# holds Qt's own, for its dialogs and its option parser. qt6-image-formats-plugins: WebP (and
# TIFF) pictures for the phone's thumbnails; Debian 12 has no HEIC reader for Qt 6, so HEIC
# photos keep their icon.
run_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libboost-dev
          zlib1g-dev nlohmann-json3-dev libqrcodegencpp-dev fonts-noto-color-emoji
          fonts-dejavu-core fonts-noto-core fonts-droid-fallback qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n qt6-image-formats-plugins)
# clang-format-14: scripts/format.sh and its check. at-spi2-core, python3-pyatspi and
# gir1.2-atspi-2.0: the test that reads the window's accessible tree over AT-SPI. unzip and
# python3: the archives are checked by readers of their own.
test_pkgs=(libgtest-dev locales-all libzxing-dev xvfb xauth chromium curl zbar-tools iproute2
           dbus-daemon strace clang-format-14 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
           unzip python3)
# Building the .deb and checking it: shlibdeps, lintian, the menu entry and AppStream
# validators, XML, hardening-check (devscripts), and what the test of the unpacked program uses
# (a stand-in user database, strace, curl).
package_pkgs=(dpkg-dev file lintian devscripts desktop-file-utils appstream libxml2-utils
              libnss-wrapper strace curl)
bench_pkgs=(curl iperf3 nginx python3)  # bench/run.sh: the benchmark is a Python program
walk_pkgs=(xdotool iproute2 util-linux)  # scripts/walk.sh drives the real window
# libFuzzer and the sanitizer runtimes come with Debian's clang 14.
fuzz_pkgs=(clang libclang-rt-14-dev)

wanted=("${run_pkgs[@]}")
for set in "$@"; do
  case "$set" in
    run) ;;
    test) wanted+=("${test_pkgs[@]}") ;;
    package) wanted+=("${package_pkgs[@]}") ;;
    bench) wanted+=("${bench_pkgs[@]}") ;;
    walk) wanted+=("${walk_pkgs[@]}") ;;
    fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
    *) echo "install-deps: unknown package set '$set'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# Node.js and npm drive the browser tests; any installed node/npm will do.
if [[ " $* " == *" test "* || " $* " == *" walk "* ]]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi

if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -eq 0 ]] || SUDO=sudo
  echo "install-deps: installing ${missing[*]}"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
