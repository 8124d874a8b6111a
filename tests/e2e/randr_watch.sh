#!/usr/bin/env bash
# Shared steps of the projector tests, sourced after lib.sh: a recorder of every RandR event of
# the test's server (xev, a client of the test's own, which would see an output turned off even
# for a moment), the count of outputs that went dark, the server's configuration time, and
# waits for a configuration and for the guardian to end.

WATCH_PID=""
WATCH_LOG=""

# Whether the recorder is listening: it has seen a property set that changes nothing.
watch_ready() {
  xrandr --output DUMMY0 --set non-desktop 0
  grep -q 'property non-desktop' "$WATCH_LOG"
}

# Starts recording every RandR event of the server and waits until the recorder listens.
start_watch() {
  WATCH_LOG="$E2E_WORK/randr-events.log"
  xev -root -event randr >"$WATCH_LOG" 2>&1 &
  WATCH_PID=$!
  e2e_wait_for watch_ready || e2e_abort "the RandR event recorder did not start"
}

stop_watch() {
  if [ -n "$WATCH_PID" ]; then
    kill "$WATCH_PID" 2>/dev/null || true
    wait "$WATCH_PID" 2>/dev/null || true
    WATCH_PID=""
  fi
}

# How often, since the recorder was ready, one of the outputs (DUMMY0 the panel, DUMMY1 and
# DUMMY2 projectors) lost its picture: an output reported without a CRTC, or a CRTC of theirs
# reported without a mode.
darkenings() {
  awk '
    /^ *output DUMMY[0-2], crtc [0-9]+,/ { ours[$4 + 0] = 1 }
    /property non-desktop/ { ready = 1 }
    ready && /^ *output DUMMY[0-2], crtc None/ { n++ }
    ready && /^ *crtc [0-9]+, mode None/ { if (ours[$2 + 0]) n++ }
    END { print n + 0 }' "$WATCH_LOG"
}

# The server's last configuration change (any CRTC request bumps it, even one that changes
# nothing).
randr_set_time() {
  local report
  report=$(xrandr --current --verbose)
  awk '$1 == "Timestamp:" { print $2; exit }' <<<"$report"
}

now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  echo $((t / 1000))
}

layout_is() {
  [ "$(e2e_screen_layout)" == "$1" ]
}

# The process given is gone, or a zombie waiting for its parent to collect it: it runs no more.
guardian_gone() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [ -z "$state" ] || [[ $state == Z* ]]
}

