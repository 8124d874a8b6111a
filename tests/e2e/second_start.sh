#!/usr/bin/env bash
# A second start while the program runs (a double click on the icon too many): it opens no
# window, leaves the screen alone, brings the running window back to the front (here: out of
# its minimised state) and ends with exit code 0; the running program then ends as usual and
# the screen comes back. Two starts at the same moment leave exactly one program running.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy
xharness_start_wm || e2e_abort "the window manager did not start"

windows_named_vedaris() {
  xdotool search --name '^Ведарис$' 2>/dev/null | wc -l
}

window_shown() {
  xdotool search --onlyvisible --pid "$E2E_PID" --name '^Ведарис$' 2>/dev/null | grep -q .
}

window_hidden() {
  ! window_shown
}

# Runs a second start to its end and sets SECOND_EXIT, or "running" if it did not end in time.
SECOND_EXIT=""
start_second() {
  local pid deadline
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    "$E2E_PROGRAM" </dev/null >"$E2E_WORK/second.log" 2>&1 &
  pid=$!
  deadline=$((SECONDS + E2E_PATIENCE))
  SECOND_EXIT=running
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      return 0
    fi
    sleep 0.1
  done
  SECOND_EXIT=0
  wait "$pid" || SECOND_EXIT=$?
}

echo "== a second start while the first runs, minimised"
e2e_launch
xdotool windowminimize "$E2E_WINDOW"
e2e_wait_for window_hidden || e2e_abort "the window manager did not minimise the window"
start_second
e2e_expect "exit code of the second start" 0 "$SECOND_EXIT"
e2e_expect "what the second start wrote" "" "$(cat "$E2E_WORK/second.log")"
e2e_expect "windows named Ведарис" 1 "$(windows_named_vedaris)"
e2e_expect "screen while the first runs" "$ScreenMode" "$(e2e_screen_size)"
e2e_expect "the running window is back on the screen" yes \
  "$(e2e_wait_for window_shown && echo yes || echo no)"
e2e_expect "the running window's place (x y size)" "$OuterGeometryOnScreenMode" \
  "$(e2e_outer_geometry)"
e2e_key Escape
e2e_wait_exit
e2e_expect "exit code of the first after Escape" 0 "$E2E_EXIT"
e2e_expect "screen after the first has ended" 1920x1080 "$(e2e_screen_size)"

echo "== two starts at the same moment"
mkdir -p "$E2E_WORK/runtime"
chmod 700 "$E2E_WORK/runtime"
pids=()
for run in a b; do
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    "$E2E_PROGRAM" </dev/null >"$E2E_WORK/program-$run.log" 2>&1 &
  pids+=($!)
done
one_left() {
  local alive=0 pid
  for pid in "${pids[@]}"; do
    ! kill -0 "$pid" 2>/dev/null || alive=$((alive + 1))
  done
  [ "$alive" -eq 1 ] && [ "$(windows_named_vedaris)" -eq 1 ]
}
e2e_expect "one program and one window left of the two" yes \
  "$(e2e_wait_for one_left && echo yes || echo no)"
for pid in "${pids[@]}"; do
  if kill -0 "$pid" 2>/dev/null; then
    E2E_PID=$pid
  else
    code=0
    wait "$pid" || code=$?
    e2e_expect "exit code of the start that gave way" 0 "$code"
  fi
done
e2e_wait_for e2e_find_window || e2e_abort "the remaining program shows no window"
e2e_expect "screen while it runs" "$ScreenMode" "$(e2e_screen_size)"
e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
