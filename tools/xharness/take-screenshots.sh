#!/usr/bin/env bash
# Takes the README's screenshots of the program on a private X server (Xorg, dummy driver):
#
#   tools/xharness/take-screenshots.sh <program> <out-dir>
#
# writes <out-dir>/stand.png (the home scene with the bird and the car crossing the city) and
# one-direction.png, opposite-directions.png and angle.png (each demonstration in its revealed
# state after a full run), each the program's 1600 x 500 window and nothing else. A scene
# counts as revealed once its panel has stood still for longer than the pause between two
# reveal steps. Exits non-zero if the program does not come up or a scene never settles.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../../tests/e2e/lib.sh
source "$(dirname "$0")/../../tests/e2e/lib.sh"

# (IM_CONVERT, ImageMagick's convert by its full path, comes from the library.)
readonly IM_COMPARE=/usr/bin/compare

program=${1:?usage: take-screenshots.sh <program> <out-dir>}
out=${2:?usage: take-screenshots.sh <program> <out-dir>}
e2e_init "$program"
mkdir -p "$out"

# How long the stand runs before its picture: the car has come well into the city by then.
readonly StandWait=2.2
# "старт" in a demonstration panel, in window coordinates.
readonly StartX=71 StartY=365
# Still for this long (seconds) means the reveal is over: its steps come 0.5 s apart.
readonly Settled=0.9

# name | scene button (window x, y) | its motion takes at least (seconds)
readonly Scenes=(
  "one-direction|194 419|4.8"
  "opposite-directions|564 419|2.7"
  "angle|934 419|7.7"
)

# The window's rectangle on the screen, as import's -crop wants it.
window_geometry() {
  local x y size
  read -r x y size <<<"$(e2e_outer_geometry)"
  echo "${size}+${x}+${y}"
}

grab_window() {
  import -silent -window root -crop "$(window_geometry)" +repage "$1" 2>/dev/null
}

# Writes the window's picture without the time stamps that would make every run's file new.
save_window() {
  grab_window "$E2E_WORK/shot.png"
  "$IM_CONVERT" "$E2E_WORK/shot.png" -strip -define png:exclude-chunks=date,time "$1"
  echo "wrote $1 ($("$IM_CONVERT" "$1" -format '%wx%h' info:))"
}

window_still() {
  grab_window "$E2E_WORK/a.png"
  sleep "$Settled"
  grab_window "$E2E_WORK/b.png"
  [ "$("$IM_COMPARE" -metric AE "$E2E_WORK/a.png" "$E2E_WORK/b.png" null: 2>&1 || true)" == 0 ]
}

# Keeps the pointer off the window, so that no button is drawn as hovered.
pointer_away() {
  xdotool mousemove --sync 800 880
}

e2e_start_server dummy
e2e_launch
pointer_away
sleep "$StandWait"
save_window "$out/stand.png"

for row in "${Scenes[@]}"; do
  IFS='|' read -r name button motion <<<"$row"
  read -r bx by <<<"$button"
  e2e_click "$bx" "$by"
  e2e_click "$StartX" "$StartY"
  pointer_away
  sleep "$motion"
  E2E_PATIENCE=60 e2e_wait_for window_still || e2e_abort "$name: the scene did not settle"
  save_window "$out/$name.png"
done

e2e_key Escape
e2e_wait_exit
[ "$E2E_EXIT" == 0 ] || e2e_abort "the program ended with $E2E_EXIT"
