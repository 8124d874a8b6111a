#!/usr/bin/env bash
# An X server without the RandR extension: the switch cannot even be asked for. The program
# runs at the screen's size with its window centred, and ends cleanly on Escape and on SIGTERM.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server no-randr

for ending in Escape TERM; do
  echo "== ended by $ending"
  e2e_launch
  e2e_expect "screen while running" 1920x1080 "$(e2e_screen_size)"
  e2e_expect "window outer geometry (x y size)" "160 290 $OuterSize" "$(e2e_outer_geometry)"
  if [ "$ending" == Escape ]; then
    e2e_key Escape
  else
    kill -s TERM "$E2E_PID"
  fi
  e2e_wait_exit
  e2e_expect "exit code" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
done
