#!/usr/bin/env bash
# A demonstration reset and started again inside its own staged reveal: "старт", and once the
# carrier has stopped at its end (in the reveal's first pause) "сброс" and "старт" at once. The
# reset and the start run inside the reveal's next pause; the restarted timer then ticks in each
# pause that remains (one tick a pause: a thread blocked in a pause delivers none, and missed
# ticks are not made up), so the carrier, back at home, is seen at least one step on before the
# formula appears, and no more steps than pauses remained, and it moves on freely once the reveal has ended. A program that holds the
# timer back while its own handler runs leaves the carrier at home until the formula shows.
#
# Screenshots of the panel are taken as fast as they come from the clicks until a second after
# the formula was seen. In each, the carrier's advance is the rightmost column, right of its front
# edge at home and in its own rows, that differs from the scene as it came up; the formula is
# shown where its box differs from that first screenshot.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# One row per demonstration:
#   name | scene button | carrier picture, Top, home Left, end Left | carrier rows probed (first
#   and last, in the picture, clear of the walker and the arrows) | px per tick | reveal steps |
#   formula picture@Left,Top
readonly Scenes=(
  "one-direction|$OneDirectionButton|$OneDirectionCarrier|10 20|3|4|Img_form1@1216,36"
  "opposite-directions|$OppositeDirectionsButton|$OppositeDirectionsCarrier|10 40|5|6|Img_f2@1216,40"
  "angle|$AngleButton|$AngleCarrier|120 150|4|4|Img_3f@1216,40"
)
# A screen colour counts as a picture's colour when no channel differs by more than this.
readonly Tolerance=8
# A pixel differs from the first screenshot when its grey level differs by more.
readonly Threshold=10%
# How many columns right of the carrier's front edge at home are looked at.
readonly WatchedColumns=40
# Seconds of screenshots after the formula was first seen.
readonly AfterFormula=1

# "x,y colour" of the rightmost opaque pixel of the picture's row, one line.
front_edge() {
  e2e_picture_pixels "$1"
  awk -v r="$2" '$2 == r && $1 + 0 >= x + 0 { x = $1; c = $3 } END { print x "," r, c }' "$E2E_PIXELS"
}

# The rightmost opaque column of the picture over its rows first..last.
rightmost_column() {
  e2e_picture_pixels "$1"
  awk -v a="$2" -v b="$3" '$2 >= a && $2 <= b && $1 + 0 > x + 0 { x = $1 } END { print x }' "$E2E_PIXELS"
}

panel_geometry() {
  local origin
  read -r -a origin <<<"$(e2e_client_origin)"
  echo "${ShownPanelWidth}x${PanelHeight}+$((origin[0] + PanelLeft))+$((origin[1] + PanelTop))"
}

now_ms() {
  local t=$EPOCHREALTIME
  t=${t/[.,]/}
  echo "$((t / 1000))"
}

# Whether the carrier's front edge is seen at its end place in every row probed.
carrier_at_end() {
  local probe point colour seen
  local -a points=() colours=()
  for probe in "${EndProbes[@]}"; do
    read -r point colour <<<"$probe"
    points+=("$point") colours+=("$colour")
  done
  read -r -a seen <<<"$(e2e_grab_points "${points[@]}")" || return 1
  [ "${#seen[@]}" -eq "${#points[@]}" ] || return 1
  for i in "${!points[@]}"; do
    awk "$E2E_AWK_COLOURS"' BEGIN { exit !colour_within(ARGV[1], ARGV[2], ARGV[3]) }' \
      "${seen[$i]}" "${colours[$i]}" "$Tolerance" || return 1
  done
}

# "left right" of the columns where a region of a screenshot differs from the same region of
# the first one, counted from the region's left, or "none"; the region is "WxH+X+Y" in the panel.
changed_columns() {
  "$IM_CONVERT" \( "$1" -crop "$3" +repage \) \( "$2" -crop "$3" +repage \) -compose difference \
    -composite -colorspace gray -threshold "$Threshold" -scale "${3%%x*}x1!" -depth 8 txt:- 2>/dev/null |
    awk -F '[,: ]+' 'NR > 1 && $0 !~ /#000000/ { if (left == "") left = $1; right = $1 }
      END { print (left == "" ? "none" : left " " right) }'
}

