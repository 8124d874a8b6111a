#!/usr/bin/env bash
# QT_QPA_PLATFORM as a list, as some desktops set it: where it comes to xcb (no Wayland
# compositor to connect to), the program behaves as with xcb: it switches the screen, a second
# start two seconds later opens no window of its own and ends with exit code 0, and after Escape
# the screen is back.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

readonly Lists=("wayland;xcb" "wayland-egl;xcb" ";xcb;wayland")

windows_named_vedaris() {
  xdotool search --name '^Ведарис$' 2>/dev/null | wc -l
}

second=""
second_ended() {
  ! kill -0 "$second" 2>/dev/null
}

for list in "${Lists[@]}"; do
  echo "== QT_QPA_PLATFORM=$list"
  E2E_PROGRAM_ENV=("QT_QPA_PLATFORM=$list")
  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  sleep 2
  env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/runtime" QT_QPA_PLATFORM="$list" \
    "$E2E_PROGRAM" </dev/null >"$E2E_WORK/second.log" 2>&1 &
  second=$!
  e2e_wait_for second_ended || true
  # Counted before a second start that did not end is ended: its window would be the second.
  e2e_expect "windows named Ведарис" 1 "$(windows_named_vedaris)"
  second_exit=running
  if second_ended; then
    second_exit=0
    wait "$second" || second_exit=$?
  else
    kill -KILL "$second"
    wait "$second" 2>/dev/null || true
  fi
  e2e_expect "exit code of the second start" 0 "$second_exit"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
done
