#!/usr/bin/env bash
# A start made while the running program is closing: Escape during a staged reveal keeps the
# window up until the reveal's last step, and a start in that time waits for the first to end
# (which ends with exit code 0 and puts the screen back), then comes up as the one program, with
# its window and the screen switched; it is not lost. Beside it, a start while the first runs
# and is not closing still only brings that one to the front.
#
# The reveal is seen on the screen: the first annotation (S1, an arrow above the carrier's
# path) is recognised by points on its line that change from the scene's background.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# Points on the line of the arrow S1 (Img_v1s1 at 30,104 in the scene panel).
readonly S1Points=("$((PanelLeft + 130)),$((PanelTop + 111))" "$((PanelLeft + 280)),$((PanelTop + 112))"
  "$((PanelLeft + 530)),$((PanelTop + 111))" "$((PanelLeft + 680)),$((PanelTop + 112))")

windows_named_vedaris() {
  xdotool search --name '^Ведарис$' 2>/dev/null | wc -l
}

BEFORE=""
s1_shown() {
  local now changed=0 i
  read -r -a now <<<"$(e2e_grab_points "${S1Points[@]}")"
  for i in "${!now[@]}"; do
    [ "${now[$i]}" == "${BEFORE[$i]}" ] || changed=$((changed + 1))
  done
  [ "$changed" -ge 3 ]
}

first_gone() {
  ! kill -0 "$first" 2>/dev/null
}

second_window() {
  xdotool search --all --onlyvisible --pid "$second" --name '^Ведарис$' 2>/dev/null | grep -q .
}

e2e_launch
first=$E2E_PID

echo "== a start while the first runs"
timeout "$E2E_PATIENCE" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
  XDG_RUNTIME_DIR="$E2E_WORK/runtime" "$E2E_PROGRAM" </dev/null >"$E2E_WORK/raise.log" 2>&1 &&
  raise_exit=0 || raise_exit=$?
e2e_expect "exit code of the start while the first runs" 0 "$raise_exit"
e2e_expect "windows named Ведарис" 1 "$(windows_named_vedaris)"

echo "== a start while the first closes"
e2e_click_middle "$OneDirectionButton"
sleep 0.5
read -r -a BEFORE <<<"$(e2e_grab_points "${S1Points[@]}")"
e2e_click_middle "$StartButton"
e2e_wait_for s1_shown || e2e_abort "the reveal's first annotation did not appear"
e2e_key Escape
# Escape reaches the program at its reveal's next step, half a second at most.
sleep 0.6
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
  "$E2E_PROGRAM" </dev/null >"$E2E_WORK/second.log" 2>&1 &
second=$!
e2e_expect "the first was still up when the second started" yes \
  "$(kill -0 "$first" 2>/dev/null && echo yes || echo no)"
e2e_wait_exit
e2e_expect "exit code of the first" 0 "$E2E_EXIT"
e2e_expect "the second start waits instead of ending" yes \
  "$(kill -0 "$second" 2>/dev/null && echo yes || echo no)"

E2E_PID=$second
e2e_expect "the second shows its window" yes "$(e2e_wait_for second_window && echo yes || echo no)"
e2e_find_window || e2e_abort "no window of the second start"
e2e_wait_for e2e_window_painted || e2e_fail "the second window was never painted"
e2e_expect "screen while the second runs" "$ScreenMode" "$(e2e_screen_size)"
e2e_expect "windows named Ведарис" 1 "$(windows_named_vedaris)"
e2e_key Escape
e2e_wait_exit
e2e_expect "exit code of the second after Escape" 0 "$E2E_EXIT"
e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
