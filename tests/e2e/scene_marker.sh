#!/usr/bin/env bash
# The scene buttons move the scene marker, read back from the screen: a 23 x 23 lamp with a
# slate blue-grey outline and a lime field, standing 26 pixels left of the shown scene's button
# at the buttons' top, and nowhere to be seen while the stand is shown. The exit button returns
# from a scene to the stand without ending the program; Escape then ends it even though a
# clicked button holds the focus. Keys typed at start press nothing: no button holds the focus
# then, so Space and Enter cannot close the program through the exit button.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

readonly Outline=#606080
readonly UpperField=#C0E000
readonly LowerField=#A0C000

# Which of the marker's places show the marker on the screen now: their Left values, "none",
# or "partly@<Left>" where only some of the lamp's pixels are there. The probes are the middle
# of each outline edge and one pixel of each half of the field; the pixels just outside the
# left and top edges must not be outline, which pins the lamp to the exact place.
marker_places() {
  local strip left verdict found=()
  # One grab of the strip of the window that holds all the places, from a row above them (the
  # marker stands at the buttons' top).
  strip=$(e2e_grab 0 $((ButtonTop - 1)) 800 26)
  for left in "${MarkerPlaces[@]}"; do
    verdict=$(awk -v l="$left" -v t=1 -v o="$Outline" -v u="$UpperField" -v d="$LowerField" '
      { colour[$1 "," $2] = toupper($3) }
      function at(x, y) { return colour[x "," y] }
      END {
        hits = (at(l, t + 11) == o) + (at(l + 22, t + 11) == o) + (at(l + 11, t) == o) + \
               (at(l + 11, t + 22) == o) + (at(l + 11, t + 6) == u) + (at(l + 11, t + 16) == d)
        outside = (at(l - 1, t + 11) == o) + (at(l + 11, t - 1) == o)
        if (hits == 6 && outside == 0) print "yes"; else if (hits == 0) print "no"; else print "partly"
      }' <<<"$strip")
    case "$verdict" in
      yes) found+=("$left") ;;
      partly) found+=("partly@$left") ;;
    esac
  done
  if [ "${#found[@]}" -eq 0 ]; then
    echo none
  else
    echo "${found[*]}"
  fi
}

# Waits for the repaint to show the expected places, then reports what the screen showed last.
expect_marker() {
  local what=$1 expected=$2 seen deadline=$((SECONDS + E2E_PATIENCE))
  while seen=$(marker_places) && [ "$seen" != "$expected" ] && [ "$SECONDS" -lt "$deadline" ]; do
    sleep 0.1
  done
  e2e_expect "$what" "$expected" "$seen"
}

# button clicked (in its middle) | marker place afterwards
clicks=(
  "Btn_v_odnom $MarkerOneDirection"
  "Btn_protiv $MarkerOppositeDirections"
  "Btn_exp $MarkerAngle"
  "Btn_exp $MarkerAngle"
  "Btn_v_odnom $MarkerOneDirection"
  "Btn_close none"
  "Btn_protiv $MarkerOppositeDirections"
)

e2e_launch
expect_marker "marker at start (stand shown)" none
# Events are handled in order, so once the first click below shows its effect these keys have
# been handled too.
for key in a 1 space Return; do
  e2e_key "$key"
done
for row in "${clicks[@]}"; do
  read -r button place <<<"$row"
  e2e_click_middle "${WindowButton[$button]}"
  expect_marker "marker after a click on $button" "$place"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "the program ended after a click on $button"
done

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
