#!/usr/bin/env bash
# A seeded storm of input: for a minute, about 50 events a second of clicks on every button of
# the window and of every scene panel ("старт", "сброс") and typed keys other than Escape
# (letters, digits, Space, Enter, Tab), sent through xdotool several to a call. Demonstrations
# start, run into their staged reveals and are reset in the middle of them; input piles up
# during the reveals' pauses and is handled at their step boundaries.
#
# Afterwards the program must still be running and sound: each scene button shows its own panel
# alone with the marker beside it and the exit button brings back the stand, its resident memory
# has grown by less than 5 % since the storm's first seconds, and Escape ends it with exit code
# 0 and the screen back at 1920 x 1080.
#
# The exit button ends the program while the stand is shown, so the storm keeps its own account
# of which panel is shown and clicks it only from a scene. Space presses the focused button, so
# Space and Enter are typed only where that cannot matter: while no button has the focus, or
# while the focused one is the button of the scene already shown (Tab makes the focus unknown
# until the next click on a button).
#
# The seed is printed; E2E_STORM_SEED=<seed> replays a run, E2E_STORM_SECONDS sets its length.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

readonly Seed=${E2E_STORM_SEED:-20240917}
readonly StormSeconds=${E2E_STORM_SECONDS:-60}
# Events per xdotool call and calls per second: 10 x 5 = 50 events a second.
readonly BatchSize=10 BatchesPerSecond=5 EventGap=0.016
readonly Tolerance=8
# When the memory is first read, in seconds into the storm: every panel has been shown and a
# few runs have begun by then.
readonly MemoryBaselineAt=5

# The rectangles clicked: the window's buttons, and "старт" and "сброс" of whichever scene
# panel is shown. Clicks keep 2 pixels inside.
declare -A Button=(
  [Btn_v_odnom]=$OneDirectionButton
  [Btn_protiv]=$OppositeDirectionsButton
  [Btn_exp]=$AngleButton
  [Btn_close]=$ExitButton
  [start]=$StartButton
  [reset]=$ResetButton
)
# The panel each scene button shows.
declare -A PanelOf=([Btn_v_odnom]=GB0 [Btn_protiv]=GB1 [Btn_exp]=GB2)
readonly Panels=(GB0 GB1 GB2 GB3)

# The points where the panel backgrounds are compared: two rows above everything that moves or
# appears in any panel (arrows, carriers and walkers start further down, the bird lower, the
# formulas and the title further right), across the pictures' width.
probe_points() {
  local x y
  for y in 53 54; do
    for ((x = 24; x < 1200; x += 40)); do
      echo "$x,$y"
    done
  done
}

now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

