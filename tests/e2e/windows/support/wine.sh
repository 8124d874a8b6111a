#!/usr/bin/env bash
# Shared steps of the end-to-end tests of the Windows build, to be sourced after tests/e2e/lib.sh
# (or on its own by a script that only runs other tests): a wine prefix of the test's own, a
# launcher that starts vedaris.exe under wine the way the Linux tests start their program, and
# the window probe (window_probe.cpp) that tells where wine put the client area inside the
# window's frame. Everything is made in one directory that wine_end removes again, after ending
# every wine process of the prefix.
#
# The tests' stage makes one prefix and one probe for all the tests and names them in
# VEDARIS_WINE_PREFIX_TEMPLATE and VEDARIS_WINDOW_PROBE; a test run on its own makes its own.

WINE_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly WINE_SUPPORT
WINE_WORK=""
WINE_PROBE=""
# How long the prefix's processes get to end when a test is done.
WINE_PATIENCE=${WINE_PATIENCE:-30}

wine_log() {
  echo "wine: $*" >&2
}

# Left out of every wine run: the .NET and HTML engines, which Debian's wine does not ship and
# would offer to download, and the menu builder, which would copy every Start-menu entry and
# file type of the prefix into the desktop's menus in the caller's home.
readonly WINE_DLL_OVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

# Wine's own fonts (Debian's fonts-wine), which a prefix does not get by itself: without them
# the faces the program asks for ("MS Sans Serif"; Marlett, which draws the close box) are
# stand-ins from the Linux side.
readonly WINE_FONTS=/usr/share/wine/fonts

