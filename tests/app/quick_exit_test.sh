#!/usr/bin/env bash
# The launches that end at once: --help, --version and wrong options. Each runs with no
# display, an empty home and an empty runtime folder, under strace: it must exit with its code,
# print what it should where it should, bind and listen on no socket and make no folder.
# Last, the manual page must list every option the usage lists.
# Usage: quick_exit_test.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1
manual=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
failures=0

# case: want-code want-stdout want-stderr args...
# want-stdout: "help" (the usage), "version", or "" (nothing); want-stderr: "" or "line"
# (exactly one line starting "tolvane: ").
check_case() {
  local code=$1 out=$2 err=$3
  shift 3
  rm -rf "$work/home" "$work/run"
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  local rc=0
  env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    strace -f -qq -e trace=bind,listen -o "$work/trace" "$program" "$@" \
    >"$work/stdout" 2>"$work/stderr" || rc=$?
  local what="tolvane $*"
  problem() { echo "FAIL: $what: $1" >&2; failures=$((failures + 1)); }
  [[ $rc == "$code" ]] || problem "exit code $rc, not $code ($(head -c 300 "$work/stderr"))"
  case $out in
    help)
      [[ $(head -1 "$work/stdout") == "Usage: tolvane [options] [FILE...]" ]] || problem "no usage line"
      for option in "-h, --help" "-v, --version" "--port <N>"; do
        grep -qF -- "$option" "$work/stdout" || problem "the usage lacks $option"
      done ;;
    version) [[ $(cat "$work/stdout") == "tolvane 1.0.0" ]] || problem "version: $(cat "$work/stdout")" ;;
    "") [[ ! -s $work/stdout ]] || problem "unexpected output: $(cat "$work/stdout")" ;;
  esac
  case $err in
    line) [[ $(wc -l <"$work/stderr") == 1 && $(cat "$work/stderr") == "tolvane: "* ]] ||
            problem "not one error line: $(cat "$work/stderr")" ;;
    "") [[ ! -s $work/stderr ]] || problem "unexpected error output: $(cat "$work/stderr")" ;;
  esac
  ! grep -Eq '(bind|listen)\(' "$work/trace" || problem "it opened a socket: $(grep -E 'bind|listen' "$work/trace" | head -3)"
  [[ -z $(find "$work/home" "$work/run" -mindepth 1 | head -1) ]] ||
    problem "it made $(find "$work/home" "$work/run" -mindepth 1 | head -3 | tr '\n' ' ')"
}

check_case 0 help "" --help
check_case 0 help "" -h
check_case 0 help "" file.txt --help         # an option anywhere before "--"
check_case 0 version "" --version
check_case 0 version "" -v
check_case 2 "" line --frob                  # unknown long option
check_case 2 "" line -x                      # unknown short option
check_case 2 "" line --port                  # no value
check_case 2 "" line --port 0                # no port a phone can reach
check_case 2 "" line --port 70000            # past the TCP range
check_case 2 "" line --port=5o5o             # not a number
check_case 2 "" line --help=yes              # a value for an option that takes none

# In the session's language: the usage with Qt's own words and ours, and the error line.
env -i PATH="$PATH" HOME="$work/home" LANG=de_DE.UTF-8 "$program" --help >"$work/usage_de"
for want in "Aufruf: tolvane [Optionen] [DATEI...]" "  -h, --help           Diese Hilfe zeigen und beenden." \
  "  --high-contrast      Dunklere Grautöne im Fenster verwenden (wie ein"; do
  grep -qxF -- "$want" "$work/usage_de" || {
    echo "FAIL: the German usage lacks '$want': $(head -3 "$work/usage_de")" >&2
    failures=$((failures + 1))
  }
done
rc=0
env -i PATH="$PATH" HOME="$work/home" LANG=de_DE.UTF-8 "$program" --port 0 2>"$work/error_de" || rc=$?
[[ $rc == 2 && $(cat "$work/error_de") == "tolvane: --port erwartet eine Zahl von 1 bis 65535, nicht „0“. Siehe „tolvane --help“." ]] || {
  echo "FAIL: the German error line: $rc $(cat "$work/error_de")" >&2
  failures=$((failures + 1))
}
rc=0
env -i PATH="$PATH" HOME="$work/home" LANG=de_DE.UTF-8 "$program" --frob 2>"$work/unknown_de" || rc=$?
[[ $rc == 2 && $(cat "$work/unknown_de") == "tolvane: Unbekannte Option „--frob“. Siehe „tolvane --help“." ]] || {
  echo "FAIL: the German unknown option: $rc $(cat "$work/unknown_de")" >&2
  failures=$((failures + 1))
}

# Every option of the usage, in the manual page's roff (a dash there is "\-").
"$program" --help >"$work/usage"
for option in $(grep -oE -- '(^|[ ,])--?[a-z]+' "$work/usage" | tr -d ' ,' | sort -u); do
  grep -qF -- "${option//-/\\-}" "$manual" || {
    echo "FAIL: the manual page does not list $option" >&2
    failures=$((failures + 1))
  }
done

((failures == 0)) || exit 1
echo "PASS: every quick launch exits as it should, with no display, socket or folder"
