#!/usr/bin/env bash
# Shared steps of the end-to-end tests, to be sourced by each test script (and by the test
# stages that run the program): a private X server for the test, the program started on it, its
# window found and measured, the screen read back, pixels of the window read from a screenshot,
# and checks that say what they saw; where things are on the window comes from layout.sh.
# Everything the test started is ended on exit, whatever way the test ends.

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The program writes its Cyrillic title's old-style name property in the locale it runs in, and
# xdotool reads it in its own: both in UTF-8, as on a desktop, even from a shell with no locale.
export LC_ALL=C.UTF-8
# shellcheck source-path=SCRIPTDIR source=../../tools/xharness/xharness.sh
source "$E2E_HERE/../../tools/xharness/xharness.sh"
# shellcheck source-path=SCRIPTDIR source=layout.sh
source "$E2E_HERE/layout.sh"

E2E_PROGRAM=""
E2E_WORK=""
E2E_PID=""
E2E_WINDOW=""
E2E_FAILURES=0

# How long to wait for the program to come up, to repaint, to end.
E2E_PATIENCE=${E2E_PATIENCE:-20}
# Environment for every start of the program beyond the test's own ("NAME=value" words).
E2E_PROGRAM_ENV=()
# How many of the program's last lines of output a failed test shows ("+1": all of them).
E2E_SHOWN_OUTPUT=40

e2e_init() {
  e2e_set_program "${1:?usage: <test> <path of the built program>}"
  e2e_on_exit e2e_cleanup
}

# The program that e2e_launch starts.
e2e_set_program() {
  E2E_PROGRAM=$1
  if [ ! -x "$E2E_PROGRAM" ]; then
    echo "not an executable: $E2E_PROGRAM" >&2
    exit 1
  fi
}