# The colour of each probe point in each panel's background picture, "panel x,y RRGGBB" lines,
# then only the points where a panel's picture differs from all three others: those tell which
# panel is shown.
PROBES=""
build_background_probes() {
  local panel picture left top all=""
  mapfile -t points < <(probe_points)
  for panel in "${Panels[@]}"; do
    read -r picture left top <<<"${PanelBackground[$panel]}"
    all+=$("$IM_CONVERT" "$IMAGES/${picture}[0]" -depth 8 txt:- | awk -v p="$panel" \
      -v l=$((PanelLeft + left)) -v t=$((PanelTop + top)) -v want="${points[*]}" '
      BEGIN { n = split(want, w, " "); for (i = 1; i <= n; i++) needed[w[i]] = 1 }
      NR > 1 { split($1, c, /[,:]/); key = (c[1] + l) "," (c[2] + t); if (key in needed) print p, key, substr($3, 2, 6) }')$'\n'
  done
  PROBES=$(awk -v c=$((3 * Tolerance)) "$E2E_AWK_COLOURS"'
    NF == 3 { colour[$1, $2] = $3; point[$2] = 1; panel[$1] = 1 }
    END {
      for (x in point) for (p in panel) {
        distinct = 1
        for (q in panel) if (q != p && colour_within(colour[p, x], colour[q, x], c)) distinct = 0
        if (distinct) print p, x, colour[p, x]
      }
    }' <<<"$all" | sort)
  for panel in "${Panels[@]}"; do
    [ "$(grep -c "^$panel " <<<"$PROBES")" -ge 8 ] ||
      e2e_abort "too few points tell $panel's picture from the others"
  done
}

# Which panel's picture the screen shows at the probe points: GB0..GB3, or "none".
shown_panel() {
  local colours
  mapfile -t points < <(awk '{ print $2 }' <<<"$PROBES" | sort -u)
  colours=$(e2e_grab_points "${points[@]}") || return 1
  awk -v tol="$Tolerance" -v seen="$colours" -v order="${points[*]}" "$E2E_AWK_COLOURS"'
    BEGIN { n = split(order, o, " "); split(seen, s, " "); for (i = 1; i <= n; i++) screen[o[i]] = s[i] }
    { total[$1]++; if (colour_within(screen[$2], $3, tol)) hit[$1]++ }
    END {
      best = "none"
      for (p in total) if (hit[p] == total[p]) best = p
      print best
    }' <<<"$PROBES"
}

# Where the marker stands: the Lefts among its places that show its whole picture, or "none".
marker_places() {
  local file colours left
  e2e_picture_pixels Img_str
  file=$E2E_PIXELS
  mapfile -t points < <(for left in "${MarkerPlaces[@]}"; do
    awk -v l="$left" -v t="$ButtonTop" '{ print $1 + l "," $2 + t }' "$file"
  done)
  colours=$(e2e_grab_points "${points[@]}") || return 1
  awk -v tol="$Tolerance" -v seen="$colours" -v places="${MarkerPlaces[*]}" "$E2E_AWK_COLOURS"'
    BEGIN { split(seen, s, " "); places_n = split(places, lefts, " ") }
    { want[++n] = $3 }
    END {
      out = ""
      for (j = 1; j <= places_n; j++) {
        hit = 0
        for (i = 1; i <= n; i++) hit += colour_within(s[(j - 1) * n + i], want[i], tol)
        if (hit == n) out = out lefts[j] " "; else if (hit > n / 2) out = out "partly@" lefts[j] " "
      }
      sub(/ $/, "", out)
      print (out == "" ? "none" : out)
    }' "$file"
}

# "<panel> <marker>" as the screen shows them.
screen_state() {
  echo "$(shown_panel) $(marker_places)"
}

EXPECTED_STATE=""
screen_shows_expected() {
  [ "$(screen_state)" == "$EXPECTED_STATE" ]
}

resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_PID/status" 2>/dev/null
}

# --- The storm's own account of the program's state --------------------------------------

SHOWN=GB3     # the panel shown
FOCUS=none    # the button holding the focus: none, a button's name, or unknown
declare -A CLICKS=()
declare -A KEYS=()
BATCH=()

# A point inside a button's rectangle, from the seeded generator.
random_point() {
  local left top width height
  read -r left top width height <<<"${Button[$1]}"
  echo "$((left + 2 + RANDOM % (width - 4))) $((top + 2 + RANDOM % (height - 4)))"
}

add_click() {
  local name=$1 x y
  read -r x y <<<"$(random_point "$name")"
  # The state before the click says what the click does.
  CLICKS["$SHOWN $name"]=$((${CLICKS["$SHOWN $name"]:-0} + 1))
  BATCH+=(mousemove $((ORIGIN_X + x)) $((ORIGIN_Y + y)) click --delay 0 1)
  case "$name" in
    Btn_v_odnom | Btn_protiv | Btn_exp)
      SHOWN=${PanelOf[$name]}
      FOCUS=$name
      ;;
    Btn_close)
      SHOWN=GB3
      FOCUS=$name
      ;;
  esac
}

# Space or Enter may press the focused button: only where the press changes nothing.
may_press() {
  [ "$FOCUS" == none ] || { [ "$FOCUS" != unknown ] && [ "$FOCUS" != Btn_close ] &&
    [ "${PanelOf[$FOCUS]}" == "$SHOWN" ]; }
}

readonly Letters=(a b c d e f g h i j k l m n o p q r s t u v w x y z)

add_key() {
  local roll=$((RANDOM % 100)) key kind
  if [ "$roll" -lt 10 ]; then
    key=Tab kind=Tab
    FOCUS=unknown
  elif [ "$roll" -lt 25 ] && may_press; then
    key=$([ $((RANDOM % 2)) -eq 0 ] && echo space || echo Return)
    kind=$key
  elif [ "$roll" -lt 60 ]; then
    key=${Letters[RANDOM % 26]} kind=letter
  else
    key=$((RANDOM % 10)) kind=digit
  fi
  BATCH+=(key --delay 0 "$key")
  KEYS[$kind]=$((${KEYS[$kind]:-0} + 1))
}

add_event() {
  local roll=$((RANDOM % 100))
  if [ "$roll" -lt 40 ]; then
    add_key
  elif [ "$roll" -lt 62 ]; then
    local -a scenes=(Btn_v_odnom Btn_protiv Btn_exp)
    add_click "${scenes[RANDOM % 3]}"
  elif [ "$roll" -lt 68 ] && [ "$SHOWN" != GB3 ]; then
    add_click Btn_close
  elif [ "$roll" -lt 99 ]; then
    add_click start
  else
    # Rare: a reset every few seconds per scene lets most runs reach their reveal first.
    add_click reset
  fi
}

# --- The run ---------------------------------------------------------------------------------

