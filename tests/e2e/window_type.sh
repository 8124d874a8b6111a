#!/usr/bin/env bash
# The window's type under window managers that draw their own frames, one of them with a task
# bar: a normal window, which task bars list (a minimised window can be found there and brought
# back), kept above other normal windows, asking for the close box alone, at 0 200 1600x500
# with the frame, its task-bar entry named after the program file. Under each window manager
# another program's window is brought to the front over it, the window is minimised and brought
# back the way a task bar does it, and Escape ends the program with the screen restored.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# One row per window manager: its name for xharness_start_wm | whether it lets the window be
# minimised (_NET_WM_ACTION_MINIMIZE): openbox keeps the command whatever the Motif hints say,
# icewm takes it away with the minimise button, as the hints ask.
readonly WindowManagers=(
  "openbox|yes"
  "icewm|no"
)

# The bits of _MOTIF_WM_HINTS: which fields count, and in them the commands and title-bar parts.
readonly MwmHintsFunctions=1 MwmHintsDecorations=2
readonly MwmFuncAll=1 MwmFuncMinimize=8 MwmFuncMaximize=16 MwmFuncClose=32
readonly MwmDecorAll=1 MwmDecorMinimize=32 MwmDecorMaximize=64

# Lists the atoms of a window property, one a line.
atoms() {
  xprop -id "$1" "$2" 2>/dev/null | sed -n 's/^[^=]*= *//p' | tr -d ' ' | tr , '\n'
}

has_atom() {
  atoms "$1" "$2" | grep -qx "$3" && echo yes || echo no
}

# Lists the windows of a window list on the root (_NET_CLIENT_LIST...), in decimal, one a line.
root_windows() {
  local id
  for id in $(xprop -root "$1" 2>/dev/null | sed -n 's/^[^#]*# *//p' | tr , ' '); do
    echo $((id))
  done
}

listed() {
  root_windows "$1" | grep -qx "$2" && echo yes || echo no
}

# Which of our window and the other program's a stacking list on the root names last (the top
# one): "ours" or "the other".
top_in_list() {
  case "$(root_windows "$1" | grep -xE "$E2E_WINDOW|$OTHER_WINDOW" | tail -n 1)" in
    "$E2E_WINDOW") echo ours ;;
    "$OTHER_WINDOW") echo "the other" ;;
    *) echo neither ;;
  esac
}

# Which of the two frames the server itself stacks higher: its list of the root's children has
# the top one first.
top_on_server() {
  local ours other
  ours=$(($(e2e_outer_window)))
  other=$(($(E2E_WINDOW=$OTHER_WINDOW e2e_outer_window)))
  case "$(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' |
    while read -r id; do echo $((id)); done | grep -xE "$ours|$other" | head -n 1)" in
    "$ours") echo ours ;;
    "$other") echo "the other" ;;
    *) echo neither ;;
  esac
}

# The title-bar commands that the window's Motif hints leave to the window manager, among
# minimise, maximise and close: a button or a command asked for counts.
motif_commands() {
  local -a hints
  read -r -a hints <<<"$(xprop -id "$E2E_WINDOW" _MOTIF_WM_HINTS 2>/dev/null |
    sed -n 's/^[^=]*= *//p' | tr -d ,)"
  if [ "${#hints[@]}" -lt 3 ]; then
    echo "no Motif hints"
    return
  fi
  local flags=$((hints[0])) functions=$((hints[1])) decorations=$((hints[2]))
  # A field that the flags leave out lets the window manager give everything; in a field with
  # its ALL bit set, the other bits name what is left out.
  ((flags & MwmHintsFunctions)) || functions=$MwmFuncAll
  ((flags & MwmHintsDecorations)) || decorations=$MwmDecorAll
  ((!(functions & MwmFuncAll))) || functions=$((~functions))
  ((!(decorations & MwmDecorAll))) || decorations=$((~decorations))
  local -a commands=()
  if ((functions & MwmFuncMinimize || decorations & MwmDecorMinimize)); then
    commands+=(minimise)
  fi
  if ((functions & MwmFuncMaximize || decorations & MwmDecorMaximize)); then
    commands+=(maximise)
  fi
  if ((functions & MwmFuncClose)); then
    commands+=(close)
  fi
  echo "${commands[*]:-none}"
}

window_state() {
  xprop -id "$E2E_WINDOW" WM_STATE 2>/dev/null | sed -n 's/^.*window state: *//p'
}

is_iconic() {
  [ "$(window_state)" == Iconic ]
}

is_viewable() {
  [ "$(e2e_winfo "$E2E_WINDOW" "Map State")" == IsViewable ]
}

# Another program's ordinary window, placed over the middle of ours.
OTHER_PID=""
OTHER_WINDOW=""
find_other() {
  OTHER_WINDOW=$(xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null | head -n 1)
  [ -n "$OTHER_WINDOW" ]
}

