#!/usr/bin/env bash
# The program in a Wayland session: weston's headless compositor with XWayland, where the
# program runs on XWayland (Qt's Wayland plugin is not used). Started both as from a Wayland
# desktop (WAYLAND_DISPLAY set, QT_QPA_PLATFORM unset) and with QT_QPA_PLATFORM=xcb, it paints
# its window, runs a demonstration (the boat of the one-direction scene travels to its end
# position), ends with exit code 0 on Escape, and leaves the outputs as they were: XWayland's,
# read through RandR, and weston's own, read through the Wayland protocol.
#
# The headless compositor has no seat, and that leaves no way for input to reach the window
# through the server: XWayland crashes on a pointer motion (from XTEST or a warp), and weston's
# window manager, having no keyboard focus to give, takes the X input focus away as soon as the
# program asks for it (a click does), so that XTEST keys reach nobody. Clicks and keys are sent
# to the window as events (XSendEvent), which Qt takes like the server's own.
# XWayland has no picture of its root window, so the screen is read from the window itself.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The size of weston's output, so that XWayland offers the 1600 x 900 the program would ask for.
readonly OutputSize=1920x1080
# How the program is started: as a Wayland desktop starts it, or told to use X.
readonly Launches=(session xcb)
# The one-direction scene's button (window coordinates) and "старт" in the shown panel.
read -r left top width height <<<"$OneDirectionButton"
readonly SceneButtonX=$((left + width / 2)) SceneButtonY=$((top + height / 2))
read -r left top width height <<<"$StartButton"
readonly StartX=$((left + width / 2)) StartY=$((top + height / 2))
# The boat (Img_kor) in the panel: its top and its left at home and at the end of the motion.
read -r _ BoatTop BoatHome BoatEnd <<<"$OneDirectionCarrier"
readonly BoatTop BoatHome BoatEnd
readonly Tolerance=8

# Input sent to the program's window: "click X Y" a button press and release at a point in its
# coordinates, "key NAME" a key press and release.
readonly WindowInput='
import sys
from Xlib import X, XK, display
from Xlib.protocol import event

screen = display.Display()
window = screen.create_resource_object("window", int(sys.argv[1]))
root = screen.screen().root
if sys.argv[2] == "click":
    x, y, detail = int(sys.argv[3]), int(sys.argv[4]), 1
    kinds = ((event.ButtonPress, 0), (event.ButtonRelease, X.Button1Mask))
else:
    x, y, detail = 0, 0, screen.keysym_to_keycode(XK.string_to_keysym(sys.argv[3]))
    kinds = ((event.KeyPress, 0), (event.KeyRelease, 0))
origin = root.translate_coords(window, 0, 0)
for kind, state in kinds:
    window.send_event(kind(time=X.CurrentTime, root=root, window=window, child=X.NONE,
                           root_x=origin.x + x, root_y=origin.y + y, event_x=x, event_y=y,
                           state=state, detail=detail, same_screen=1), propagate=False)
screen.sync()
'

click() {
  /usr/bin/python3 -c "$WindowInput" "$E2E_WINDOW" click "$1" "$2"
}

press_key() {
  /usr/bin/python3 -c "$WindowInput" "$E2E_WINDOW" key "$1"
}

# lib.sh's screen reads, made here to read the window's own picture (x y width height in it).
e2e_grab() {
  import -window "$E2E_WINDOW" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p'
}

e2e_grab_points() {
  local format="" point
  for point in "$@"; do
    format+="%[hex:p{${point%,*},${point#*,}}] "
  done
  import -silent -window "$E2E_WINDOW" -depth 8 -format "$format" info:- 2>/dev/null
}

# XWayland's screen and outputs as RandR reports them, one line: the screen, each output line
# and its current mode.
xwayland_outputs() {
  xrandr --current 2>/dev/null | grep -E '^Screen|connected|\*' | sed 's/  */ /g' | paste -sd '|'
}

# weston's own output as a Wayland client sees it (wl_output: position, scale, modes).
weston_outputs() {
  XDG_RUNTIME_DIR=$XHARNESS_RUNTIME_DIR WAYLAND_DISPLAY=$XHARNESS_WAYLAND_DISPLAY \
    timeout 20 weston-info 2>/dev/null | awk '
      /^interface:/ { inside = ($0 ~ /'\''wl_output'\''/); if (inside) n++; next }
      inside { gsub(/[ \t]+/, " "); line[n] = line[n] $0 }
      END { for (k = 1; k <= n; k++) print "output" line[k] }' | paste -sd '|'
}