e2e_start_server dummy
build_background_probes
e2e_launch
read -r ORIGIN_X ORIGIN_Y <<<"$(e2e_client_origin)"
e2e_expect "at start (panel shown, marker)" "GB3 none" "$(screen_state)"
xdotool windowfocus "$E2E_WINDOW" 2>/dev/null || true

echo "storm: seed $Seed (bash $BASH_VERSION), $StormSeconds s, $((BatchSize * BatchesPerSecond)) events/s;" \
  "replay with E2E_STORM_SEED=$Seed"
RANDOM=$Seed
batches=$((StormSeconds * BatchesPerSecond))
period_ms=$((1000 / BatchesPerSecond))
events=0
baseline_kb=""
begin_ms=$(now_ms)
for ((batch = 0; batch < batches; batch++)); do
  BATCH=()
  for ((i = 0; i < BatchSize; i++)); do
    # xdotool's own pauses spread the batch's events over most of its period.
    [ "$i" -eq 0 ] || BATCH+=(sleep "$EventGap")
    add_event
  done
  xdotool "${BATCH[@]}" || e2e_abort "xdotool failed in batch $batch (seed $Seed)"
  events=$((events + BatchSize))
  kill -0 "$E2E_PID" 2>/dev/null ||
    e2e_abort "the program ended during batch $batch of the storm (seed $Seed): ${BATCH[*]}"
  if [ -z "$baseline_kb" ] && [ $(($(now_ms) - begin_ms)) -ge $((MemoryBaselineAt * 1000)) ]; then
    baseline_kb=$(resident_kb)
  fi
  # Keep to the rate: the next batch is due one period after this one was.
  wait_ms=$((begin_ms + (batch + 1) * period_ms - $(now_ms)))
  if [ "$wait_ms" -gt 0 ]; then
    sleep "$(printf '0.%03d' "$wait_ms")"
  fi
done
elapsed_ms=$(($(now_ms) - begin_ms))
echo "storm: $events events in $((elapsed_ms / 1000)).$(printf '%03d' $((elapsed_ms % 1000))) s;" \
  "the storm's account: $SHOWN shown, focus $FOCUS"
for panel in "${Panels[@]}"; do
  line=""
  for name in Btn_v_odnom Btn_protiv Btn_exp Btn_close start reset; do
    line+=" $name ${CLICKS["$panel $name"]:-0}"
  done
  echo "  clicks with $panel shown:$line"
done
echo "  keys typed: letters ${KEYS[letter]:-0}, digits ${KEYS[digit]:-0}, Space ${KEYS[space]:-0}," \
  "Enter ${KEYS[Return]:-0}, Tab ${KEYS[Tab]:-0}"

e2e_expect "the program runs after the storm" yes "$(kill -0 "$E2E_PID" 2>/dev/null && echo yes || echo no)"

# Each scene button shows its panel alone, with the marker beside it, and the exit button the
# stand, whatever was shown before. The panels lie on one another, GB2 lowest, then GB0, GB1
# and GB3: a panel's picture is only seen when every panel above it has width 0, so the walk
# below comes to each panel from every one that lies above it (and to GB2 from itself).
# Input from the storm may still be queued behind a reveal's pauses, so each state is awaited.
checks=(
  "Btn_v_odnom GB0 $MarkerOneDirection"
  "Btn_exp GB2 $MarkerAngle"
  "Btn_protiv GB1 $MarkerOppositeDirections"
  "Btn_exp GB2 $MarkerAngle"
  "Btn_close GB3 none"
  "Btn_exp GB2 $MarkerAngle"
  "Btn_exp GB2 $MarkerAngle"
  "Btn_close GB3 none"
  "Btn_protiv GB1 $MarkerOppositeDirections"
  "Btn_v_odnom GB0 $MarkerOneDirection"
  "Btn_close GB3 none"
  "Btn_v_odnom GB0 $MarkerOneDirection"
  "Btn_protiv GB1 $MarkerOppositeDirections"
  "Btn_close GB3 none"
)
for row in "${checks[@]}"; do
  read -r name panel marker <<<"$row"
  read -r x y <<<"$(random_point "$name")"
  e2e_click "$x" "$y"
  EXPECTED_STATE="$panel $marker"
  e2e_wait_for screen_shows_expected || true
  e2e_expect "after a click on $name (panel shown, marker)" "$panel $marker" "$(screen_state)"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "the program ended after a click on $name"
done

final_kb=$(resident_kb)
[ -n "$baseline_kb" ] || e2e_abort "the resident memory was never read during the storm"
echo "resident memory: $baseline_kb kB after ${MemoryBaselineAt} s of the storm, $final_kb kB at its end"
e2e_expect "resident memory grew by less than 5 %" yes \
  "$([ $((final_kb * 100)) -lt $((baseline_kb * 105)) ] && echo yes || echo no)"

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
