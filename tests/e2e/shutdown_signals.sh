#!/usr/bin/env bash
# Ending the program by signal. Ctrl+C, kill and logout take the window's ordinary close path:
# exit code 0 and the screen restored. A process killed outright cannot restore anything
# itself: its guardian puts the screen back a moment later.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# signal | exit code | screen afterwards
cases=(
  "TERM 0 1920x1080"
  "INT 0 1920x1080"
  "HUP 0 1920x1080"
  "KILL 137 1920x1080"
)

screen_is() {
  [ "$(e2e_screen_size)" == "$1" ]
}

for row in "${cases[@]}"; do
  read -r signal code final <<<"$row"
  echo "== SIG$signal"
  xrandr -s 1920x1080
  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  kill -s "$signal" "$E2E_PID"
  e2e_wait_exit
  e2e_expect "exit code after SIG$signal" "$code" "$E2E_EXIT"
  # The guardian's restore after a kill comes a moment after the exit.
  e2e_wait_for screen_is "$final" || true
  e2e_expect "screen after SIG$signal" "$final" "$(e2e_screen_size)"
done
