#!/usr/bin/env bash
# Other X clients acting on the running window. Destroyed (xdotool windowclose, as a task
# manager's "close" does): the program takes its normal close path, exit code 0, the screen
# restored. Its X connection killed (xkill, xdotool windowkill): the program ends with exit
# code 1 and one line saying what happened (not Qt's guess that the server died), and the
# screen comes back all the same (through the guardian). Last, the X server itself ended under
# the program: exit code 1 and one line saying that the display has gone. A projector stands beside the panel,
# so "back" means the whole configuration: every output's mode and place, the primary and the
# screen size.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy
xrandr --addmode DUMMY1 1920x1080
xrandr --output DUMMY1 --mode 1920x1080 --right-of DUMMY0
readonly Layout=$(e2e_screen_layout)
echo "the configuration at the start: $Layout"

# xdotool command | exit code | what the program writes (an extended regular expression)
readonly Cases=(
  "windowclose 0 ^$"
  "windowkill 1 ^vedaris: the window's connection to the X display [^ ]+ was closed from outside"
)

layout_restored() {
  [ "$(e2e_screen_layout)" == "$Layout" ]
}

for row in "${Cases[@]}"; do
  read -r command code output <<<"$row"
  echo "== xdotool $command"
  e2e_launch
  e2e_expect "the configuration while running" \
    "screen 3520x1080 | DUMMY0* 1600x900+0+0 normal | DUMMY1 1920x1080+1600+0 normal" \
    "$(e2e_screen_layout)"
  xdotool "$command" "$E2E_WINDOW"
  e2e_wait_exit
  e2e_expect "exit code after $command" "$code" "$E2E_EXIT"
  # Qt's own notices about the platform (the runtime directory) are not the program's words.
  said=$(grep -v '^QStandardPaths:' "$E2E_WORK/program.log" || true)
  e2e_expect "lines written after $command" "$([ "$output" == "^$" ] && echo 0 || echo 1)" \
    "$(grep -c . <<<"$said" || true)"
  e2e_expect "what the program wrote matches '$output'" yes \
    "$(grep -Eq "$output" <<<"$said" && echo yes || echo no)"
  e2e_wait_for layout_restored || true
  e2e_expect "the configuration after $command" "$Layout" "$(e2e_screen_layout)"
done

echo "== the X server ends"
e2e_launch
xharness_end_process "$XHARNESS_SERVER_PID"
XHARNESS_SERVER_PID=""
e2e_wait_exit
e2e_expect "exit code after the server ended" 1 "$E2E_EXIT"
said=$(grep -v '^QStandardPaths:' "$E2E_WORK/program.log" || true)
e2e_expect "what the program wrote" \
  "vedaris: the X display $DISPLAY has gone away (its server ended); ending" "$said"
