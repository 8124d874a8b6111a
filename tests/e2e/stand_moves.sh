#!/usr/bin/env bash
# The stand, shown at start, really moves: in two screenshots about a second apart the bird has
# flown to the left and the car has driven to the right, each by a plausible distance for its
# step (bird 1 px, car 2 px per 10 ms tick, allowing for a slow machine), each within its own
# rows, the car's wheels on the road of the city picture throughout. Escape then ends the
# program with exit code 0.
#
# A sprite is found as the pixels of the screenshot that differ from the city picture at its
# place: nothing else is painted over the picture, so they are the sprite's opaque pixels.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The city picture, the stand panel's background, and its place in the panel.
read -r city_file CityLeft CityTop <<<"${PanelBackground[GB3]}"
readonly City=$IMAGES/$city_file CityLeft CityTop
# The road along the bottom of the city picture (rows of the picture).
readonly RoadTop=300 RoadBottom=317
# A screen pixel belongs to a sprite when its grey level differs from the picture's by more.
readonly Threshold=10%
# Seconds between the two screenshots of a pair.
readonly Pause=1

# One row per sprite:
#   name | picture | Top | direction (-1 left, 1 right) | speed range, px per second |
#   first and last Left of its loop | rows of the city picture searched (first, count)
# The bird is searched above the car's rows, the car in the rows from just above it to the
# picture's bottom.
readonly Sprites=(
  "bird|Rx_pt|80|-1|30 110|1120 2|0 271"
  "car|Rx_a|328|1|60 220|-30 1126|271 47"
)

[ -f "$City" ] || e2e_abort "no city picture $city_file in the artwork"
read -r CityWidth CityHeight <<<"$("$IM_CONVERT" "$City" -format '%w %h' info:)"

# The size of a sprite's frames and the lowest row that any of its frames paints.
sprite_size() {
  "$IM_CONVERT" "$IMAGES/$1.gif" -coalesce -format '%W %H %@\n' info: |
    awk '{ split($3, g, /[x+]/); bottom = g[4] + g[2] - 1; if (bottom > low) low = bottom; w = $1; h = $2 }
         END { print w, h, low }'
}

# Takes a screenshot of the city picture's place and sets SHOT_TIME to the time of the grab in
# microseconds.
SHOT_TIME=""
city_shot() {
  local origin
  read -r -a origin <<<"$(e2e_client_origin)"
  import -silent -window root \
    -crop "${CityWidth}x${CityHeight}+$((origin[0] + PanelLeft + CityLeft))+$((origin[1] + PanelTop + CityTop))" \
    +repage "$1" 2>/dev/null
  # import reads the screen at the very end of its run.
  SHOT_TIME=${EPOCHREALTIME/[.,]/}
}

# The box of the pixels that differ from the city picture in the given rows, in panel
# coordinates: "left top right bottom", or "none".
sprite_box() {
  local shot=$1 first=$2 count=$3
  "$IM_CONVERT" "$shot" "$City" -compose difference -composite -colorspace gray \
    -threshold "$Threshold" -crop "${CityWidth}x${count}+0+${first}" +repage \
    -format '%[fx:maxima] %@' info: 2>/dev/null |
    awk -v dx="$CityLeft" -v dy="$((CityTop + first))" '
      $1 == 0 { print "none"; exit }
      { split($2, g, /[x+]/); printf "%d %d %d %d\n", g[3] + dx, g[4] + dy, g[3] + g[1] - 1 + dx, g[4] + g[2] - 1 + dy }'
}

e2e_start_server dummy
e2e_launch

for row in "${Sprites[@]}"; do
  IFS='|' read -r name picture top direction speeds loop rows <<<"$row"
  read -r slow fast <<<"$speeds"
  read -r loop_from loop_to <<<"$loop"
  read -r first count <<<"$rows"
  read -r width height lowest <<<"$(sprite_size "$picture")"
  echo "== $name ($picture, ${width}x${height}, lowest painted row $lowest)"

  measured=""
  for _ in 1 2 3; do
    city_shot "$E2E_WORK/a.png"
    time_a=$SHOT_TIME
    sleep "$Pause"
    city_shot "$E2E_WORK/b.png"
    time_b=$SHOT_TIME
    box_a=$(sprite_box "$E2E_WORK/a.png" "$first" "$count")
    box_b=$(sprite_box "$E2E_WORK/b.png" "$first" "$count")
    if [ "$box_a" == none ] || [ "$box_b" == none ]; then
      e2e_fail "$name: not found over the city picture (boxes: $box_a / $box_b)"
      break
    fi
    read -r al _ ar ab <<<"$box_a"
    read -r bl _ br bb <<<"$box_b"
    # Both shots: the sprite in its own rows and no wider than its frames (no traces left).
    for box in "$box_a" "$box_b"; do
      read -r l t r b <<<"$box"
      if [ "$t" -lt "$top" ] || [ "$b" -gt $((top + height - 1)) ]; then
        e2e_fail "$name: painted in rows $t..$b, outside its rows $top..$((top + height - 1))"
      fi
      if [ $((r - l + 1)) -gt "$width" ]; then
        e2e_fail "$name: the changed pixels span $((r - l + 1)) columns ($l..$r), more than its $width"
      fi
    done
    # The front edge moves with the sprite: the bird's left end, the car's right end.
    if [ "$direction" -lt 0 ]; then
      edge_a=$al edge_b=$bl
    else
      edge_a=$ar edge_b=$br
    fi
    shift_px=$(((edge_b - edge_a) * direction))
    elapsed=$(((time_b - time_a) / 1000))
    if [ "$shift_px" -lt 0 ]; then
      # Gone round its loop between the shots? Only if the front edge was near the end of the
      # path in the first shot and near its start in the second.
      reach=$((fast * elapsed / 1000 + width))
      front_offset=$((direction > 0 ? width : 0))
      to_end=$(((loop_to + front_offset - edge_a) * direction))
      from_start=$(((edge_b - loop_from - front_offset) * direction))
      if [ "$to_end" -le "$reach" ] && [ "$from_start" -le "$reach" ]; then
        echo "$name went round its loop between the shots (front edge at x $edge_a, then $edge_b); again"
        continue
      fi
    fi
    measured=$(awk -v s="$shift_px" -v t="$elapsed" 'BEGIN { printf "%d", s * 1000 / t }')
    echo "$name: front edge at x $edge_a, $elapsed ms later at x $edge_b: $measured px per second"
    break
  done
  if [ -n "$measured" ]; then
    e2e_expect "$name: speed $slow..$fast px per second in its direction" yes \
      "$([ "$measured" -ge "$slow" ] && [ "$measured" -le "$fast" ] && echo yes || echo "no ($measured)")"
  elif [ "$box_a" != none ] && [ "$box_b" != none ]; then
    e2e_fail "$name: its motion could not be measured in 3 pairs of screenshots"
  fi
  if [ "$name" == car ] && [ "$box_a" != none ] && [ "$box_b" != none ]; then
    wheels=$((top + lowest))
    e2e_expect "car: lowest painted row (the wheels) in both shots" "$wheels $wheels" "$ab $bb"
    e2e_expect "car: the wheels' row lies on the road (rows $((CityTop + RoadTop))..$((CityTop + RoadBottom)))" yes \
      "$([ "$wheels" -ge $((CityTop + RoadTop)) ] && [ "$wheels" -le $((CityTop + RoadBottom)) ] && echo yes || echo no)"
  fi
done

e2e_expect "the program is still running" yes "$(kill -0 "$E2E_PID" 2>/dev/null && echo yes || echo no)"
e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
