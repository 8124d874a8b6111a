#!/usr/bin/env bash
# Faults from outside while the program runs: the user changes the screen size under it, and
# Ctrl+C, kill or logout (SIGINT, SIGTERM, SIGHUP) arrive in the middle of a staged reveal.
# Whatever happened, the program ends with exit code 0 and puts the screen back to the size it
# had at start (1920 x 1080), or leaves the size the user set meanwhile; and a signal during a
# reveal ends the program only after the reveal's remaining steps have run: the annotations
# after the signal still appear, and the program lives on until the reveal's last step is due.
#
# The reveal is watched on the screen: one-direction scene, "старт", and as soon as the first
# annotation (S1) is seen the signal is sent. The annotations are recognised by pixels of their
# pictures that differ from what the screen showed there before the run.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The reveal shows an annotation every 500 ms; from S1 to the last one it takes 1.5 s.
readonly RevealAfterFirstMs=1500
# A screen colour counts as the picture's when no channel differs by more than this; a probe
# is only used where the picture differs from what was there before by more than Contrast.
readonly Tolerance=8 Contrast=48
# Share of an annotation's probes that must match for it to count as shown.
readonly ShownShare=90

# size the user switches to meanwhile ("-": none) | when the ending comes (idle, or in the
# reveal) | ending (a key, or a signal) | exit code | screen at the end
readonly Cases=(
  "1280x1024 idle key:Escape 0 1280x1024"
  "- reveal signal:INT 0 1920x1080"
  "- reveal signal:TERM 0 1920x1080"
  "- reveal signal:HUP 0 1920x1080"
  "1280x1024 reveal signal:TERM 0 1280x1024"
)

now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

