#!/usr/bin/env bash
# The picture comparison of another build with the Linux build, to be sourced after lib.sh: the
# same scene states shown by both, read from the picture area of the panel (the bounding box of
# the pictures shown, not the frame, caption, buttons or labels, which each toolkit draws in its
# own way), and compared. What moves with time is masked out of both:
#   - in a demonstration, the walker's box at its end place: it keeps whatever frame it was
#     showing when the motion stopped;
#   - on the stand, the rows of the bird and of the car across the whole picture, and the label.
# What is left falls into three parts, told apart by the committed pictures:
#   - where a GIF picture is opaque (the annotations, the carriers, a GIF background, the
#     stand's title) both builds must agree exactly: its colours are its palette's;
#   - where only a JPEG background shows, the two JPEG decoders differ: Qt's libjpeg-turbo
#     interpolates the colour planes, the IJG libjpeg inside wine's imaging component scales them
#     up by the DCT. Measured on the three JPEG backgrounds: up to 6.5 % of those pixels differ
#     by more than 8 levels of 255, 0.8 % by more than 16, 0.05 % by more than 24 and none by
#     more than 52, all along sharp colour edges; a background moved by one pixel makes 1.9 %
#     differ by more than 24 and some by 246, a blur of half a pixel 2.5 % and 96. So at most
#     JpegShare per cent may differ by more than JpegLevels, none by more than JpegMost;
#   - elsewhere the panel's own fill shows, the system's window colour, which each desktop
#     chooses for itself: not compared.
# A build's pictures are $E2E_WORK/<build>.<state>.ppm: take_pictures makes them from a program
# on the test's X server; same_picture_compare compares another build's with linux's.

# The JPEG bounds, in levels of 255 and per cent of the pixels where a JPEG shows (see above).
readonly JpegLevels=24 JpegShare=0.5 JpegMost=80
# A reveal has ended once its picture has stood still this long (longer than a step's pause).
readonly SettleSeconds=1.5

