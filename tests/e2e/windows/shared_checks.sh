#!/usr/bin/env bash
# The end-to-end checks of the Linux build, run unchanged on the Windows build under wine, with no
# window manager: the scene marker beside each scene's button; each demonstration's staged
# reveal, step by step half a second apart, and its carrier restarted inside it moving on in its
# pauses; the stand's bird and car on their way. Each check starts its own server; places on the
# window are counted from the client area that the probe reads from Windows. The screen's way
# back differs on Windows (the stored display settings, not the size seen at start):
# screen_restore.sh checks it, window.sh the window's rectangle on the switched screen.
#
#   shared_checks.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

readonly Checks=(scene_marker scene_reveals restart_in_reveal stand_moves)

windows_build=${1:?usage: shared_checks.sh <Windows build directory> [<Linux build directory>]}
trap 'wine_end' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wine_setup
program=$(wine_launcher "$windows_build/vedaris.exe" vedaris)

failed=()
for check in "${Checks[@]}"; do
  echo "== $check (tests/e2e/$check.sh) under wine"
  bash "$here/../$check.sh" "$program" || failed+=("$check")
  # wine's own processes keep the display they were started on, and the next check brings a
  # server of its own.
  timeout "$WINE_PATIENCE" wineserver -k 2>/dev/null || true
  timeout "$WINE_PATIENCE" wineserver -w 2>/dev/null || true
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "FAIL: under wine: ${failed[*]}" >&2
  exit 1
fi
echo "ok: under wine: ${Checks[*]}"
