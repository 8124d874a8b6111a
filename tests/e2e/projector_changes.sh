#!/usr/bin/env bash
# A projector that changes while the program runs, as in a lesson: switched on after the
# program started (mirrored or beside the panel), powered off or unplugged, its cable moved to
# another port, and another output given a mode of the teacher's choosing. At the end, by Escape
# or by kill -9 (then the guardian acts), what the program switched goes back, what anyone else
# changed stays as they left it, no output is turned off, and the screen is exactly as large as
# what is lit.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source-path=SCRIPTDIR source=randr_watch.sh
source "$(dirname "$0")/randr_watch.sh"
e2e_init "$@"

readonly Panel="DUMMY0* 1920x1080+0+0 normal"
readonly Switched="DUMMY0* 1600x900+0+0 normal"

# case ; endings ; the outputs lit before the start (xrandr arguments) ; the configuration at
# the start ; while running ; what changes during the run (xrandr arguments) ; the
# configuration after that change ; at the end
readonly Cases=(
  "a projector lit as a mirror during the run;Escape KILL;;\
screen 1920x1080 | $Panel;screen 1600x900 | $Switched;\
--output DUMMY1 --mode 1920x1080 --same-as DUMMY0;\
screen 1920x1080 | $Switched | DUMMY1 1920x1080+0+0 normal;\
screen 1920x1080 | $Panel | DUMMY1 1920x1080+0+0 normal"
  "a projector lit beside the panel during the run;Escape KILL;;\
screen 1920x1080 | $Panel;screen 1600x900 | $Switched;\
--output DUMMY1 --mode 1920x1080 --right-of DUMMY0;\
screen 3520x1080 | $Switched | DUMMY1 1920x1080+1600+0 normal;\
screen 3520x1080 | $Panel | DUMMY1 1920x1080+1600+0 normal"
  "the projector unplugged during the run;Escape KILL;--output DUMMY1 --mode 1280x1024 --right-of DUMMY0;\
screen 3200x1080 | $Panel | DUMMY1 1280x1024+1920+0 normal;\
screen 2880x1024 | $Switched | DUMMY1 1280x1024+1600+0 normal;\
--output DUMMY1 --off;\
screen 1600x900 | $Switched;\
screen 1920x1080 | $Panel"
  "the projector moved to another port during the run;Escape KILL;--output DUMMY1 --mode 1280x1024 --right-of DUMMY0;\
screen 3200x1080 | $Panel | DUMMY1 1280x1024+1920+0 normal;\
screen 2880x1024 | $Switched | DUMMY1 1280x1024+1600+0 normal;\
--output DUMMY1 --off --output DUMMY2 --mode 1280x1024 --right-of DUMMY0;\
screen 2880x1024 | $Switched | DUMMY2 1280x1024+1600+0 normal;\
screen 2880x1080 | $Panel | DUMMY2 1280x1024+1600+0 normal"
  "the teacher's own mode for an output the program left alone;Escape;\
--output DUMMY1 --mode 1920x1080 --right-of DUMMY0 --primary;\
screen 3840x1080 | DUMMY0 1920x1080+0+0 normal | DUMMY1* 1920x1080+1920+0 normal;\
screen 3520x1080 | DUMMY0 1920x1080+0+0 normal | DUMMY1* 1600x900+1920+0 normal;\
--output DUMMY0 --mode 1280x1024;\
screen 3520x1024 | DUMMY0 1280x1024+0+0 normal | DUMMY1* 1600x900+1920+0 normal;\
screen 3840x1080 | DUMMY0 1280x1024+0+0 normal | DUMMY1* 1920x1080+1920+0 normal"
  "an extended output the teacher moved;Escape;--output DUMMY1 --mode 1920x1080 --right-of DUMMY0;\
screen 3840x1080 | $Panel | DUMMY1 1920x1080+1920+0 normal;\
screen 3520x1080 | $Switched | DUMMY1 1920x1080+1600+0 normal;\
--output DUMMY1 --pos 0x900;\
screen 1920x1980 | $Switched | DUMMY1 1920x1080+0+900 normal;\
screen 1920x1980 | $Panel | DUMMY1 1920x1080+0+900 normal"
)

# The panel alone at 1920 x 1080, primary, then the case's outputs. The dummy driver offers
# modes only on an output that is lit: the projectors are given the server's sizes first.
arrange() {
  local output mode
  for output in DUMMY1 DUMMY2; do
    for mode in 1920x1080 1600x900 1280x1024; do
      xrandr --addmode "$output" "$mode" 2>/dev/null || true
    done
  done
  xrandr --output DUMMY2 --off --output DUMMY1 --off \
    --output DUMMY0 --mode 1920x1080 --pos 0x0 --rotate normal --primary
  if [ -n "$1" ]; then
    # shellcheck disable=SC2086 # xrandr arguments, many words
    xrandr $1
  fi
}

e2e_start_server dummy
for row in "${Cases[@]}"; do
  IFS=';' read -r name endings before start running change changed end <<<"$row"
  for ending in $endings; do
    echo "== $name; ended by $ending"
    stop_watch
    arrange "$before"
    e2e_expect "configuration at the start" "$start" "$(e2e_screen_layout)"
    e2e_launch
    guardian=$(pgrep -P "$E2E_PID" | head -n 1 || true)
    [ -n "$guardian" ] || e2e_fail "no guardian process beside the program"
    e2e_expect "configuration while running" "$running" "$(e2e_screen_layout)"

    # shellcheck disable=SC2086 # xrandr arguments, many words
    xrandr $change
    e2e_expect "configuration after the change" "$changed" "$(e2e_screen_layout)"
    # From here on no output may go dark: only the program and the guardian act.
    start_watch

    if [ "$ending" == Escape ]; then
      e2e_key Escape
      expected_exit=0
    else
      kill -s KILL "$E2E_PID"
      expected_exit=137
    fi
    e2e_wait_exit
    e2e_expect "exit code after $ending" "$expected_exit" "$E2E_EXIT"
    e2e_wait_for layout_is "$end" || true
    e2e_expect "configuration after $ending" "$end" "$(e2e_screen_layout)"
    if [ -n "$guardian" ]; then
      e2e_wait_for guardian_gone "$guardian" || true
      e2e_expect "guardian ended with the program" yes "$(guardian_gone "$guardian" && echo yes || echo no)"
    fi
    stop_watch
    e2e_expect "times an output went dark on the way" 0 "$(darkenings)"
  done
done