# Runs the given command when the shell exits, whatever way it ends: an interrupt or a kill
# ends it through exit too. The command must end with e2e_finish and exit with its status.
e2e_on_exit() {
  # shellcheck disable=SC2064 # the command is the caller's, fixed here
  trap "$1" EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

e2e_cleanup() {
  local status=$?
  e2e_finish "$status" || status=$?
  exit "$status"
}

# Ends everything the test started (the program, the server) and, when the test failed, shows
# what the program said. Returns the test's status: the exit status given, or 1 where a check
# failed.
e2e_finish() {
  local status=$1
  e2e_kill_program
  if { [ "$status" -ne 0 ] || [ "$E2E_FAILURES" -gt 0 ]; } && [ -n "$E2E_WORK" ] &&
    [ -s "$E2E_WORK/program.log" ]; then
    echo "--- output of the program's last run ---" >&2
    tail -n "$E2E_SHOWN_OUTPUT" "$E2E_WORK/program.log" >&2
  fi
  xharness_stop
  if [ "$status" -eq 0 ] && [ "$E2E_FAILURES" -gt 0 ]; then
    status=1
  fi
  return "$status"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

# Compares what was observed with what was expected under a description of the check.
e2e_expect() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" == "$actual" ]; then
    echo "ok: $what: $actual"
  else
    e2e_fail "$what: expected '$expected', got '$actual'"
  fi
}

# Ends the test at once, saying why; the clean-up then shows what the program said.
e2e_abort() {
  e2e_fail "$*"
  exit 1
}

e2e_start_server() {
  e2e_try_server "$1" || e2e_abort "the X server ($1) did not start"
}

# Starts the X server (a variant of xharness_start) for the test and makes it the display;
# fails, with nothing left running, where it does not come up.
e2e_try_server() {
  xharness_start "$1" || return 1
  # The test's own files live with the server's, so that whatever removes those (the harness's
  # watchdog included) removes these too.
  E2E_WORK="$XHARNESS_DIR/e2e"
  mkdir "$E2E_WORK"
  export DISPLAY=$XHARNESS_DISPLAY
  echo "server $1 on $DISPLAY"
}

# The screen's size as the server reports it now, "WxH"; RandR when there is one, else the
# core protocol's root size (which a server without RandR never changes).
e2e_screen_size() {
  local size
  size=$(xrandr --current 2>/dev/null | sed -n 's/.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  if [ -z "$size" ]; then
    size=$(xdpyinfo 2>/dev/null | sed -n 's/^ *dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
  fi
  echo "${size:-unknown}"
}

# Polls a command until it succeeds or the patience runs out.
e2e_wait_for() {
  local deadline=$((SECONDS + E2E_PATIENCE))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Both the process and the title must match (xdotool takes any one of them unless told --all):
# a program may show other windows, such as the Windows build's task-bar window "vedaris".
e2e_find_window() {
  E2E_WINDOW=$(xdotool search --all --onlyvisible --pid "$E2E_PID" --name '^Ведарис$' 2>/dev/null |
    head -n 1)
  [ -n "$E2E_WINDOW" ]
}

# Ends the program if it is still running, for certain.
e2e_kill_program() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill -KILL "$E2E_PID" 2>/dev/null || true
    wait "$E2E_PID" 2>/dev/null || true
  fi
  E2E_PID=""
}

# Starts the program on the test's server and waits until its window is on the screen. A run
# that a previous case failed to end is ended first. Arguments go to the program's command line,
# E2E_PROGRAM_ENV to its environment.
e2e_launch() {
  e2e_kill_program
  mkdir -p "$E2E_WORK/runtime"
  chmod 700 "$E2E_WORK/runtime"
  env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" \
    "${E2E_PROGRAM_ENV[@]}" "$E2E_PROGRAM" "$@" </dev/null >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
  if ! e2e_wait_for e2e_find_window; then
    kill -0 "$E2E_PID" 2>/dev/null || e2e_abort "the program ended without showing its window"
    e2e_abort "no visible window named Ведарис appeared"
  fi
  # Let the first show settle: placement and the outer size are applied as the window maps,
  # and the first paint comes after that.
  e2e_wait_for e2e_window_idle || true
  e2e_wait_for e2e_window_painted || e2e_abort "the window was never painted"
}

# The row of buttons shows captions and edges: many colours where an unpainted window has one.
e2e_window_painted() {
  # shellcheck disable=SC2086 # the rectangle is four words
  [ "$(e2e_grab $OneDirectionButton | awk '{ print $3 }' | sort -u | wc -l)" -ge 3 ]
}

e2e_window_idle() {
  local first second
  first=$(e2e_outer_geometry)
  sleep 0.3
  second=$(e2e_outer_geometry)
  [ "$first" == "$second" ]
}

# Waits for the program to end by itself and sets E2E_EXIT to its exit code, or to "running"
# if it did not end in time. (Not a function printing the code: a command substitution runs in
# a subshell, which cannot collect the exit code of the test shell's child.)
# shellcheck disable=SC2034  # read by the tests
E2E_EXIT=""
e2e_wait_exit() {
  local deadline=$((SECONDS + E2E_PATIENCE))
  E2E_EXIT=running
  while kill -0 "$E2E_PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.1
  done
  E2E_EXIT=0
  # shellcheck disable=SC2034  # read by the tests
  wait "$E2E_PID" || E2E_EXIT=$?
  E2E_PID=""
}

# One field of xwininfo for a window: "Absolute upper-left X", "Width", "Parent window id"...
e2e_winfo() {
  xwininfo -id "$1" ${3:+$3} 2>/dev/null | sed -n "s/^ *$2: *\([^ ]*\).*/\1/p" | head -n 1
}

# The top-level window that holds the program's window: the window manager's frame when there
# is one, else the window itself.
e2e_outer_window() {
  local window=$E2E_WINDOW root parent
  root=$(xwininfo -root 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  while parent=$(e2e_winfo "$window" "Parent window id" -tree) && [ -n "$parent" ] &&
    [ "$((parent))" -ne "$((root))" ]; do
    window=$parent
  done
  echo "$window"
}

# "X Y WxH" of the window's outer rectangle (frame and title bar included) on the screen.
e2e_outer_geometry() {
  local outer
  outer=$(e2e_outer_window)
  echo "$(e2e_winfo "$outer" "Absolute upper-left X") $(e2e_winfo "$outer" \
    "Absolute upper-left Y") $(e2e_winfo "$outer" Width)x$(e2e_winfo "$outer" Height)"
}

# "X Y" of the program's client area on the screen: where window coordinates start.
e2e_client_origin() {
  local x y offset=()
  x=$(e2e_winfo "$E2E_WINDOW" "Absolute upper-left X")
  y=$(e2e_winfo "$E2E_WINDOW" "Absolute upper-left Y")
  if [ -n "$E2E_CLIENT_OFFSET_COMMAND" ] && [ -n "$x" ]; then
    read -r -a offset <<<"$(e2e_client_offset)"
    [ "${#offset[@]}" -ne 2 ] || { x=$((x + offset[0])) y=$((y + offset[1])); }
  fi
  echo "$x $y"
}

# A program that draws its own frame inside its X window (a Windows program under wine, whose
# tool window's frame wine draws) names a command that, given the window, prints where the
# client area starts inside it, "X Y". Asked once per window: the answer is kept in a file, since
# the callers run in command substitutions.
E2E_CLIENT_OFFSET_COMMAND=${E2E_CLIENT_OFFSET_COMMAND:-}
e2e_client_offset() {
  local kept="$E2E_WORK/client-offset.$E2E_WINDOW"
  if [ ! -s "$kept" ] && ! "$E2E_CLIENT_OFFSET_COMMAND" "$E2E_WINDOW" >"$kept"; then
    echo "where the client area starts in window $E2E_WINDOW is not known" >&2
    rm -f "$kept"
  fi
  cat "$kept" 2>/dev/null
}

# Clicks at a point given in the window's client coordinates. (No --sync anywhere: xdotool then
# waits for a movement that never comes when the pointer is already there. Each xdotool call
# ends with a round trip, so its requests have been carried out when it returns.)
e2e_click() {
  local origin
  read -r -a origin <<<"$(e2e_client_origin)"
  xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click 1
}

# Clicks the middle of a rectangle of the client area, "Left Top Width Height" (a button of
# layout.sh).
e2e_click_middle() {
  local left top width height
  read -r left top width height <<<"$1"
  e2e_click $((left + width / 2)) $((top + height / 2))
}

# Types a key into the program's window the way a user would: pointer over the window (which
# is where keys go without a window manager), the window focused.
e2e_key() {
  local origin
  read -r -a origin <<<"$(e2e_client_origin)"
  xdotool mousemove $((origin[0] + KeyPointX)) $((origin[1] + KeyPointY))
  xdotool windowfocus "$E2E_WINDOW" 2>/dev/null || true
  xdotool key "$1"
}

# Reads a rectangle of the screen given in the window's client coordinates (x y width height)
# and prints one "x y #RRGGBB" line per pixel, x and y counted from the rectangle's corner.
e2e_grab() {
  local origin
  read -r -a origin <<<"$(e2e_client_origin)"
  import -window root -crop "$3x$4+$((origin[0] + $1))+$((origin[1] + $2))" +repage -depth 8 \
    txt:- 2>/dev/null | sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p'
}

# Prints the colours (RRGGBB) of the window's client pixels at the "x,y" points given, one word
# each, from one screenshot.
e2e_grab_points() {
  local origin format="" point
  read -r -a origin <<<"$(e2e_client_origin)"
  for point in "$@"; do
    format+="%[hex:p{${point%,*},${point#*,}}] "
  done
  import -silent -window root -crop "${ReadWidth}x${ReadHeight}+${origin[0]}+${origin[1]}" \
    +repage -depth 8 -format "$format" info:- 2>/dev/null
}

# --- the committed pictures, and colours read off the screen ----------------------------------

# ImageMagick by its full path: another `convert` earlier on the PATH is not ImageMagick's.
readonly IM_CONVERT=/usr/bin/convert
readonly IMAGES=$E2E_HERE/../../artwork/images

# Lists the opaque pixels of a still GIF of the artwork (its first frame), "x y RRGGBB" a line,
# into a file of the test's own, once per picture, and sets E2E_PIXELS to that file's path.
# (A variable, not printed: an abort inside a command substitution would end only the subshell.)
E2E_PIXELS=""
e2e_picture_pixels() {
  E2E_PIXELS="$E2E_WORK/$1.pixels"
  if [ ! -s "$E2E_PIXELS" ]; then
    [ -f "$IMAGES/$1.gif" ] || e2e_abort "no picture $1.gif in the artwork"
    "$IM_CONVERT" "$IMAGES/$1.gif[0]" -depth 8 txt:- |
      awk 'NR > 1 && (length($3) == 7 || substr($3, 8, 2) == "FF") {
             split($1, p, /[,:]/); print p[1], p[2], substr($3, 2, 6) }' >"$E2E_PIXELS"
  fi
  [ -s "$E2E_PIXELS" ] || e2e_abort "no opaque pixels in the picture $1"
}

# The awk functions of colours.awk, to be put before a test's own awk program.
# shellcheck disable=SC2034 # used by the tests
E2E_AWK_COLOURS=$(<"$E2E_HERE/colours.awk")
readonly E2E_AWK_COLOURS

# --- the whole display configuration ----------------------------------------------------------

# The screen's size and every lit output as RandR reports them now, one line:
# "screen 1920x1080 | DUMMY0* 1920x1080+0+0 normal | DUMMY1 1920x1080+1920+0 normal", each output
# with its mode's name, its position and its rotation, the primary marked with "*".
e2e_screen_layout() {
  xrandr --current --verbose 2>/dev/null | awk '
    /^Screen [0-9]+:/ {
      for (i = 1; i <= NF; i++) if ($i == "current") { screen = $(i + 1) "x" $(i + 3); sub(",", "", screen) }
    }
    /^[^ \t]/ && $2 ~ /connected|unknown/ {
      primary = ""
      for (i = 3; i <= NF; i++) {
        if ($i == "primary") primary = "*"
        else if ($i ~ /^[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+$/) {
          n++; output[n] = $1 primary; position[n] = substr($i, index($i, "+"))
          mode[n] = $(i + 1); rotation[n] = $(i + 2); break
        }
      }
    }
    /^  +[^ ]+ \(0x[0-9a-f]+\)/ { name[$2] = $1 }
    END {
      line = "screen " screen
      for (k = 1; k <= n; k++) line = line " | " output[k] " " name[mode[k]] position[k] " " rotation[k]
      print line
    }'
}
