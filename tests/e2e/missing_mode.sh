#!/usr/bin/env bash
# A display that cannot show 1600 x 900: the program runs at the size the screen has, with no
# message of any kind, its window centred on that screen with negative coordinates replaced by
# 0, and it ends cleanly with the screen as it was.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy-no-1600x900

# screen size | expected outer geometry of the window
cases=(
  "1920x1080 160 290 $OuterSize"
  "1280x1024 0 262 $OuterSize"
)

for row in "${cases[@]}"; do
  read -r size x y outer <<<"$row"
  echo "== screen $size without a 1600x900 mode"
  xrandr -s "$size"
  e2e_launch
  e2e_expect "screen while running" "$size" "$(e2e_screen_size)"
  e2e_expect "window outer geometry (x y size)" "$x $y $outer" "$(e2e_outer_geometry)"
  e2e_expect "visible windows of the program" 1 \
    "$(xdotool search --onlyvisible --pid "$E2E_PID" --class . 2>/dev/null | wc -l)"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" "$size" "$(e2e_screen_size)"
done