# What a demonstration shows at the end: its carrier at its end place and each annotation at
# the last place the reveal gives it, picture@Left,Top a word.
end_pictures() {
  local carrier=$1 annotations=$2 picture top end item
  read -r picture top _ end <<<"$carrier"
  declare -A final=()
  for item in $annotations; do
    item=${item#*=}
    final[${item%@*}]=${item#*@}
  done
  echo "$picture@$end,$top"
  for picture in "${!final[@]}"; do
    echo "$picture@${final[$picture]}"
  done
}

# One row per state: name | button that shows the scene ("-": shown at start) | background,
# picture@Left,Top in the panel | the pictures over it | masks, Left,Top,Width,Height in the
# panel. A walker's end box is its home box moved by its step on each tick of the motion: 241
# ticks of 4 px in one direction, 136 of 3 px in opposite directions, 129 of (4, 1) px at an
# angle.
States=(
  "stand|-|Image8@8,52|Image1@1216,48|0,80,1578,77 0,328,1578,36 1216,348,362,52"
  "one-direction|Btn_v_odnom|Image6@8,40|$(end_pictures "$OneDirectionCarrier" \
    "$OneDirectionAnnotations" | xargs)|1018,218,52,64"
  "opposite-directions|Btn_protiv|Image9@8,40|$(end_pictures "$OppositeDirectionsCarrier" \
    "$OppositeDirectionsAnnotations" | xargs)|828,205,52,64"
  "angle|Btn_exp|Image14@8,40|$(end_pictures "$AngleCarrier" "$AngleAnnotations" | xargs)|714,184,52,64"
)
readonly States

# The committed file of a picture.
picture_file() {
  local file
  for file in "$IMAGES/$1.gif" "$IMAGES/$1.jpg"; do
    [ ! -f "$file" ] || { echo "$file"; return; }
  done
  e2e_abort "no picture $1 in the artwork"
}

# "Left Top Width Height" in the panel of the bounding box of the pictures, picture@Left,Top.
pictures_box() {
  local item place file
  for item in "$@"; do
    place=${item#*@}
    file=$(picture_file "${item%@*}")
    echo "${place%,*} ${place#*,} $("$IM_CONVERT" "${file}[0]" -format '%w %h' info:)"
  done | awk '
    NR == 1 || $1 < l { l = $1 } NR == 1 || $2 < t { t = $2 }
    NR == 1 || $1 + $3 > r { r = $1 + $3 } NR == 1 || $2 + $4 > b { b = $2 + $4 }
    END { print l, t, r - l, b - t }'
}

# ImageMagick's arguments that paint the masks (Left,Top,Width,Height in the panel) into a
# picture of the box, in the colour last set with -fill.
mask_draws() {
  local left=$1 top=$2 mask mx my mw mh
  for mask in $3; do
    IFS=, read -r mx my mw mh <<<"$mask"
    printf '%s\n' -draw "rectangle $((mx - left)),$((my - top)) $((mx - left + mw - 1)),$((my - top + mh - 1))"
  done
}

# A screenshot of a box of the panel with the masks painted over, as raw pixels (the same state
# gives the same bytes).
snapshot() {
  local file=$1 box=$2 masks=$3 left top width height origin draws
  read -r left top width height <<<"$box"
  read -r -a origin <<<"$(e2e_client_origin)"
  mapfile -t draws < <(mask_draws "$left" "$top" "$masks")
  import -silent -window root \
    -crop "${width}x$height+$((origin[0] + PanelLeft + left))+$((origin[1] + PanelTop + top))" \
    +repage -depth 8 "$file.full.ppm" 2>/dev/null &&
    "$IM_CONVERT" "$file.full.ppm" -fill magenta "${draws[@]}" -depth 8 "$file"
}

# Runs a demonstration's reveal to its end: "старт", then screenshots until the picture has left
# the one before the start and then stood still for SettleSeconds.
run_reveal() {
  local name=$1 box=$2 masks=$3 before now last="" since deadline
  snapshot "$E2E_WORK/$name.before.ppm" "$box" "$masks" || return 1
  before=$(md5sum <"$E2E_WORK/$name.before.ppm")
  e2e_click_middle "$StartButton"
  deadline=$((SECONDS + 4 * E2E_PATIENCE))
  since=$EPOCHREALTIME
  while [ "$SECONDS" -lt "$deadline" ]; do
    snapshot "$E2E_WORK/$name.now.ppm" "$box" "$masks" || return 1
    now=$(md5sum <"$E2E_WORK/$name.now.ppm")
    if [ "$now" != "$last" ]; then
      last=$now
      since=$EPOCHREALTIME
    elif [ "$now" != "$before" ] &&
      awk -v a="$since" -v b="$EPOCHREALTIME" -v s="$SettleSeconds" 'BEGIN { exit !(b - a >= s) }'; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Waits, after a scene button's click, until the box no longer shows what it showed before the
# click (given as its checksum) and holds still: the scene's own panel is up. A click on
# "старт" before that, on a loaded machine, would land on the panel being left.
wait_scene_shown() {
  local box=$1 masks=$2 previous=$3 now last="" deadline=$((SECONDS + 2 * E2E_PATIENCE))
  while [ "$SECONDS" -lt "$deadline" ]; do
    snapshot "$E2E_WORK/shown.ppm" "$box" "$masks" || return 1
    now=$(md5sum <"$E2E_WORK/shown.ppm")
    [ "$now" != "$previous" ] && [ "$now" == "$last" ] && return 0
    last=$now
    sleep 0.4
  done
  return 1
}

# Shows every state with one build and keeps its picture as <build>.<state>.ppm.
take_pictures() {
  local build=$1 row name button background over masks box
  echo "== the $build build"
  e2e_launch
  for row in "${States[@]}"; do
    IFS='|' read -r name button background over masks <<<"$row"
    # shellcheck disable=SC2086 # lists of pictures
    box=$(pictures_box $background $over)
    if [ "$button" == - ]; then
      snapshot "$E2E_WORK/$build.$name.ppm" "$box" "$masks" || e2e_abort "$build: no screenshot"
      continue
    fi
    snapshot "$E2E_WORK/left.ppm" "$box" "$masks" || e2e_abort "$build: no screenshot"
    e2e_click_middle "${WindowButton[$button]}"
    wait_scene_shown "$box" "$masks" "$(md5sum <"$E2E_WORK/left.ppm")" ||
      e2e_abort "$build: the $name scene did not come up"
    run_reveal "$name" "$box" "$masks" ||
      e2e_abort "$build: the $name reveal did not come to a still end in time"
    cp "$E2E_WORK/$name.now.ppm" "$E2E_WORK/$build.$name.ppm"
  done
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "$build build: exit code after Escape" 0 "$E2E_EXIT"
}

# The two parts of a state's box that are compared, as white on black: where a GIF picture is
# opaque (<stem>.gif.png) and where only the JPEG background shows (<stem>.jpeg.png); the masks
# belong to neither.
zones() {
  local stem=$1 box=$2 background=$3 over=$4 masks=$5 left top width height item place file
  local gif=() draws
  read -r left top width height <<<"$box"
  for item in $over $background; do
    file=$(picture_file "${item%@*}")
    [[ $file == *.gif ]] || continue
    place=${item#*@}
    gif+=(\( "${file}[0]" -alpha extract \) -geometry "+$((${place%,*} - left))+$((${place#*,} - top))"
      -compose lighten -composite)
  done
  mapfile -t draws < <(mask_draws "$left" "$top" "$masks")
  "$IM_CONVERT" -size "${width}x$height" xc:black "${gif[@]}" -threshold 50% -fill black \
    "${draws[@]}" "$stem.gif.png"
  file=$(picture_file "${background%@*}")
  place=${background#*@}
  if [[ $file == *.jpg ]]; then
    read -r bw bh <<<"$("$IM_CONVERT" "$file" -format '%w %h' info:)"
    "$IM_CONVERT" -size "${width}x$height" xc:black -fill white -draw "rectangle \
$((${place%,*} - left)),$((${place#*,} - top)) $((${place%,*} - left + bw - 1)),$((${place#*,} - top + bh - 1))" \
      "$stem.gif.png" -compose minus_src -composite -fill black "${draws[@]}" "$stem.jpeg.png"
  else
    "$IM_CONVERT" -size "${width}x$height" xc:black "$stem.jpeg.png"
  fi
}

# "pixels differing-at-all beyond-levels largest" of the difference picture (the largest
# channel difference of each pixel) where the zone is white.
zone_differences() {
  "$IM_CONVERT" "$1" "$2" -compose multiply -composite -depth 8 -format %c histogram:info:- |
    awk -v levels="$3" -v zone="$4" '
      { n = $1 + 0; split($2, c, /[(,)]/); v = c[2] + 0
        if (v > 0) differ += n; if (v > levels) beyond += n; if (v > most) most = v }
      END { printf "%d %d %d %d\n", zone, differ, beyond, most }'
}

# Compares every state of the other build's pictures with the Linux build's.
same_picture_compare() {
  local other=$1 row name background over masks box stem zone count differ beyond most
  for row in "${States[@]}"; do
    IFS='|' read -r name _ background over masks <<<"$row"
    # shellcheck disable=SC2086 # lists of pictures
    box=$(pictures_box $background $over)
    stem="$E2E_WORK/$name"
    zones "$stem" "$box" "$background" "$over" "$masks"
    "$IM_CONVERT" "$E2E_WORK/$other.$name.ppm" "$E2E_WORK/linux.$name.ppm" -compose difference \
      -composite -separate -evaluate-sequence max "$stem.difference.png"
    echo "== $name: picture area $box (Left Top Width Height in the panel)"
    for zone in gif jpeg; do
      count=$("$IM_CONVERT" "$stem.$zone.png" -format '%[fx:round(mean * w * h)]' info:)
      [ "$count" -gt 0 ] || continue
      read -r count differ beyond most <<<"$(zone_differences "$stem.difference.png" \
        "$stem.$zone.png" "$JpegLevels" "$count")"
      if [ "$zone" == gif ]; then
        echo "$name, GIF pictures: $differ of $count pixels differ"
        e2e_expect "$name: pixels of the GIF pictures that differ" 0 "$differ"
      else
        echo "$name, JPEG background: $differ of $count pixels differ, $beyond by more than" \
          "$JpegLevels levels of 255, the most by $most"
        e2e_expect "$name: JPEG pixels beyond $JpegLevels levels within $JpegShare %, none beyond $JpegMost" \
          yes "$(awk -v b="$beyond" -v n="$count" -v s="$JpegShare" -v m="$most" -v top="$JpegMost" \
          'BEGIN { print (100 * b <= s * n && m <= top) ? "yes" : sprintf("no (%.2f %%, the most %d)", 100 * b / n, m) }')"
      fi
    done
  done
}
