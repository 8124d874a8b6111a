#!/usr/bin/env bash
# A private X server for trying the program by hand, outside the tests:
#
#   tools/xharness/xserver.sh start [dummy|dummy-no-1600x900|no-randr] [--wm]
#       starts the server (and openbox with --wm) and prints, ready for eval,
#       DISPLAY=:<n> and XHARNESS_DIR=<its files>; the server runs until stopped;
#   tools/xharness/xserver.sh stop <XHARNESS_DIR>
#       ends that server and its window manager and removes its files.
#
# For example: eval "$(tools/xharness/xserver.sh start dummy --wm)"; build/app/vedaris;
# tools/xharness/xserver.sh stop "$XHARNESS_DIR"
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=xharness.sh
source "$(dirname "$0")/xharness.sh"

usage() {
  sed -n '2,11s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

case "${1:-}" in
  start)
    variant=${2:-dummy}
    XHARNESS_WATCH=none
    xharness_start "$variant"
    if [ "${3:-}" == --wm ]; then
      xharness_start_wm || {
        xharness_stop
        exit 1
      }
    fi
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
