#!/usr/bin/env bash
# The window as Windows itself holds it, read back under wine while the program runs: one
# visible window "Ведарис", its rectangle 1600 x 500 at 0, 200 on the switched screen frame
# included, a tool window (a narrow title bar with the close box alone: no minimise or maximise
# box, no sizing border) that stays on top of the others, which X sees as well, owned by the
# window that gives the program its task-bar entry "vedaris"; and a client area inside the
# frame at least as large as the one the controls were laid out in, so that the row of buttons
# is whole. Started once more as ВЕДАРИС.EXE, the entry reads "Ведарис": every letter after the
# first lowered, Cyrillic ones too.
#
#   window.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: window.sh <Windows build directory> [<Linux build directory>]}

# The window's style bits, as the platform publishes them.
readonly WS_CAPTION=0x00C00000 WS_SYSMENU=0x00080000 WS_THICKFRAME=0x00040000 \
  WS_MINIMIZEBOX=0x00020000 WS_MAXIMIZEBOX=0x00010000
readonly WS_EX_TOPMOST=0x00000008 WS_EX_TOOLWINDOW=0x00000080

wine_e2e_init
e2e_set_program "$(wine_launcher "$windows_build/vedaris.exe" vedaris)"
e2e_launch

line=$(wine_probe_line) || e2e_abort "Windows does not show exactly one window Ведарис: $(wine_probe)"
echo "the probe: $line"
e2e_expect "title" "Ведарис" "$(wine_field title "$line")"
# A tool window has no task-bar button of its own: its owner's stands for it, named after the
# program file.
e2e_expect "owner, whose task-bar entry stands for the window" "vedaris" "$(wine_field owner "$line")"
IFS=, read -r wx wy ww wh <<<"$(wine_field window "$line")"
e2e_expect "window rectangle, frame included (x y size)" "$OuterGeometryOnScreenMode" "$wx $wy ${ww}x$wh"
e2e_expect "the same rectangle on the X screen" "$wx $wy ${ww}x$wh" "$(e2e_outer_geometry)"

style=$(wine_field style "$line")
exstyle=$(wine_field exstyle "$line")
# bits | set or clear | what they make of the window
bits=(
  "$WS_CAPTION set title bar"
  "$WS_SYSMENU set close box"
  "$WS_MINIMIZEBOX clear minimise box"
  "$WS_MAXIMIZEBOX clear maximise box"
  "$WS_THICKFRAME clear sizing border"
)
for row in "${bits[@]}"; do
  read -r mask wanted what <<<"$row"
  e2e_expect "style: $what" "$wanted" "$([ $((style & mask)) -eq $((mask)) ] && echo set || echo clear)"
done
e2e_expect "extended style: tool window" set \
  "$([ $((exstyle & WS_EX_TOOLWINDOW)) -ne 0 ] && echo set || echo clear)"
e2e_expect "extended style: stays on top" set \
  "$([ $((exstyle & WS_EX_TOPMOST)) -ne 0 ] && echo set || echo clear)"
e2e_expect "X: the window is kept above the others" yes \
  "$(xprop -id "$E2E_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo yes || echo no)"

IFS=, read -r cx cy cw ch <<<"$(wine_field client "$line")"
echo "client area ${cw}x$ch at $((cx - wx)), $((cy - wy)) inside the frame"
e2e_expect "client area inside the frame" yes \
  "$([ "$cx" -ge "$wx" ] && [ "$cy" -ge "$wy" ] && [ $((cx + cw)) -le $((wx + ww)) ] &&
    [ $((cy + ch)) -le $((wy + wh)) ] && echo yes || echo no)"
e2e_expect "client area at least the ${StoredClientSize} laid out" yes \
  "$([ "$cw" -ge "${StoredClientSize%x*}" ] && [ "$ch" -ge "${StoredClientSize#*x}" ] && echo yes ||
    echo "no (${cw}x$ch)")"

e2e_key Escape
e2e_wait_exit
e2e_expect "exit code after Escape" 0 "$E2E_EXIT"

# The same program under a Cyrillic name in capitals. Its task-bar window is then captioned as
# the window itself is, so the window is told from it by its owner's caption, and the harness's
# search by title, which could find either, is not used.
cp "$windows_build/vedaris.exe" "$WINE_WORK/ВЕДАРИС.EXE"
"$(wine_launcher "$WINE_WORK/ВЕДАРИС.EXE" cyrillic)" </dev/null >"$E2E_WORK/program.log" 2>&1 &
E2E_PID=$!
owned_by_cyrillic_name() {
  wine_probe | grep -q ' owner=Ведарис title=Ведарис$'
}
if e2e_wait_for owned_by_cyrillic_name; then
  echo "ok: ВЕДАРИС.EXE: the window's owner, whose task-bar entry stands for it: Ведарис"
else
  e2e_fail "ВЕДАРИС.EXE: no window Ведарис owned by one captioned Ведарис: $(wine_probe)"
fi
e2e_kill_program
