#!/usr/bin/env bash
# The screen-mode switch seen from outside: while the program runs the screen is 1600 x 900 and
# the window stands at 0, 200 with an outer size of 1600 x 500; Escape ends it with exit code 0
# and the screen is back at the size it had when the program started, unless the user switched
# it to a size of their own meanwhile: that one is kept.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# start size | size the user switches to while the program runs ("-": none) | size at the end
cases=(
  "1920x1080 - 1920x1080"
  "$ScreenMode - $ScreenMode"
  "1280x1024 - 1280x1024"
  "1920x1080 1280x1024 1280x1024"
)

for row in "${cases[@]}"; do
  read -r start meanwhile final <<<"$row"
  echo "== started at $start, switched to $meanwhile meanwhile"
  xrandr -s "$start"
  e2e_expect "screen before the start" "$start" "$(e2e_screen_size)"

  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  e2e_expect "window outer geometry (x y size)" "$OuterGeometryOnScreenMode" \
    "$(e2e_outer_geometry)"

  if [ "$meanwhile" != - ]; then
    xrandr -s "$meanwhile"
    e2e_expect "screen after the user's switch" "$meanwhile" "$(e2e_screen_size)"
  fi

  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" "$final" "$(e2e_screen_size)"
done
