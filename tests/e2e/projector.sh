#!/usr/bin/env bash
# A second output beside the laptop's panel, as in a classroom with a projector: mirrored (with
# and without a 1600 x 900 mode of its own, and at another size from the same corner), extended
# to the right, and on a server whose panel has no 1600 x 900 at all. While the program runs no output is off, a mirror follows the panel
# where it can, an extended output stays beside it, and the window stands on the panel; after
# Escape, SIGTERM and kill -9 (then the guardian restores) the whole configuration is back as it
# was: every output's mode, place and rotation, the primary and the screen size. Where the
# switch is refused nothing is asked of the server at all, at the start or at the end.
#
# The dummy driver offers its configured modes on every output that is lit, so a projector
# without 1600 x 900 is made on the server that has no such mode, with the panel given one of
# its own. Every RandR change during a run is watched from a client of the test's own (xev),
# which would see an output turned off even for a moment.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=randr_watch.sh
source "$(dirname "$0")/randr_watch.sh"
e2e_init "$@"

readonly Modeline1600x900="112.63 1600 1696 1856 2112 900 903 908 934 -hsync +vsync"

# server ; case ; a 1600x900 mode given to the panel (yes/no) ; the projector's modes ; its mode
# and how it stands ; the configuration at the start ; while running ; the window's outer geometry
readonly Cases=(
  "dummy;mirrored, the projector offers 1600x900;no;1920x1080 1600x900;--mode 1920x1080 --same-as DUMMY0;\
screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+0+0 normal;\
screen 1600x900 | DUMMY0* 1600x900+0+0 normal | DUMMY1 1600x900+0+0 normal;\
$OuterGeometryOnScreenMode"
  "dummy;mirrored, the projector of another size offers 1600x900;no;1280x1024 1600x900;\
--mode 1280x1024 --same-as DUMMY0;\
screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1280x1024+0+0 normal;\
screen 1600x900 | DUMMY0* 1600x900+0+0 normal | DUMMY1 1600x900+0+0 normal;\
$OuterGeometryOnScreenMode"
  "dummy;extended right of the panel;no;1920x1080 1600x900;--mode 1920x1080 --right-of DUMMY0;\
screen 3840x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+1920+0 normal;\
screen 3520x1080 | DUMMY0* 1600x900+0+0 normal | DUMMY1 1920x1080+1600+0 normal;\
$OuterGeometryOnScreenMode"
  "dummy-no-1600x900;refused: the panel has no 1600x900;no;1920x1080;--mode 1920x1080 --same-as DUMMY0;\
screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+0+0 normal;\
screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+0+0 normal;\
160 290 $OuterSize"
  "dummy-no-1600x900;mirrored, the projector has no 1600x900;yes;1920x1080;--mode 1920x1080 --same-as DUMMY0;\
screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+0+0 normal;\
screen 1920x1080 | DUMMY0* 1600x900+0+0 normal | DUMMY1 1920x1080+0+0 normal;\
$OuterGeometryOnScreenMode"
)
readonly Endings=(Escape TERM KILL)

# The panel alone at 1920 x 1080, primary; then the case's own modes and the projector lit.
# The panel alone at 1920 x 1080, primary; then the case's own modes and the projector lit.
arrange() {
  local panel_mode=$1 projector_modes=$2 placement=$3 mode
  xrandr --output DUMMY1 --off --output DUMMY0 --mode 1920x1080 --pos 0x0 --rotate normal --primary
  if [ "$panel_mode" == yes ]; then
    # shellcheck disable=SC2086 # the mode line is many words
    grep -q '^ *1600x900 ' <<<"$(xrandr --current)" || xrandr --newmode 1600x900 $Modeline1600x900
    xrandr --addmode DUMMY0 1600x900
  fi
  for mode in $projector_modes; do
    xrandr --addmode DUMMY1 "$mode"
  done
  # shellcheck disable=SC2086 # the mode and placement are many words
  xrandr --output DUMMY1 $placement
}

server=""
for row in "${Cases[@]}"; do
  IFS=';' read -r variant name panel_mode projector_modes placement start running window <<<"$row"
  if [ "$variant" != "$server" ]; then
    stop_watch
    [ -z "$server" ] || xharness_stop
    e2e_start_server "$variant"
    server=$variant
  fi
  for ending in "${Endings[@]}"; do
    echo "== $name; ended by $ending"
    stop_watch
    arrange "$panel_mode" "$projector_modes" "$placement"
    start_watch
    e2e_expect "configuration at the start" "$start" "$(e2e_screen_layout)"
    set_time=$(randr_set_time)

    e2e_launch
    guardian=$(pgrep -P "$E2E_PID" | head -n 1 || true)
    [ -n "$guardian" ] || e2e_fail "no guardian process beside the program"
    e2e_expect "configuration while running" "$running" "$(e2e_screen_layout)"
    e2e_expect "window outer geometry (x y size)" "$window" "$(e2e_outer_geometry)"

    case "$ending" in
      Escape)
        e2e_key Escape
        expected_exit=0
        ;;
      TERM)
        kill -s TERM "$E2E_PID"
        expected_exit=0
        ;;
      KILL)
        # What a signal to the whole process group would bring the guardian: it lives on.
        if [ -n "$guardian" ]; then
          for signal in INT TERM HUP QUIT; do
            kill -s "$signal" "$guardian" 2>/dev/null || true
          done
        fi
        killed_at=$(now_ms)
        kill -s KILL "$E2E_PID"
        expected_exit=137
        ;;
    esac
    e2e_wait_exit
    e2e_expect "exit code after $ending" "$expected_exit" "$E2E_EXIT"
    e2e_wait_for layout_is "$start" || true
    if [ "$ending" == KILL ] && [ "$start" != "$running" ]; then
      echo "info: the guardian's restore was seen $(($(now_ms) - killed_at)) ms after the kill"
    fi
    e2e_expect "configuration after $ending" "$start" "$(e2e_screen_layout)"
    if [ -n "$guardian" ]; then
      e2e_wait_for guardian_gone "$guardian" || true
      e2e_expect "guardian ended with the program" yes "$(guardian_gone "$guardian" && echo yes || echo no)"
    fi
    stop_watch
    e2e_expect "times the panel or the projector went dark on the way" 0 "$(darkenings)"
    if [ "$start" == "$running" ]; then
      e2e_expect "the server's configuration time (no request made)" "$set_time" "$(randr_set_time)"
    fi
  done
done
