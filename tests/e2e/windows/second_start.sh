#!/usr/bin/env bash
# A second start of the Windows program under wine. While the first runs on, the second shows
# nothing and ends with exit code 0, and the first keeps its one window. Made while the first
# is closing, its window still up (here: Escape typed while the first is stopped, so that its
# close waits as it waits for a reveal under way), the second is not lost: it waits for the
# first to end, then starts and shows its window, and ends normally on Escape with the screen
# back.
#
#   second_start.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: second_start.sh <Windows build directory> [<Linux build directory>]}
wine_e2e_init
program=$(wine_launcher "$windows_build/vedaris.exe" vedaris)
e2e_set_program "$program"

program_windows() {
  xdotool search --onlyvisible --name '^Ведарис$' 2>/dev/null | wc -l
}

echo "== a second start while the first runs on"
e2e_launch
first=$E2E_PID
status=0
timeout 60 "$program" </dev/null >/dev/null 2>&1 || status=$?
e2e_expect "the second start's exit code" 0 "$status"
e2e_expect "the first after it" running "$(kill -0 "$first" 2>/dev/null && echo running || echo ended)"
e2e_expect "program windows" 1 "$(program_windows)"

echo "== a second start while the first closes"
kill -STOP "$first"
e2e_key Escape
"$program" </dev/null >"$E2E_WORK/second.log" 2>&1 &
second=$!
sleep 1
kill -CONT "$first"
e2e_wait_exit
e2e_expect "the first's exit code after Escape" 0 "$E2E_EXIT"
E2E_PID=$second
if e2e_wait_for e2e_find_window; then
  e2e_expect "the second start's window" shown shown
  e2e_wait_for e2e_window_painted || true
  e2e_expect "screen while the second runs" "$ScreenMode" "$(e2e_screen_size)"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "the second's exit code after Escape" 0 "$E2E_EXIT"
else
  e2e_expect "the second start's window" shown \
    "$(kill -0 "$second" 2>/dev/null && echo "not shown" || echo "not shown, the second ended")"
fi
e2e_expect "screen at the end" 1920x1080 "$(e2e_screen_size)"
