#!/usr/bin/env bash
# The staged reveal of each demonstration, watched on the screen while it runs: after "старт"
# the carrier travels to its end position and stops, then the annotation pictures appear one
# step at a time, in order, about half a second apart (the first about half a second after the
# carrier stopped); in the opposite-directions scene the arrow S2 is first shown at its stored
# place, then lowered, then slid left. After the reveal the carrier stands at its end position,
# not at home; "сброс" then brings back the scene as it was before the run. The program keeps
# running throughout and ends with exit code 0 on Escape.
#
# A background loop takes a screenshot of the scene panel as fast as it can and keeps only the
# colours of a few probe pixels from each, with the time before and after the grab. The probes
# lie on the arrows' lines, on the formula's letters and on the carrier's front edge at its end
# and home positions; their expected colours are read from the committed pictures.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

readonly IM_COMPARE=/usr/bin/compare

# A screen colour counts as a picture's colour when no channel differs by more than this.
readonly Tolerance=8
# Intervals between consecutive visible changes of the reveal, in milliseconds. A correct
# program leaves at least 500 ms between them: the longest interval that the screenshots allow
# must reach MinInterval (the rest of 500 ms is room for the time between a grab and its
# timestamp), and the shortest they allow may not exceed MaxInterval.
readonly MinInterval=430 MaxInterval=1500

# Probe points on the arrows (pixels of each picture): on the line, away from the head and from
# the label. The slanted arrow S of the angle scene is probed where its line crosses the columns.
declare -A LineProbes=(
  [Img_v1s1]="100,7 250,8 500,7 650,8"
  [Img_v1s2]="30,6 100,7 200,6 270,7"
  [Img_v1s]="100,31 300,32 700,31 950,32"
  [Img_2s1]="60,35 200,36 450,35 600,36"
  [Img_2s2]="40,9 70,10 150,9 210,10"
  [Img_2s]="40,14 150,15 300,14 400,15"
  [Img_3s1]="60,9 150,10 350,9 450,10"
  [Img_3s2]="27,20 28,45 27,100 28,120"
  [Img_s3]="60,18 150,42 300,83 400,110 450,124"
)

# One row per demonstration:
#   name | scene button | carrier picture, Top, home Left, end Left |
#   carrier rows probed at its front edge | walker's box at home (Left Top Width Height) |
#   nominal motion in seconds | annotation places (feature=picture@Left,Top) | reveal steps
# A step "+F" shows feature F; "A>B" moves a shown picture from place A to place B.
readonly Scenes=(
  "one-direction|$OneDirectionButton|$OneDirectionCarrier|10 20|$OneDirectionWalkerHome|4.8|\
$OneDirectionAnnotations|+S1 +S2 +S +F"
  "opposite-directions|$OppositeDirectionsButton|$OppositeDirectionsCarrier|10 25 40|\
$OppositeDirectionsWalkerHome|2.7|$OppositeDirectionsAnnotations|+S1 +S2a S2a>S2b S2b>S2c +S +F"
  "angle|$AngleButton|$AngleCarrier|60 150|$AngleWalkerHome|7.7|$AngleAnnotations|+S1 +S2 +S +F"
)

# The colour of one pixel of a picture, empty where it is transparent.
picture_colour() {
  e2e_picture_pixels "$1"
  awk -v x="$2" -v y="$3" '$1 == x && $2 == y { print $3 }' "$E2E_PIXELS"
}

# Probes of the formula: a spread of pixels in the picture's main colour (the letters). The thin
# white rim around the letters melts into the white panel, so it is never taken for them, however
# many pixels it has.
formula_probes() {
  e2e_picture_pixels "$1"
  awk "$E2E_AWK_COLOURS"'
    !colour_within($3, "FFFFFF", 24) { count[$3]++ }
    { line[NR] = $0 }
    END {
      for (c in count) if (count[c] > best) { best = count[c]; main = c }
      n = 0
      for (i = 1; i <= NR; i++) { split(line[i], f, " "); if (f[3] == main) pick[++n] = f[1] "," f[2] }
      for (k = 0; k < 8; k++) printf "%s ", pick[1 + int(k * (n - 1) / 7)]
    }' "$E2E_PIXELS"
}

