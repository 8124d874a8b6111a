#!/usr/bin/env bash
# The stand's timer under wine delivers its ticks at the rate asked for: the bird flies 1 px and
# the car drives 2 px per 10 ms tick, so over a few seconds of screenshots their speeds must be at
# least 99 % of 100 and 200 px per second (a timer at the system's 15.6 ms resolution would give
# 64 %), and no more than 101 % (ticks made up after a late one, or a shorter interval).
#
# Each sprite is found as stand_moves.sh finds it: the pixels of a screenshot that differ from the
# city picture, in the sprite's own rows. Its front edge, taken from screenshots about 0.1 s apart
# for several seconds, is fitted against the time of each screenshot by least squares: the slope
# is the speed, and a frame of the animation that happens to reach a pixel further than the next
# moves the fit by little. Only the longest stretch without a jump back to the start of the loop
# counts.
#
#   tick_rate.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: tick_rate.sh <Windows build directory> [<Linux build directory>]}

# The stand's timer interval.
readonly TickMs=10
# One row per sprite: name | picture | Top in the panel | px per tick (negative: to the left).
readonly Sprites=(
  "bird|Rx_pt|80|-1"
  "car|Rx_a|328|2"
)
# Seconds of screenshots; the stretch fitted must last at least MinStretch seconds. The bird's
# loop lasts about 11 s and the car's about 6, so 10 s always hold such a stretch for both.
readonly CaptureSeconds=10 MinStretch=4
# Seconds between one round of screenshots and the next.
readonly ShotPause=0.3
# The speed, in per cent of the one asked for, that passes.
readonly LeastShare=99 MostShare=101
# A screen pixel belongs to a sprite when its grey level differs from the picture's by more.
readonly Threshold=10%

read -r city_file CityLeft CityTop <<<"${PanelBackground[GB3]}"
readonly City=$IMAGES/$city_file CityLeft CityTop

wine_e2e_init
e2e_set_program "$(wine_launcher "$windows_build/vedaris.exe" vedaris)"

[ -f "$City" ] || e2e_abort "no city picture $city_file in the artwork"
CityWidth=$("$IM_CONVERT" "$City" -format '%w' info:)

sprite_height() {
  "$IM_CONVERT" "$IMAGES/$1.gif[0]" -format '%H' info:
}

e2e_launch

# The screenshots: for each sprite, the strip of the city picture in its rows, each strip with
# the time just after its grab (import reads the screen at the very end of its run), "sprite
# index microseconds" a line. Strips, not the whole picture: a grab holds the server up, and the
# program's ticks with it.
read -r -a origin <<<"$(e2e_client_origin)"
declare -A strip=() rows=()
for row in "${Sprites[@]}"; do
  IFS='|' read -r name picture top _ <<<"$row"
  rows[$name]="$((top - CityTop)) $(sprite_height "$picture")"
  read -r first count <<<"${rows[$name]}"
  strip[$name]="${CityWidth}x$count+$((origin[0] + PanelLeft + CityLeft))+$((origin[1] + PanelTop + CityTop + first))"
done
mkdir "$E2E_WORK/shots"
: >"$E2E_WORK/times"
shots=0
end=$((SECONDS + CaptureSeconds))
while [ "$SECONDS" -lt "$end" ]; do
  for name in "${!strip[@]}"; do
    if import -silent -window root -crop "${strip[$name]}" +repage "$E2E_WORK/shots/$shots.ppm" 2>/dev/null; then
      echo "$name $shots ${EPOCHREALTIME/[.,]/}" >>"$E2E_WORK/times"
      shots=$((shots + 1))
    fi
  done
  sleep "$ShotPause"
done
kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "the program ended while the stand was watched"
echo "$shots strips in $CaptureSeconds s"

# The columns of the pixels of a strip that differ from the city picture's rows (first, count),
# "left right", or "none".
changed_columns() {
  "$IM_CONVERT" "$1" \( "$City" -crop "${CityWidth}x$3+0+$2" +repage \) -compose difference \
    -composite -colorspace gray -threshold "$Threshold" -format '%[fx:maxima] %@' info: 2>/dev/null |
    awk '$1 == 0 { print "none"; exit } { split($2, g, /[x+]/); print g[3], g[3] + g[1] - 1 }'
}

for row in "${Sprites[@]}"; do
  IFS='|' read -r name _ _ step <<<"$row"
  asked=$((step * 1000 / TickMs))
  # "time-in-ms front-edge" for each screenshot where the sprite lies wholly over the picture
  # (at the picture's side edges it may be cut off there, and its front edge with it).
  series="$E2E_WORK/$name.series"
  : >"$series"
  while read -r shot index time; do
    [ "$shot" == "$name" ] || continue
    # shellcheck disable=SC2086 # first row and count
    read -r left right <<<"$(changed_columns "$E2E_WORK/shots/$index.ppm" ${rows[$name]})"
    if [ "$left" == none ] || [ "$left" -eq 0 ] || [ "$right" -ge $((CityWidth - 1)) ]; then
      continue
    fi
    front=$right
    [ "$step" -gt 0 ] || front=$left
    echo "$((time / 1000)) $front" >>"$series"
  done <"$E2E_WORK/times"

  result=$(awk -v dir="$step" -v minstretch="$MinStretch" '
    { t[NR] = $1; x[NR] = $2 }
    END {
      # Stretches between jumps back to the start of the loop (a move of more than 100 px against
      # the direction); the longest in time is fitted.
      first = 1; best = 0; bfirst = 0; blast = 0
      for (i = 1; i <= NR + 1; i++) {
        if (i > NR || (x[i] - x[i - 1]) * dir < -100) {
          if (i - 1 >= first && t[i - 1] - t[first] > best) { best = t[i - 1] - t[first]; bfirst = first; blast = i - 1 }
          first = i
        }
      }
      n = blast - bfirst + 1
      if (n < 10 || best < minstretch * 1000) { printf "short %d %.1f\n", n, best / 1000; exit }
      for (i = bfirst; i <= blast; i++) { st += t[i]; sx += x[i] }
      mt = st / n; mx = sx / n
      for (i = bfirst; i <= blast; i++) { stt += (t[i] - mt) ^ 2; stx += (t[i] - mt) * (x[i] - mx) }
      slope = stx / stt
      for (i = bfirst; i <= blast; i++) { r = x[i] - mx - slope * (t[i] - mt); srr += r * r }
      # The standard error of the slope, for the report.
      se = sqrt(srr / (n - 2) / stt)
      printf "fit %.2f %.2f %d %.1f\n", slope * 1000, se * 1000, n, best / 1000
    }' "$series")
  read -r kind speed error points stretch <<<"$result"
  if [ "$kind" != fit ]; then
    e2e_fail "$name: no stretch of $MinStretch s or more seen ($speed screenshots over $error s)"
    continue
  fi
  share=$(awk -v s="$speed" -v a="$asked" 'BEGIN { printf "%.1f", 100 * s / a }')
  echo "$name: $speed ± $error px per second over $stretch s ($points screenshots): $share % of $asked"
  e2e_expect "$name: speed within $LeastShare..$MostShare % of $asked px per second" yes \
    "$(awk -v p="$share" -v lo="$LeastShare" -v hi="$MostShare" 'BEGIN { print (p >= lo && p <= hi) ? "yes" : "no (" p " %)" }')"
done

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
