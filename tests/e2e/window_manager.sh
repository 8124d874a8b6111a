#!/usr/bin/env bash
# The window under a real window manager (openbox): the outer size of 1600 x 500 includes the
# frame, the window is a normal window that stays on top, and both Escape and the window
# manager's close command (Alt+F4) end the program with the screen restored.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy
xharness_start_wm || e2e_abort "openbox did not start"

# Lists the atoms of a window property, one a line.
atoms() {
  xprop -id "$E2E_WINDOW" "$1" 2>/dev/null | sed -n 's/^[^=]*= *//p' | tr -d ' ' | tr , '\n'
}

has_atom() {
  atoms "$1" | grep -qx "$2" && echo yes || echo no
}

for ending in Escape alt+F4; do
  echo "== ended by $ending"
  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  e2e_expect "outer geometry with the frame (x y size)" "$OuterGeometryOnScreenMode" "$(e2e_outer_geometry)"
  e2e_expect "the window has a frame" yes \
    "$([ "$(e2e_outer_window)" != "$E2E_WINDOW" ] && echo yes || echo no)"
  e2e_expect "window type" _NET_WM_WINDOW_TYPE_NORMAL "$(atoms _NET_WM_WINDOW_TYPE | paste -sd ' ')"
  e2e_expect "window state includes ABOVE" yes "$(has_atom _NET_WM_STATE _NET_WM_STATE_ABOVE)"
  e2e_key "$ending"
  e2e_wait_exit
  e2e_expect "exit code after $ending" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
done
