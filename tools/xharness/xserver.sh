#!/usr/bin/env bash
# A private X server for trying the program by hand, outside the tests:
#
#   tools/xharness/xserver.sh start [dummy|dummy-no-1600x900|no-randr] [--wm[=openbox|icewm]]
#       starts the server (and a window manager with --wm, openbox unless named) and prints,
#       ready for eval, DISPLAY=:<n> and XHARNESS_DIR=<its files>; it runs until stopped;
#   tools/xharness/xserver.sh start weston [WxH]
#       starts a Wayland session (weston's headless compositor, XWayland) and prints DISPLAY,
#       WAYLAND_DISPLAY, XDG_RUNTIME_DIR and XHARNESS_DIR the same way;
#   tools/xharness/xserver.sh stop <XHARNESS_DIR>
#       ends that server and its window manager, or that session, and removes its files.
#
# For example: eval "$(tools/xharness/xserver.sh start dummy --wm)"; build/app/vedaris;
# tools/xharness/xserver.sh stop "$XHARNESS_DIR"
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=xharness.sh
source "$(dirname "$0")/xharness.sh"

usage() {
  sed -n '2,14s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

case "${1:-}" in
  start)
    variant=${2:-dummy}
    XHARNESS_WATCH=none
    if [ "$variant" == weston ]; then
      xharness_start_weston "${3:-1920x1080}"
      printf 'DISPLAY=%s\nWAYLAND_DISPLAY=%s\nXDG_RUNTIME_DIR=%s\nXHARNESS_DIR=%s\n' \
        "$XHARNESS_DISPLAY" "$XHARNESS_WAYLAND_DISPLAY" "$XHARNESS_RUNTIME_DIR" "$XHARNESS_DIR"
      exit 0
    fi
    xharness_start "$variant"
    case "${3:-}" in
      "") ;;
      --wm | --wm=*)
        wm=${3#--wm}
        xharness_start_wm "${wm#=}" || {
          xharness_stop
          exit 1
        }
        ;;
      *) usage ;;
    esac
    printf 'DISPLAY=%s\nXHARNESS_DIR=%s\n' "$XHARNESS_DISPLAY" "$XHARNESS_DIR"
    ;;
  stop)
    XHARNESS_DIR=${2:?usage: xserver.sh stop <XHARNESS_DIR>}
    [ -d "$XHARNESS_DIR" ] || exit 0
    [ -f "$XHARNESS_DIR/wm.pid" ] && XHARNESS_WM_PID=$(<"$XHARNESS_DIR/wm.pid")
    [ -f "$XHARNESS_DIR/server.pid" ] && XHARNESS_SERVER_PID=$(<"$XHARNESS_DIR/server.pid")
    xharness_stop
    ;;
  *)
    usage
    ;;
esac