# The probe table: "feature x,y RRGGBB" lines in window coordinates, for the one-direction
# scene's annotations that lie on the screen, each probe a pixel of the picture that differs
# from the screen there now.
PROBES=""
build_probes() {
  local screen_width=$1 entry name picture at left top width file candidates before
  PROBES=""
  for entry in $OneDirectionAnnotations; do
    name=${entry%%=*}
    picture=${entry#*=}
    picture=${picture%@*}
    at=${entry#*@}
    left=$((PanelLeft + ${at%,*}))
    top=$((PanelTop + ${at#*,}))
    width=$(identify -format '%w' "$IMAGES/$picture.gif[0]")
    # Only what the screen can show: with a screen narrower than the window, the right part of
    # the window is beyond its edge.
    [ $((left + width)) -le "$screen_width" ] || continue
    e2e_picture_pixels "$picture"
    file=$E2E_PIXELS
    # About 150 pixels spread over the picture, then those that stand out from the background.
    mapfile -t candidates < <(awk -v l="$left" -v t="$top" '
      { line[NR] = ($1 + l) "," ($2 + t) " " $3 }
      END { step = NR / 150; if (step < 1) step = 1; for (i = 1; i <= NR; i += step) print line[int(i)] }' "$file")
    read -r -a before <<<"$(e2e_grab_points "${candidates[@]%% *}")"
    [ "${#before[@]}" -eq "${#candidates[@]}" ] || e2e_abort "could not read the screen"
    PROBES+=$(for i in "${!candidates[@]}"; do echo "${candidates[$i]} ${before[$i]}"; done |
      awk -v f="$name" -v c="$Contrast" "$E2E_AWK_COLOURS"'
        !colour_within($2, $3, c) { kept[++n] = f " " $1 " " $2 }
        END {
          if (n < 8) { print "too-few " f; exit }
          step = n / 24; if (step < 1) step = 1
          for (i = 1; i <= n; i += step) print kept[int(i)]
        }')$'\n'
  done
  if grep -q '^too-few' <<<"$PROBES"; then
    e2e_abort "too few pixels of $(sed -n 's/^too-few //p' <<<"$PROBES" | head -n 1) stand out from the scene"
  fi
}

# The annotations the screen shows now, e.g. "S1=1 S2=1 S=0" (1 shown, 0 not, ? part of it).
annotations_now() {
  local colours points
  mapfile -t points < <(awk 'NF == 3 { print $2 }' <<<"$PROBES")
  colours=$(e2e_grab_points "${points[@]}") || return 1
  awk -v tol="$Tolerance" -v share="$ShownShare" -v seen="$colours" "$E2E_AWK_COLOURS"'
    BEGIN { split(seen, colour, " ") }
    NF == 3 {
      n++
      if (!($1 in total)) order[++features] = $1
      total[$1]++
      if (colour_within(colour[n], $3, tol)) hit[$1]++
    }
    END {
      for (i = 1; i <= features; i++) {
        f = order[i]; m = hit[f] + 0
        printf "%s=%s ", f, (100 * m >= share * total[f]) ? 1 : (100 * m <= (100 - share) * total[f] ? 0 : "?")
      }
      printf "\n"
    }' <<<"$PROBES"
}

alive() {
  kill -0 "$E2E_PID" 2>/dev/null
}

# Whether the scene marker (the picture Img_str, at the buttons' top) stands at that Left now.
marker_at() {
  local file colours points
  e2e_picture_pixels Img_str
  file=$E2E_PIXELS
  mapfile -t points < <(awk -v l="$1" -v t="$ButtonTop" '{ print $1 + l "," $2 + t }' "$file")
  colours=$(e2e_grab_points "${points[@]}") || return 1
  awk -v tol="$Tolerance" -v seen="$colours" "$E2E_AWK_COLOURS"'
    BEGIN { split(seen, colour, " ") }
    { n++; if (colour_within(colour[n], $3, tol)) hit++ }
    END { exit !(n > 0 && hit == n) }' "$file"
}

# Shows the one-direction scene and waits until its marker is painted.
show_scene() {
  e2e_click_middle "$OneDirectionButton"
  e2e_wait_for marker_at "$MarkerOneDirection" ||
    e2e_abort "the marker did not appear beside the one-direction button"
}

# The reveal, watched until the program has gone: "<ms> <state>" lines, the ms counted from
# when S1 was first seen; sends the case's signal once S1 is seen. Sets REVEAL_LOG, FIRST_MS
# (when the last screenshot that did not show S1 began: S1 appeared after it) and GONE_MS (when
# the program was first found gone), both from the same origin.
REVEAL_LOG=""
FIRST_MS=""
GONE_MS=""
watch_reveal_and_signal() {
  local signal=$1 deadline=$((SECONDS + 15 + E2E_PATIENCE)) state before_ms last_ms="" t0=""
  REVEAL_LOG="$E2E_WORK/reveal.log"
  : >"$REVEAL_LOG"
  FIRST_MS=""
  GONE_MS=""
  while alive; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_abort "the program did not end after SIG$signal"
    before_ms=$(now_ms)
    state=$(annotations_now) || {
      sleep 0.05
      continue
    }
    if [ -z "$t0" ]; then
      if [[ $state == *"S1=1"* ]]; then
        t0=$(now_ms)
        # S1 appeared after the previous screenshot had begun.
        FIRST_MS=$((${last_ms:-$before_ms} - t0))
        kill -s "$signal" "$E2E_PID"
        echo "S1 seen; SIG$signal sent"
      else
        last_ms=$before_ms
        continue
      fi
    fi
    echo "$(($(now_ms) - t0)) $state" >>"$REVEAL_LOG"
  done
  GONE_MS=$(($(now_ms) - t0))
}

# Whether an annotation was seen shown in the log: yes or no.
seen_in_log() {
  grep -q "$1=1" "$REVEAL_LOG" && echo yes || echo no
}

e2e_start_server dummy

for row in "${Cases[@]}"; do
  read -r meanwhile moment ending code final <<<"$row"
  echo "== screen switched to $meanwhile meanwhile, $ending ($moment)"
  xrandr -s 1920x1080
  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  screen_width=${ScreenMode%x*}
  if [ "$meanwhile" != - ]; then
    xrandr -s "$meanwhile"
    e2e_expect "screen after the user's switch" "$meanwhile" "$(e2e_screen_size)"
    screen_width=${meanwhile%x*}
    alive || e2e_abort "the program ended when the screen size changed"
  fi

  case "$moment" in
    idle)
      # Still working after the change: a scene button shows its scene, with the marker.
      show_scene
      echo "ok: the one-direction scene and its marker came up after the switch"
      ;;
    reveal)
      show_scene
      build_probes "$screen_width"
      e2e_click_middle "$StartButton"
      ;;
  esac

  case "$ending" in
    key:*)
      e2e_key "${ending#key:}"
      ;;
    signal:*)
      signal=${ending#signal:}
      watch_reveal_and_signal "$signal"
      echo "reveal as seen (ms after S1 was seen, annotations):"
      sed 's/^/  /' "$REVEAL_LOG"
      # Every annotation that the screen can show and that the reveal shows after S1 must have
      # been painted while the program lived on after the signal.
      while read -r feature; do
        e2e_expect "$feature shown after SIG$signal, before the end" yes "$(seen_in_log "$feature")"
      done < <(awk 'NF == 3 && !s[$1]++ && $1 != "S1" && $1 != "F" { print $1 }' <<<"$PROBES")
      # The last step (the formula) runs inside the same tick as the close that ends the loop,
      # so whether it reaches the screen is not asked; only that the program lived until then.
      echo "info: the formula (last step) was painted before the end: $(seen_in_log F)"
      # The last step falls due 1.5 s after S1 appeared, which was after the last screenshot
      # that did not show it; the program must not be gone before that.
      e2e_expect "the program lived until the reveal's last step (gone at ${GONE_MS} ms, due by $((FIRST_MS + RevealAfterFirstMs)) ms)" \
        yes "$([ "$GONE_MS" -ge $((FIRST_MS + RevealAfterFirstMs)) ] && echo yes || echo no)"
      ;;
  esac
  e2e_wait_exit
  e2e_expect "exit code after $ending" "$code" "$E2E_EXIT"
  e2e_expect "screen after the end" "$final" "$(e2e_screen_size)"
done
