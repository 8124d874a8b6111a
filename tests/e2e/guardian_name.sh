#!/usr/bin/env bash
# The guardian beside the program has a process name and a process group of its own: a search
# by the program's exact name finds the program alone, and a kill -9 by the program's name or
# of its process group leaves the guardian, which then puts the screen back.
#
# The program runs in a session of its own and the kills by name are limited to that session,
# so that the test never touches another copy of the program running on the same machine.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# case ; the kill, with SID and PGID standing for the program's session and process group
readonly Cases=(
  "a kill by the program's name;pkill -KILL -s SID vedaris"
  "a kill by the program's exact name;pkill -KILL -s SID -x vedaris"
  "a kill of the program's process group;kill -KILL -- -PGID"
)

screen_back() {
  [ "$(e2e_screen_size)" == 1920x1080 ]
}

for row in "${Cases[@]}"; do
  IFS=';' read -r name command <<<"$row"
  echo "== $name"
  mkdir -p "$E2E_WORK/runtime"
  chmod 700 "$E2E_WORK/runtime"
  setsid env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    "$E2E_PROGRAM" </dev/null >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
  e2e_wait_for e2e_find_window || e2e_abort "no window appeared"
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"

  sid=$(ps -o sid= -p "$E2E_PID" | tr -d ' ')
  pgid=$(ps -o pgid= -p "$E2E_PID" | tr -d ' ')
  guardian=$(pgrep -P "$E2E_PID" | head -n 1 || true)
  [ -n "$guardian" ] || e2e_abort "no guardian process beside the program"
  e2e_expect "processes named exactly vedaris in the session" "$E2E_PID" \
    "$(pgrep -s "$sid" -x vedaris | tr '\n' ' ' | sed 's/ $//')"
  e2e_expect "the guardian's name" Vedaris-guard "$(ps -o comm= -p "$guardian")"
  e2e_expect "the guardian in a process group of its own" yes \
    "$([ "$(ps -o pgid= -p "$guardian" | tr -d ' ')" != "$pgid" ] && echo yes || echo no)"

  command=${command//SID/$sid}
  command=${command//PGID/$pgid}
  # shellcheck disable=SC2086 # the command is many words
  $command
  e2e_wait_exit
  e2e_expect "exit code after the kill" 137 "$E2E_EXIT"
  e2e_wait_for screen_back || true
  e2e_expect "screen after the kill" 1920x1080 "$(e2e_screen_size)"
done