e2e_start_server dummy
e2e_launch

for row in "${Scenes[@]}"; do
  IFS='|' read -r scene button carrier rows step nsteps formula <<<"$row"
  read -r cpicture ctop chome cend <<<"$carrier"
  read -r first last <<<"$rows"
  echo "== $scene"

  EndProbes=()
  for r in $first $last; do
    read -r point colour <<<"$(front_edge "$cpicture" "$r")"
    EndProbes+=("$((PanelLeft + cend + ${point%,*})),$((PanelTop + ctop + r)) $colour")
  done
  front=$((chome + $(rightmost_column "$cpicture" "$first" "$last")))
  carrier_strip="${WatchedColumns}x$((last - first + 1))+$((front + 1))+$((ctop + first))"
  fpicture=${formula%@*} fplace=${formula#*@}
  formula_box="$("$IM_CONVERT" "$IMAGES/$fpicture.gif[0]" -format '%wx%h' info:)+${fplace%,*}+${fplace#*,}"

  e2e_click_middle "$button"
  sleep 1
  geometry=$(panel_geometry)
  import -silent -window root -crop "$geometry" +repage "$E2E_WORK/first.ppm" ||
    e2e_abort "$scene: no screenshot of the panel"
  [ "$(changed_columns "$E2E_WORK/first.ppm" "$E2E_WORK/first.ppm" "$carrier_strip")" == none ] ||
    e2e_abort "$scene: the screenshot does not compare with itself"

  e2e_click_middle "$StartButton"
  E2E_PATIENCE=30 e2e_wait_for carrier_at_end ||
    e2e_abort "$scene: the carrier was not seen at its end place"
  e2e_click_middle "$ResetButton"
  e2e_click_middle "$StartButton"

  # Screenshots, "index milliseconds" a line, until a second after the formula was seen.
  rm -rf "$E2E_WORK/shots"
  mkdir "$E2E_WORK/shots"
  : >"$E2E_WORK/times"
  shots=0 formula_at="" deadline=$((SECONDS + nsteps + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    shot="$E2E_WORK/shots/$shots.ppm"
    import -silent -window root -crop "$geometry" +repage "$shot" 2>/dev/null || continue
    now=$(now_ms)
    echo "$shots $now" >>"$E2E_WORK/times"
    shots=$((shots + 1))
    if [ -z "$formula_at" ] && [ "$(changed_columns "$shot" "$E2E_WORK/first.ppm" "$formula_box")" != none ]; then
      formula_at=$now
    fi
    [ -z "$formula_at" ] || [ "$((now - formula_at))" -lt $((AfterFormula * 1000)) ] || break
  done
  kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "$scene: the program ended during the reveal"
  [ -n "$formula_at" ] || { e2e_fail "$scene: the formula was not seen after the restart"; continue; }

  # The carrier's advance from home in steps, in each screenshot up to the formula's, and in the
  # last one.
  before=0 last_advance=0
  while read -r index time; do
    read -r _ right <<<"$(changed_columns "$E2E_WORK/shots/$index.ppm" "$E2E_WORK/first.ppm" "$carrier_strip")"
    advance=0
    [ -z "$right" ] || advance=$(((right + 1 + step / 2) / step))
    [ "$time" -ge "$formula_at" ] || [ "$advance" -le "$before" ] || before=$advance
    last_advance=$advance
  done <"$E2E_WORK/times"
  echo "$scene: $shots screenshots; the carrier was seen $before steps on before the formula," \
    "$last_advance steps (or more) at the end"
  # The clicks land in the first pause at the earliest and are handled in the second.
  most=$((nsteps - 2))
  e2e_expect "$scene: steps on before the formula, 1 to $most (one a remaining pause)" yes \
    "$([ "$before" -ge 1 ] && [ "$before" -le "$most" ] && echo yes || echo "no ($before)")"
  e2e_expect "$scene: moving on after the reveal" yes \
    "$([ "$last_advance" -gt "$before" ] && echo yes || echo "no ($last_advance)")"

  e2e_click_middle "$ResetButton"
  sleep 0.5
done

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
