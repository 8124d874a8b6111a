#!/usr/bin/env bash
# Checks the desktop entry the package installs with desktop-file-validate, and holds it to
# warnings too: a desktop that meets an entry it finds dubious may leave it out of the menu.
# Hints pass; the categories the entry must carry (Education and Science, both main
# categories) draw one. Exits 77 (a skip for CTest) when the validator is not installed.
set -euo pipefail

entry=${1:?usage: check-desktop-entry.sh <file.desktop>}

if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop-file-validate not found (Debian package desktop-file-utils)" >&2
  exit 77
fi

status=0
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
[ -z "$report" ] || printf '%s\n' "$report"
if [ "$status" -ne 0 ]; then
  echo "FAIL: desktop-file-validate rejected $entry (exit $status)" >&2
  exit 1
fi
if grep -qE ': (error|warning): ' <<<"$report"; then
  echo "FAIL: desktop-file-validate has warnings for $entry" >&2
  exit 1
fi
echo "ok: $entry is a valid desktop entry"
