#!/usr/bin/env bash
# A projector mirroring the panel, under wine: wine shows Windows the mirrored pair as one
# display, so the switch changes the panel alone (the projector keeps 1920 x 1080, the screen
# its size). After Escape and after the program's process is killed (the guardian restores),
# the layout is exactly the one before: both outputs at 1920 x 1080 at the origin, the panel
# primary, the screen no larger.
#
#   mirrored.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: mirrored.sh <Windows build directory> [<Linux build directory>]}
readonly Mirrored="screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+0+0 normal"

wine_e2e_init
e2e_set_program "$(wine_launcher "$windows_build/vedaris.exe" vedaris)"
xrandr --addmode DUMMY1 1920x1080
xrandr --addmode DUMMY1 1600x900
xrandr --output DUMMY1 --mode 1920x1080 --same-as DUMMY0
e2e_expect "the layout at the start" "$Mirrored" "$(e2e_screen_layout)"

layout_back() {
  [ "$(e2e_screen_layout)" == "$Mirrored" ]
}

for ending in Escape KILL; do
  echo "== ended by $ending"
  e2e_launch
  layout=$(e2e_screen_layout)
  echo "while running: $layout"
  e2e_expect "the panel while running" "DUMMY0* ${ScreenMode}+0+0" \
    "$(grep -o 'DUMMY0\* [0-9x]*+[0-9]*+[0-9]*' <<<"$layout")"
  e2e_expect "the screen while running" "screen 1920x1080" "$(cut -d'|' -f1 <<<"$layout" | sed 's/ *$//')"
  if [ "$ending" == Escape ]; then
    e2e_key Escape
    e2e_wait_exit
    e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  else
    kill -KILL "$E2E_PID"
    wait "$E2E_PID" 2>/dev/null || true
    E2E_PID=""
  fi
  e2e_wait_for layout_back || true
  e2e_expect "the layout after $ending" "$Mirrored" "$(e2e_screen_layout)"
done