active_is_other() {
  [ "$(root_windows _NET_ACTIVE_WINDOW)" == "$OTHER_WINDOW" ]
}

for row in "${WindowManagers[@]}"; do
  IFS='|' read -r wm minimising <<<"$row"
  echo "== $wm"
  e2e_start_server dummy
  xharness_start_wm "$wm" || e2e_abort "$wm did not start"
  e2e_launch

  e2e_expect "$wm: window type" _NET_WM_WINDOW_TYPE_NORMAL \
    "$(atoms "$E2E_WINDOW" _NET_WM_WINDOW_TYPE | paste -sd ' ')"
  e2e_expect "$wm: state includes ABOVE" yes \
    "$(has_atom "$E2E_WINDOW" _NET_WM_STATE _NET_WM_STATE_ABOVE)"
  e2e_expect "$wm: state includes SKIP_TASKBAR" no \
    "$(has_atom "$E2E_WINDOW" _NET_WM_STATE _NET_WM_STATE_SKIP_TASKBAR)"
  e2e_expect "$wm: listed in _NET_CLIENT_LIST" yes "$(listed _NET_CLIENT_LIST "$E2E_WINDOW")"
  e2e_expect "$wm: commands the Motif hints ask for" close "$(motif_commands)"
  e2e_expect "$wm: outer geometry with the frame (x y size)" "$OuterGeometryOnScreenMode" \
    "$(e2e_outer_geometry)"
  e2e_expect "$wm: the window has a frame" yes \
    "$([ "$(e2e_outer_window)" != "$E2E_WINDOW" ] && echo yes || echo no)"
  # The task-bar entry: the program file's name, and the program's icon beside it.
  e2e_expect "$wm: WM_CLASS" '"vedaris", "vedaris"' \
    "$(xprop -id "$E2E_WINDOW" WM_CLASS | sed -n 's/^[^=]*= *//p')"
  e2e_expect "$wm: icon name" '"vedaris"' \
    "$(xprop -id "$E2E_WINDOW" _NET_WM_ICON_NAME | sed -n 's/^[^=]*= *//p')"
  e2e_expect "$wm: the window has an icon" yes \
    "$(xprop -id "$E2E_WINDOW" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (' && echo yes || echo no)"

  # Another program's window is brought to the front, as a click on it would: the window
  # manager makes it the active window but keeps ours above it.
  xmessage -geometry 500x200+550+350 "another program" </dev/null >/dev/null 2>&1 &
  OTHER_PID=$!
  e2e_wait_for find_other || e2e_abort "$wm: the other program's window did not appear"
  xdotool windowactivate "$OTHER_WINDOW" 2>/dev/null || true
  e2e_wait_for active_is_other || e2e_abort "$wm: the other window was not made active"
  e2e_expect "$wm: the higher in _NET_CLIENT_LIST_STACKING" ours \
    "$(top_in_list _NET_CLIENT_LIST_STACKING)"
  e2e_expect "$wm: the higher frame on the server" ours "$(top_on_server)"
  kill "$OTHER_PID" 2>/dev/null || true
  wait "$OTHER_PID" 2>/dev/null || true

  # Minimised and brought back through _NET_ACTIVE_WINDOW, as a task bar does.
  e2e_expect "$wm: the window may be minimised" "$minimising" \
    "$(has_atom "$E2E_WINDOW" _NET_WM_ALLOWED_ACTIONS _NET_WM_ACTION_MINIMIZE)"
  if [ "$minimising" == yes ]; then
    xdotool windowminimize "$E2E_WINDOW" 2>/dev/null || true
    e2e_wait_for is_iconic || e2e_fail "$wm: the window was not minimised"
    e2e_expect "$wm: minimised, still in _NET_CLIENT_LIST" yes \
      "$(listed _NET_CLIENT_LIST "$E2E_WINDOW")"
    xdotool windowactivate "$E2E_WINDOW" 2>/dev/null || true
    e2e_wait_for is_viewable || e2e_fail "$wm: the minimised window was not brought back"
    e2e_wait_for e2e_window_idle || true
    e2e_expect "$wm: window state when brought back" Normal "$(window_state)"
    e2e_expect "$wm: outer geometry when brought back" "$OuterGeometryOnScreenMode" "$(e2e_outer_geometry)"
  fi
  e2e_expect "$wm: screen while running" "$ScreenMode" "$(e2e_screen_size)"

  e2e_key Escape
  e2e_wait_exit
  e2e_expect "$wm: exit code after Escape" 0 "$E2E_EXIT"
  e2e_expect "$wm: screen after the end" 1920x1080 "$(e2e_screen_size)"
  xharness_stop
done
