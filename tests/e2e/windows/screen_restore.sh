#!/usr/bin/env bash
# The screen after any end of the Windows program under wine. The way back is the desktop's own
# mode, the stored display settings, which the switch never writes. A normal end puts it back
# (whatever the desktop's mode) and leaves no process of the program behind. The program's process ended
# from outside (kill -9, as Task Manager's "End task" or a crash; SIGTERM; SIGHUP) leaves the
# guardian, which has the screen back within 2 s, shows no window, and ends. A run started on a
# screen that an earlier change left at 1600 x 900 without writing the stored display settings
# (as a run ended before its restore leaves it) ends at the desktop's own mode, not at the
# 1600 x 900 it found at its start.
#
#   screen_restore.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: screen_restore.sh <Windows build directory> [<Linux build directory>]}
readonly DesktopMode=1920x1080
# How long the screen may stay switched after the program's process is gone, in seconds.
readonly RestoreWithin=2

wine_e2e_init
e2e_set_program "$(wine_launcher "$windows_build/vedaris.exe" vedaris)"

# The guardian: the one other process of the prefix started from the program file.
guardians() {
  wine_process_ids 'vedaris\.exe' | grep -vx "${E2E_PID:-0}" || true
}
no_guardian() {
  [ -z "$(guardians)" ]
}
screen_is() {
  [ "$(e2e_screen_size)" == "$1" ]
}

# Starts the program and checks that it switched and that its guardian is there, hiding.
launch_guarded() {
  e2e_launch
  e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"
  local guardian
  guardian=$(guardians)
  e2e_expect "one guardian beside the program" 1 "$(grep -c . <<<"$guardian")"
  local windows
  windows=$(xdotool search --pid "${guardian:-0}" 2>/dev/null | tr '\n' ' ' || true)
  e2e_expect "windows of the guardian" none "${windows:-none}"
}

# Escape, and checks the screen and that nothing of the program is left.
end_normally() {
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "screen after Escape" "$1" "$(e2e_screen_size)"
  e2e_expect "the guardian after the end" ended "$(e2e_wait_for no_guardian && echo ended || echo running)"
}

# A login on a desktop of another mode: wine takes its stored settings from the screen as its
# session finds it.
readonly OtherDesktopMode=1280x1024
echo "== a normal end on a desktop at $OtherDesktopMode"
timeout "$WINE_PATIENCE" wineserver -k 2>/dev/null || true
timeout "$WINE_PATIENCE" wineserver -w 2>/dev/null || true
xrandr -s "$OtherDesktopMode"
launch_guarded
end_normally "$OtherDesktopMode"
timeout "$WINE_PATIENCE" wineserver -k 2>/dev/null || true
timeout "$WINE_PATIENCE" wineserver -w 2>/dev/null || true
xrandr -s "$DesktopMode"

echo "== a normal end on a desktop at $DesktopMode"
launch_guarded
end_normally "$DesktopMode"

for signal in KILL TERM HUP; do
  echo "== the program's process ended by SIG$signal"
  launch_guarded
  kill -s "$signal" "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null || true
  E2E_PID=""
  e2e_expect "screen within ${RestoreWithin}s of SIG$signal" "$DesktopMode" \
    "$(E2E_PATIENCE=$RestoreWithin e2e_wait_for screen_is "$DesktopMode" || true; e2e_screen_size)"
  e2e_expect "the guardian after restoring" ended \
    "$(e2e_wait_for no_guardian && echo ended || echo running)"
done

echo "== started on a screen left at $ScreenMode by an earlier change"
switch_mode="$WINE_WORK/switch_mode.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static -o "$switch_mode" \
  "$here/support/switch_mode.cpp" || e2e_abort "the mode-switch tool did not build"
timeout 60 wine "$switch_mode" "${ScreenMode%x*}" "${ScreenMode#*x}" >/dev/null 2>&1 ||
  e2e_abort "the mode-switch tool could not switch the screen"
e2e_expect "screen left by the earlier change" "$ScreenMode" "$(e2e_screen_size)"
launch_guarded
end_normally "$DesktopMode"