# Makes a new prefix in the given directory, which must not exist yet: the first run of wine
# there, with no display (nothing to show) and a home of its own beside it; wine's own fonts in
# its fonts folder, as Windows has its fonts there.
wine_make_prefix() {
  local prefix=$1
  mkdir -p "$prefix.home"
  # shellcheck disable=SC2097,SC2098 # the prefix is this command's own
  if ! env -u DISPLAY -u WAYLAND_DISPLAY HOME="$prefix.home" WINEPREFIX="$prefix" WINEDEBUG=-all \
    WINEDLLOVERRIDES="$WINE_DLL_OVERRIDES" timeout 300 wineboot --init >"$prefix.log" 2>&1 ||
    ! HOME="$prefix.home" WINEPREFIX="$prefix" timeout 120 wineserver -w; then
    tail -n 20 "$prefix.log" >&2
    wine_log "could not make a wine prefix in $prefix"
    return 1
  fi
  [ -e "$WINE_FONTS/sserifer.fon" ] ||
    { wine_log "wine's own fonts are missing: install fonts-wine (tools/debian-packages.txt)"; return 1; }
  cp "$WINE_FONTS"/* "$prefix/drive_c/windows/Fonts/"
}

# Cross-compiles the window probe into the given file.
wine_build_probe() {
  local out=$1
  x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static \
    -o "$out" "$WINE_SUPPORT/window_probe.cpp" || {
    wine_log "could not build the window probe"
    return 1
  }
}

# Sets up the test's directory (made here, under the system's temporary directory): its own
# prefix, the probe, and the client-area command the end-to-end harness asks. Exports what every
# wine started from here needs.
wine_setup() {
  local tool
  for tool in wine wineserver wineboot; do
    command -v "$tool" >/dev/null ||
      { wine_log "$tool not found; install the packages named in tools/debian-packages.txt"; return 1; }
  done
  # A directory of our own: wine refuses a prefix that belongs to another user. A home there
  # too, for whatever wine or the programs write beside the prefix.
  WINE_WORK=$(mktemp -d -t vedaris-wine.XXXXXX)
  mkdir "$WINE_WORK/home"
  export WINEPREFIX="$WINE_WORK/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="$WINE_DLL_OVERRIDES" \
    HOME="$WINE_WORK/home"
  if [ -n "${VEDARIS_WINE_PREFIX_TEMPLATE:-}" ]; then
    cp -a "$VEDARIS_WINE_PREFIX_TEMPLATE" "$WINEPREFIX" ||
      { wine_log "could not copy the prefix $VEDARIS_WINE_PREFIX_TEMPLATE"; return 1; }
  else
    wine_log "making a wine prefix (some tens of seconds)"
    wine_make_prefix "$WINEPREFIX" || return 1
  fi
  if [ -n "${VEDARIS_WINDOW_PROBE:-}" ]; then
    WINE_PROBE=$VEDARIS_WINDOW_PROBE
  else
    WINE_PROBE="$WINE_WORK/window_probe.exe"
    wine_build_probe "$WINE_PROBE" || return 1
  fi
  # The harness runs a command, not a shell function: a small script of the test's own.
  printf '#!/usr/bin/env bash\nexec bash %q client-offset "$@"\n' "${BASH_SOURCE[0]}" \
    >"$WINE_WORK/client-offset"
  chmod +x "$WINE_WORK/client-offset"
  export E2E_CLIENT_OFFSET_COMMAND="$WINE_WORK/client-offset" VEDARIS_WINDOW_PROBE="$WINE_PROBE"
}

# A program file that starts the given Windows program under wine, for e2e_set_program: wine
# runs the program in the process it was started as, so the window's process id is the one the
# harness started, and wine's exit code is the program's.
wine_launcher() {
  local exe=$1 launcher="$WINE_WORK/$2"
  [ -f "$exe" ] || { wine_log "no such program: $exe"; return 1; }
  printf '#!/usr/bin/env bash\nexec wine %q "$@"\n' "$(realpath "$exe")" >"$launcher"
  chmod +x "$launcher"
  echo "$launcher"
}

# What the probe says of the program's window, one line a window (see window_probe.cpp), or
# nothing when no such window is shown.
wine_probe() {
  timeout 60 wine "$WINE_PROBE" 2>/dev/null | tr -d '\r'
}

# The probe's line for the program's window; fails unless exactly one such window is shown.
wine_probe_line() {
  local lines
  lines=$(wine_probe)
  [ -n "$lines" ] && [ "$(wc -l <<<"$lines")" -eq 1 ] && echo "$lines"
}

# The process ids of the test's prefix whose command names the given program file ("vedaris.exe"),
# one a line: wine names a process started by another Windows process by its Windows path.
wine_process_ids() {
  local pid
  for pid in $(pgrep -f -- "$1" 2>/dev/null); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done
  return 0
}

# One field ("window", "client", "style"...) of a probe line.
wine_field() {
  sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" <<<"$2"
}

# Where the client area starts inside the window, "X Y": the client's corner less the frame's.
wine_client_offset() {
  local line wx wy cx cy
  line=$(wine_probe_line) || return 1
  IFS=, read -r wx wy _ <<<"$(wine_field window "$line")"
  IFS=, read -r cx cy _ <<<"$(wine_field client "$line")"
  echo "$((cx - wx)) $((cy - wy))"
}

# For a test built on tests/e2e/lib.sh: its prefix and probe (wine_setup) and its own X server;
# whatever way the test ends, the harness's clean-up runs, then the prefix's.
wine_e2e_init() {
  e2e_on_exit wine_e2e_cleanup
  wine_setup || e2e_abort "wine could not be set up"
  e2e_start_server dummy
}

# Wine's processes end before the X server they draw on.
wine_e2e_cleanup() {
  local status=$?
  e2e_kill_program
  wine_end
  e2e_finish "$status" || status=$?
  exit "$status"
}

# Ends every process of the test's prefix and removes the test's directory.
wine_end() {
  [ -n "$WINE_WORK" ] || return 0
  if [ -d "$WINEPREFIX" ]; then
    timeout "$WINE_PATIENCE" wineserver -k 2>/dev/null || true
    timeout "$WINE_PATIENCE" wineserver -w 2>/dev/null || true
  fi
  rm -rf "$WINE_WORK"
  WINE_WORK=""
}

# Run as a command (the harness's client-area command): the window id it is given stands for the
# one program window the probe finds.
if [ "${BASH_SOURCE[0]}" == "$0" ] && [ "${1:-}" == client-offset ]; then
  WINE_PROBE=${VEDARIS_WINDOW_PROBE:?}
  wine_client_offset
fi
