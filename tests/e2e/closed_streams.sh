#!/usr/bin/env bash
# Started with standard input, output or error closed (an autostart or kiosk script) and without
# XDG_RUNTIME_DIR, so that Qt has a warning to write at once: the program shows its window,
# switches the screen, and after Escape puts it back and ends with exit code 0, as when started
# from a terminal.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_server dummy

# the descriptors closed at the start
readonly Cases=("0 1 2" "1 2" "1" "2")

for fds in "${Cases[@]}"; do
  echo "== started with descriptors $fds closed"
  (
    for fd in $fds; do
      eval "exec $fd>&-"
    done
    exec env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb "$E2E_PROGRAM"
  ) &
  E2E_PID=$!
  e2e_wait_for e2e_find_window || e2e_abort "no window with descriptors $fds closed"
  e2e_wait_for e2e_window_painted || e2e_fail "the window was never painted"
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"
done
