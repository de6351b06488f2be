#!/usr/bin/env bash
# The window's catalogues are whole: lupdate, run over the sources as the build's
# update_translations runs it, finds in each shipped translations/*.ts no text waiting for a
# translation (unfinished) and none the sources no longer have (vanished or obsolete). The
# shipped files themselves are left as they are: lupdate writes into copies.
# Usage: catalogue_check.sh LUPDATE SOURCE_ROOT
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
catalogues=("$root"/translations/tolvane_*.ts)
((${#catalogues[@]})) || { echo "FAIL: no catalogue in $root/translations" >&2; exit 1; }
copies=()
for ts in "${catalogues[@]}"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
(cd "$root" && "$lupdate" app desktop -I . -extensions cpp,h -locations none -no-ui-lines \
  -silent -ts "${copies[@]}" >/dev/null)

failures=0
for ts in "${copies[@]}"; do
  name=$(basename "$ts")
  for kind in unfinished vanished obsolete; do
    count=$(grep -c "type=\"$kind\"" "$ts" || true)
    if ((count > 0)); then
      echo "FAIL: $name has $count $kind entries after lupdate:" >&2
      grep -B3 "type=\"$kind\"" "$ts" | grep -o '<source>.*' | head -5 >&2
      failures=$((failures + 1))
    fi
  done
  # A translation that lost a placeholder of its source would show a wrong or empty text.
  if ! python3 - "$ts" <<'PY'
import re, sys, xml.etree.ElementTree as ET
bad = 0
for message in ET.parse(sys.argv[1]).getroot().iter('message'):
    source = message.findtext('source')
    translation = message.find('translation')
    forms = [f.text or '' for f in translation.iter('numerusform')] or [translation.text or '']
    want = set(re.findall(r'%\d', source))
    for form in forms:
        if not form.strip() or not want <= set(re.findall(r'%\d', form)):
            print(f'  {source!r} -> {form!r}', file=sys.stderr)
            bad += 1
sys.exit(1 if bad else 0)
PY
  then
    echo "FAIL: $name has translations that are empty or lack a placeholder of their source" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "PASS: ${#catalogues[@]} catalogues, every text translated, none left over"