# The boat's front (right) edge in two of its rows, "x,y" in the picture and its colour there;
# those pixels show the boat only where it has come all the way to the place probed.
BOAT_PROBES=()
boat_probes() {
  e2e_picture_pixels Img_kor
  mapfile -t BOAT_PROBES < <(awk '
    ($2 == 10 || $2 == 20) && $1 + 0 >= right[$2] + 0 { right[$2] = $1; colour[$2] = $3 }
    END { print right[10], 10, colour[10]; print right[20], 20, colour[20] }' "$E2E_PIXELS")
}

# "yes" when the boat's front edge shows with the boat's left at the given panel x.
boat_at() {
  local left=$1 probe points=() colours=() fields=() seen
  for probe in "${BOAT_PROBES[@]}"; do
    read -r -a fields <<<"$probe"
    points+=("$((PanelLeft + left + fields[0])),$((BoatTop + fields[1]))")
    colours+=("${fields[2]}")
  done
  seen=$(e2e_grab_points "${points[@]}")
  awk -v seen="$seen" -v wanted="${colours[*]}" -v tol="$Tolerance" "$E2E_AWK_COLOURS"'
    BEGIN {
      n = split(seen, s, " "); split(wanted, w, " ")
      ok = n == 2
      for (k = 1; k <= n; k++) if (!colour_within(s[k], w[k], tol)) ok = 0
      print ok ? "yes" : "no"
    }'
}

boat_at_home() {
  [ "$(boat_at "$BoatHome")" == yes ]
}

boat_arrived() {
  [ "$(boat_at "$BoatEnd")" == yes ]
}

# Starts the program in the session and waits until its window is painted.
launch() {
  local how=$1
  local -a environment
  e2e_kill_program
  case "$how" in
    session)
      environment=(env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$XHARNESS_WAYLAND_DISPLAY"
        XDG_RUNTIME_DIR="$XHARNESS_RUNTIME_DIR")
      ;;
    xcb)
      mkdir -p "$E2E_WORK/runtime"
      chmod 700 "$E2E_WORK/runtime"
      environment=(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime")
      ;;
  esac
  "${environment[@]}" "$E2E_PROGRAM" </dev/null >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
  e2e_wait_for e2e_find_window || e2e_abort "$how: no visible window named Ведарис appeared"
  e2e_wait_for e2e_window_idle || true
  echo "window at (outer, with weston's frame): $(e2e_outer_geometry);" \
    "client area at $(e2e_client_origin), $(client_size)"
  # weston's frame, as X sees it, holds its shadow too: taken for the outer size, it would
  # leave too small a window for the controls.
  e2e_expect "$how: the client area holds the stored 1584x462" yes "$(holds_stored_client)"
  e2e_wait_for e2e_window_painted || e2e_abort "$how: the window was never painted"
}

client_size() {
  echo "$(e2e_winfo "$E2E_WINDOW" Width)x$(e2e_winfo "$E2E_WINDOW" Height)"
}

holds_stored_client() {
  local size
  size=$(client_size)
  [ "${size%x*}" -ge 1584 ] && [ "${size#*x}" -ge 462 ] && echo yes || echo "no: $size"
}

xharness_start_weston "$OutputSize" || e2e_abort "weston with XWayland did not start"
E2E_WORK="$XHARNESS_DIR/e2e"
mkdir "$E2E_WORK"
export DISPLAY=$XHARNESS_DISPLAY
echo "weston at $OutputSize, XWayland on $DISPLAY"
boat_probes

xwayland_before=$(xwayland_outputs)
weston_before=$(weston_outputs)
e2e_expect "XWayland's output at the start" "XWAYLAND0 connected $OutputSize+0+0" \
  "$(xrandr --current | grep -o "^XWAYLAND0 connected [0-9x+]*")"
[ -n "$weston_before" ] || e2e_abort "weston reports no output"
echo "weston's output: $weston_before"

for how in "${Launches[@]}"; do
  echo "== started as: $how"
  launch "$how"

  click "$SceneButtonX" "$SceneButtonY"
  e2e_wait_for boat_at_home ||
    e2e_fail "$how: the one-direction scene with its boat at home did not show"
  e2e_expect "$how: the boat at home in the one-direction scene" yes "$(boat_at "$BoatHome")"
  e2e_expect "$how: the boat at its end before the start" no "$(boat_at "$BoatEnd")"
  click "$StartX" "$StartY"
  e2e_wait_for boat_arrived || e2e_fail "$how: the boat did not come to its end position"
  e2e_expect "$how: the boat has left home" no "$(boat_at "$BoatHome")"

  e2e_expect "$how: XWayland's outputs while running" "$xwayland_before" "$(xwayland_outputs)"
  e2e_expect "$how: weston's outputs while running" "$weston_before" "$(weston_outputs)"
  press_key Escape
  e2e_wait_exit
  e2e_expect "$how: exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "$how: XWayland's outputs after the end" "$xwayland_before" "$(xwayland_outputs)"
  e2e_expect "$how: weston's outputs after the end" "$weston_before" "$(weston_outputs)"
done
