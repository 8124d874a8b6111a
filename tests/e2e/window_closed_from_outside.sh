#!/usr/bin/env bash
# Other X clients acting on the running window. Destroyed (xdotool windowclose, as a task
# manager's "close" does): the program takes its normal close path, exit code 0, the screen
# restored. Its X connection killed (xkill, xdotool windowkill): the program ends with exit
# code 1 and one line saying what happened (not Qt's guess that the server died), and the
# screen comes back all the same.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# xdotool command | exit code | what the program writes (an extended regular expression)
readonly Cases=(
  "windowclose 0 ^$"
  "windowkill 1 ^vedaris: the window's connection to the X display [^ ]+ was closed from outside"
)

screen_restored() {
  [ "$(e2e_screen_size)" == 1920x1080 ]
}

for row in "${Cases[@]}"; do
  read -r command code output <<<"$row"
  echo "== xdotool $command"
  e2e_launch
  e2e_expect "screen while running" 1600x900 "$(e2e_screen_size)"
  xdotool "$command" "$E2E_WINDOW"
  e2e_wait_exit
  e2e_expect "exit code after $command" "$code" "$E2E_EXIT"
  # Qt's own notices about the platform (the runtime directory) are not the program's words.
  said=$(grep -v '^QStandardPaths:' "$E2E_WORK/program.log" || true)
  e2e_expect "lines written after $command" "$([ "$output" == "^$" ] && echo 0 || echo 1)" \
    "$(grep -c . <<<"$said" || true)"
  e2e_expect "what the program wrote matches '$output'" yes \
    "$(grep -Eq "$output" <<<"$said" && echo yes || echo no)"
  e2e_expect "screen after $command" yes "$(e2e_wait_for screen_restored && echo yes || echo no)"
done
