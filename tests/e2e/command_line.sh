#!/usr/bin/env bash
# The program reads no command line, not even Qt's own options: whatever follows its name, it
# opens its window on the display of $DISPLAY, at its place, looking as it always does, and
# ends on Escape with exit code 0. Without a display it ends at once with exit code 1 and one
# line naming the display it could not open.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# A style sheet that would paint every control red and grow every font.
style="$E2E_WORK/red.qss"
echo '* { background: #ff0000; color: #00ff00; font-size: 40px; }' >"$style"

# The panel's caption along the top and the row of buttons, as a checksum of their pixels (the
# stand's bird and car move, so only still parts of the window are compared).
still_parts() {
  { e2e_grab 0 "$PanelTop" "$ReadWidth" 24 &&
    e2e_grab 0 "$PanelHeight" "$ReadWidth" $((ReadHeight - PanelHeight)); } | md5sum | cut -d' ' -f1
}

echo "== no options: the picture to compare with"
e2e_launch
expected=$(still_parts)
e2e_key Escape
e2e_wait_exit
e2e_expect "exit code without options" 0 "$E2E_EXIT"

# Qt options that must not be taken, one run each.
readonly OptionCases=(
  "-stylesheet $style"
  "-reverse"
  "-platform offscreen"
  "-display :999"
  "-qwindowgeometry 300x200+10+10"
  "-style fusion"
)

for options in "${OptionCases[@]}"; do
  echo "== vedaris $options"
  read -r -a words <<<"$options"
  e2e_launch "${words[@]}"
  e2e_expect "window outer geometry (x y size)" "$OuterGeometryOnScreenMode" \
    "$(e2e_outer_geometry)"
  e2e_expect "caption and buttons look as without options" "$expected" "$(still_parts)"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
done

# Runs the program with the given environment changes and no display to speak of; sets
# NODISPLAY_EXIT and leaves its output in nodisplay.log.
NODISPLAY_EXIT=""
run_without_display() {
  NODISPLAY_EXIT=0
  timeout "$E2E_PATIENCE" env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$E2E_PROGRAM" \
    </dev/null >"$E2E_WORK/nodisplay.log" 2>&1 || NODISPLAY_EXIT=$?
}

# environment | the line it must write
readonly NoDisplayCases=(
  "-u DISPLAY|vedaris: no display to show the window on: DISPLAY is not set"
  "DISPLAY=:999|vedaris: cannot open the X display \":999\""
)

for row in "${NoDisplayCases[@]}"; do
  environment=${row%%|*}
  line=${row#*|}
  echo "== without a display: $environment"
  read -r -a words <<<"$environment"
  run_without_display "${words[@]}"
  e2e_expect "exit code" 1 "$NODISPLAY_EXIT"
  e2e_expect "what it wrote" "$line" "$(cat "$E2E_WORK/nodisplay.log")"
done
