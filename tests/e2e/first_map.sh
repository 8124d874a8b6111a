#!/usr/bin/env bash
# The window appears at its final size and place: under window managers that draw frames of
# their own (openbox, and icewm with its task bar), the frame the window manager puts around the
# window is already 1600 x 500 at 0, 200 when it is first mapped, and is neither moved nor
# resized afterwards. What the server tells of the root's children (xev on the root's
# substructure) is recorded from before the start until the window has settled.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

readonly WindowManagers=(openbox icewm)
# Longer than the window takes to settle after its first show when its frame comes late.
readonly SettleTime=2.5

# The root's substructure events, one a line, from xev's blocks of lines.
events() {
  awk 'BEGIN { RS = "" } { gsub(/\n */, " "); print }' "$1"
}

# "X Y WxH" of a frame window (given in hex, as xev writes it) when it was first mapped, then
# the same for each reconfiguration after that, one a line; nothing if it was never mapped.
frame_history() {
  events "$1" | awk -v frame="$2" '
    function geometry(line, g) {
      match(line, /\((-?[0-9]+),(-?[0-9]+)\), width [0-9]+, height [0-9]+/)
      g = substr(line, RSTART, RLENGTH)
      gsub(/[(),]|width |height /, " ", g)
      split(g, v, " +")
      return v[2] " " v[3] " " v[4] "x" v[5]
    }
    /^(Create|Configure)Notify/ && $0 ~ ("window " frame ",") { last = geometry($0); if (mapped) print last }
    /^MapNotify/ && $0 ~ ("window " frame ",") && !mapped { mapped = 1; print last }
  '
}

for wm in "${WindowManagers[@]}"; do
  echo "== $wm"
  e2e_start_server dummy
  xharness_start_wm "$wm" || e2e_abort "$wm did not start"
  log="$E2E_WORK/events-$wm.txt"
  stdbuf -oL xev -root -event substructure >"$log" 2>&1 &
  recorder=$!
  # xev has selected the events once it has written its first line (the root's own events
  # follow after that).
  sleep 0.5
  e2e_launch
  sleep "$SettleTime"
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true

  frame=$(printf '0x%x' "$(e2e_outer_window)")
  mapfile -t history < <(frame_history "$log" "$frame")
  [ "${#history[@]}" -gt 0 ] || e2e_abort "$wm: the frame $frame was never seen mapped"
  e2e_expect "$wm: the frame when first mapped (x y size)" "$OuterGeometryOnScreenMode" \
    "${history[0]}"
  moved=()
  for place in "${history[@]:1}"; do
    [ "$place" == "$OuterGeometryOnScreenMode" ] || moved+=("$place")
  done
  e2e_expect "$wm: the frame moved or resized after its first map" "none" \
    "$([ "${#moved[@]}" -eq 0 ] && echo none || echo "${moved[*]}")"
  e2e_expect "$wm: outer geometry after settling" "$OuterGeometryOnScreenMode" \
    "$(e2e_outer_geometry)"

  e2e_key Escape
  e2e_wait_exit
  e2e_expect "$wm: exit code after Escape" 0 "$E2E_EXIT"
  xharness_stop
done
