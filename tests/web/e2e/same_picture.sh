#!/usr/bin/env bash
# The page in Debian's headless chromium and the Linux build draw the same scene states as the
# same picture: the stand, and each demonstration's reveal run to its end. The Linux build runs
# on the end-to-end tests' dummy Xorg; the page (same_picture_states.js) shows the same states
# and gives the same areas of its client area. Each state's picture area is compared as
# tests/e2e/same_picture_lib.sh says: GIF pictures pixel for pixel, JPEG backgrounds within the
# bounds the Windows comparison uses.
#
#   same_picture.sh <web build directory> <Linux build directory>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/../../e2e source=lib.sh
source "$here/../../e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR/../../e2e source=same_picture_lib.sh
source "$here/../../e2e/same_picture_lib.sh"

usage="usage: same_picture.sh <web build directory> <Linux build directory>"
web_build=${1:?$usage}
linux_build=${2:?$usage}

# The scene buttons' and panels' captions, by the button's name in the table of states.
declare -A ButtonCaption=(
  [Btn_v_odnom]="движение в одном направлении"
  [Btn_protiv]="в противоположных направлениях"
  [Btn_exp]="движение под углом"
)
declare -A PanelCaption=(
  [Btn_v_odnom]="Движение в одном направлении"
  [Btn_protiv]="Движение в противоположных направлениях"
  [Btn_exp]="Движение под углом"
)

e2e_init "$linux_build/app/vedaris"
e2e_start_server dummy
take_pictures linux

# The same states in the page, each area with the same masks painted over.
lines=()
for row in "${States[@]}"; do
  IFS='|' read -r name button background over _ <<<"$row"
  # shellcheck disable=SC2086 # lists of pictures
  box=$(pictures_box $background $over)
  if [ "$button" == - ]; then
    lines+=("$name|-|-|$box")
  else
    lines+=("$name|${ButtonCaption[$button]}|${PanelCaption[$button]}|$box")
  fi
done
printf '%s\n' "${lines[@]}" |
  node "$here/same_picture_states.js" "$web_build/vedaris.html" "$E2E_WORK" "$PanelLeft" "$PanelTop" ||
  e2e_abort "the page did not show every state"
for row in "${States[@]}"; do
  IFS='|' read -r name _ background over masks <<<"$row"
  # shellcheck disable=SC2086 # lists of pictures
  read -r left top _ _ <<<"$(pictures_box $background $over)"
  mapfile -t draws < <(mask_draws "$left" "$top" "$masks")
  "$IM_CONVERT" "$E2E_WORK/web.$name.png" -alpha off -fill magenta "${draws[@]}" -depth 8 \
    "$E2E_WORK/web.$name.ppm"
done
same_picture_compare web