# The carrier's front (right) edge in the given rows: "x,y" of the rightmost opaque pixel of
# each row. Those pixels show the carrier only once it has come all the way to the place probed.
front_edge_probes() {
  local picture=$1 row
  shift
  e2e_picture_pixels "$picture"
  for row in "$@"; do
    awk -v r="$row" '$2 == r && $1 + 0 > x + 0 { x = $1 } END { printf "%s,%s ", x, r }' "$E2E_PIXELS"
  done
}

# Fills the probe table of a scene: PROBE_TABLE holds "feature panel-x panel-y colour" lines, in
# the order in which the capture reports them; FEATURES the annotation features in order.
PROBE_TABLE=""
FEATURES=()
add_probes() {
  local feature=$1 picture=$2 left=$3 top=$4 points=$5 point colour
  for point in $points; do
    colour=$(picture_colour "$picture" "${point%,*}" "${point#*,}")
    [ -n "$colour" ] || e2e_abort "probe $point of $picture is not an opaque pixel of the picture"
    PROBE_TABLE+="$feature $((left + ${point%,*})) $((top + ${point#*,})) $colour"$'\n'
  done
}

build_probes() {
  local carrier=$1 ctop=$2 home=$3 end=$4 rows=$5 places=$6 place name picture at points
  PROBE_TABLE=""
  FEATURES=()
  # shellcheck disable=SC2086
  points=$(front_edge_probes "$carrier" $rows)
  add_probes end "$carrier" "$end" "$ctop" "$points"
  add_probes home "$carrier" "$home" "$ctop" "$points"
  for place in $places; do
    name=${place%%=*}
    picture=${place#*=}
    picture=${picture%@*}
    at=${place#*@}
    if [ -n "${LineProbes[$picture]:-}" ]; then
      points=${LineProbes[$picture]}
    else
      points=$(formula_probes "$picture")
    fi
    add_probes "$name" "$picture" "${at%,*}" "${at#*,}" "$points"
    FEATURES+=("$name")
  done
}

# What the screen must show after each number of steps: one character per annotation feature,
# 1 shown, 0 not; line k is the state after k steps.
signatures() {
  local steps=$1 step f
  declare -A shown=()
  state_line() {
    local s=""
    for f in "${FEATURES[@]}"; do s+=${shown[$f]:-0}; done
    echo "$s"
  }
  state_line
  for step in $steps; do
    case "$step" in
      +*) shown[${step#+}]=1 ;;
      *'>'*) shown[${step%>*}]=0; shown[${step#*>}]=1 ;;
    esac
    state_line
  done
}

# The -format string that makes import print the probes' colours, one word each.
probe_format() {
  awk 'NF == 4 { printf "%%[hex:p{%d,%d}] ", $2, $3 } END { printf "\\n" }' <<<"$PROBE_TABLE"
}

# The screen rectangle of the panel, or of its top part of the given height.
panel_geometry() {
  local origin left top
  read -r -a origin <<<"$(e2e_client_origin)"
  left=$((origin[0] + PanelLeft)) top=$((origin[1] + PanelTop))
  echo "${ShownPanelWidth}x${1:-$PanelHeight}+$left+$top"
}

now_us() {
  local t=$EPOCHREALTIME
  echo "${t/[.,]/}"
}

# One line "begin-us end-us colour..." for one grab of the panel.
grab_probes() {
  local geometry=$1 format=$2 begin colours
  begin=$(now_us)
  colours=$(import -silent -window root -crop "$geometry" +repage -depth 8 -format "$format" info:- \
    2>/dev/null) || return 1
  echo "$begin $(now_us) $colours"
}

CAPTURE_PID=""
# Grabs the probes over and over into a file until the stop file appears (or the test ends).
start_capture() {
  local out=$1 stop=$2 geometry=$3 format=$4 parent=$$
  rm -f "$stop"
  : >"$out"
  (
    failures=0
    while [ ! -e "$stop" ] && kill -0 "$parent" 2>/dev/null; do
      if line=$(grab_probes "$geometry" "$format"); then
        echo "$line" >>"$out"
        failures=0
      else
        failures=$((failures + 1))
        [ "$failures" -lt 20 ] || exit 1
        sleep 0.05
      fi
    done
  ) &
  CAPTURE_PID=$!
}

stop_capture() {
  [ -n "$CAPTURE_PID" ] || return 0
  touch "$2"
  wait "$CAPTURE_PID" 2>/dev/null || true
  CAPTURE_PID=""
}

# The analysis of the captured probes: see reveal_analysis.awk.

analyse() {
  local mode=$1 scene=$2 capture=$3
  printf '%s' "$PROBE_TABLE" >"$E2E_WORK/probes"
  awk -v mode="$mode" -v scene="$scene" -v tol="$Tolerance" -v minint="$MinInterval" \
    -v maxint="$MaxInterval" -v tablefile="$E2E_WORK/probes" -v sigfile="$E2E_WORK/signatures" \
    -v order_names="${FEATURES[*]}" -f "$E2E_HERE/colours.awk" -f "$E2E_HERE/reveal_analysis.awk" \
    "$E2E_WORK/probes" "$E2E_WORK/signatures" "$capture"
}

# The state one grab shows: "<steps, or -1 for no state of the reveal> <end> <home>", the
# last two 1 where the carrier's front edge is seen at that place, 0 where not.
state_now() {
  grab_probes "$(panel_geometry)" "$(probe_format)" >"$E2E_WORK/now" || return 1
  analyse state now "$E2E_WORK/now"
}

state_is() {
  [ "$(state_now)" == "$1" ]
}

# A screenshot of the panel's picture area (above the speed buttons, whose look follows the
# pointer) with the walker's home box blanked out, since the walker keeps the frame it stopped on.
panel_snapshot() {
  local file=$1 wx=$2 wy=$3 ww=$4 wh=$5
  import -silent -window root -crop "$(panel_geometry 340)" +repage "$file.full.png" 2>/dev/null
  "$IM_CONVERT" "$file.full.png" -fill magenta -draw "rectangle $wx,$wy $((wx + ww - 1)),$((wy + wh - 1))" \
    "$file"
}

differing_pixels() {
  "$IM_COMPARE" -metric AE -fuzz 3% "$1" "$2" null: 2>&1 || true
}

e2e_start_server dummy
e2e_launch

for row in "${Scenes[@]}"; do
  IFS='|' read -r scene button carrier rows walker motion places steps <<<"$row"
  read -r cpicture ctop chome cend <<<"$carrier"
  read -r wx wy ww wh <<<"$walker"
  echo "== $scene"
  build_probes "$cpicture" "$ctop" "$chome" "$cend" "$rows" "$places"
  signatures "$steps" >"$E2E_WORK/signatures"
  nsteps=$(($(wc -l <"$E2E_WORK/signatures") - 1))
  format=$(probe_format)

  e2e_click_middle "$button"
  e2e_wait_for state_is "0 0 1" ||
    e2e_abort "$scene: the scene did not come up with the carrier at home and no annotation"
  panel_snapshot "$E2E_WORK/before.png" "$wx" "$wy" "$ww" "$wh"

  capture="$E2E_WORK/capture.$scene"
  start_capture "$capture" "$E2E_WORK/stop" "$(panel_geometry)" "$format"
  sleep 0.3
  e2e_click_middle "$StartButton"
  # Wait until the last step has been seen for a while, or give up after a generous time.
  deadline=$((SECONDS + $(awk -v m="$motion" -v n="$nsteps" 'BEGIN { printf "%d", 4 * m + 2 * n + 20 }')))
  while :; do
    read -r best since _ <<<"$(analyse progress "$scene" "$capture")"
    if [ "$best" -eq "$nsteps" ] && [ "$since" -ge 700 ]; then break; fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      e2e_fail "$scene: the reveal did not come to its last step in time (most steps seen: $best)"
      break
    fi
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.25
  done
  stop_capture "$capture" "$E2E_WORK/stop"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "$scene: the program ended during the run"

  report=$(analyse report "$scene" "$capture")
  while IFS= read -r line; do
    case "$line" in
      FAIL:*) e2e_fail "${line#FAIL: }" ;;
      ok:*) echo "$line" ;;
    esac
  done <<<"$report"

  e2e_click_middle "$ResetButton"
  e2e_wait_for state_is "0 0 1" || true
  e2e_expect "$scene: after сброс (steps shown, carrier at end, carrier at home)" "0 0 1" "$(state_now)"
  panel_snapshot "$E2E_WORK/after.png" "$wx" "$wy" "$ww" "$wh"
  e2e_expect "$scene: pixels that differ from before the run, the walker aside" 0 \
    "$(differing_pixels "$E2E_WORK/before.png" "$E2E_WORK/after.png")"
  e2e_expect "$scene: the program is still running" yes \
    "$(kill -0 "$E2E_PID" 2>/dev/null && echo yes || echo no)"
done

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
