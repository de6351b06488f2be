#!/usr/bin/env bash
# Formats the project's C++ sources with Debian's clang-format 14 and the root .clang-format.
# Usage: scripts/format.sh          reformat every tracked .cpp and .h in place
#        scripts/format.sh --check  change nothing; print the files that differ, exit 1 if any
# CLANG_FORMAT names another binary (the style needs version 14's options).
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${CLANG_FORMAT:-clang-format-14}
command -v "$tool" >/dev/null || { echo "format.sh: $tool not found (scripts/install-deps.sh test)" >&2; exit 2; }

check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 16 -P "$(nproc)" "$tool" -i --style=file
  exit 0
fi

differ=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 1 -P "$(nproc)" sh -c \
  '"$0" --style=file "$1" | cmp -s - "$1" || printf "%s\n" "$1"' "$tool" | sort)
[[ -z $differ ]] && exit 0
printf '%s\n' "$differ"
exit 1
