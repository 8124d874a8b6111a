#!/usr/bin/env bash
# A private X server for the end-to-end tests, to be sourced: start a headless server on a
# display number of its own, optionally a window manager on it, and stop everything again.
#
#   xharness_start dummy              Xorg, dummy driver, 1920x1080 with 1600x900 and 1280x1024
#   xharness_start dummy-no-1600x900  the same without the 1600x900 mode
#   xharness_start no-randr           Xvfb at 1920x1080 without the RandR extension
#   xharness_start_wm [openbox|icewm] a window manager on the running server (openbox unless
#                                     told; icewm draws a task bar of its own)
#   xharness_start_weston [WxH]       a Wayland session instead: weston's headless compositor at
#                                     WxH (1920x1080 unless told) with XWayland on a display of
#                                     its own, whose one output is XWAYLAND0
#   xharness_stop                     ends the window manager and the server (or weston and its
#                                     XWayland), removes the files
#
# xharness_start and xharness_start_weston set XHARNESS_DISPLAY (":53"), XHARNESS_DIR (the
# server's files: config, log) and XHARNESS_SERVER_PID; xharness_start_weston also sets
# XHARNESS_WAYLAND_DISPLAY and XHARNESS_RUNTIME_DIR, the session's WAYLAND_DISPLAY and
# XDG_RUNTIME_DIR. Unless XHARNESS_WATCH=none, a watchdog ends the server when the sourcing
# shell dies without calling xharness_stop (a test killed on its timeout).

XHARNESS_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XHARNESS_FIRST_DISPLAY=${XHARNESS_FIRST_DISPLAY:-50}
XHARNESS_DISPLAY=""
XHARNESS_DIR=""
XHARNESS_SERVER_PID=""
XHARNESS_WM_PID=""
XHARNESS_WATCHDOG_PID=""
XHARNESS_WAYLAND_DISPLAY=""
XHARNESS_RUNTIME_DIR=""

# Mode lines for every size a server variant can offer: common timings with the pixel clock
# chosen for 57.1 Hz, the one refresh rate the configured monitor accepts.
declare -A XHARNESS_MODELINES=(
  [1920x1080]='141.32 1920 2008 2052 2200 1080 1084 1089 1125 +hsync +vsync'
  [1600x900]='112.63 1600 1696 1856 2112 900 903 908 934 -hsync +vsync'
  [1280x1024]='102.75 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync'
)

xharness_log() {
  echo "xharness: $*" >&2
}

# Writes the dummy-driver configuration offering the given sizes; the first is the start size.
xharness_write_config() {
  local file=$1
  shift
  local modelines="" modes="" size
  for size in "$@"; do
    modelines+="    Modeline \"$size\" ${XHARNESS_MODELINES[$size]}"$'\n'
    modes+="\"$size\" "
  done
  local template
  template=$(<"$XHARNESS_HERE/xorg-dummy.conf.in")
  template=${template/@MODELINES@/${modelines%$'\n'}}
  template=${template/@MODES@/${modes% }}
  printf '%s\n' "$template" >"$file"
}

# The server command line for a variant and display number, one word per line.
xharness_server_command() {
  local variant=$1 number=$2
  case "$variant" in
    dummy | dummy-no-1600x900)
      printf '%s\n' Xorg ":$number" -config "$XHARNESS_DIR/xorg.conf" \
        -configdir "$XHARNESS_DIR/xorg.conf.d" -logfile "$XHARNESS_DIR/Xorg.log" \
        -noreset -nolisten tcp +extension RANDR -sharevts -novtswitch -keeptty
      ;;
    no-randr)
      printf '%s\n' Xvfb ":$number" -screen 0 1920x1080x24 -noreset -nolisten tcp \
        -extension RANDR
      ;;
  esac
}

# Starts the server and waits until it accepts clients. The server reports its display number
# through -displayfd only once it listens, so a number lost to another server that started at
# the same moment shows as our server ending, and the next number is tried.
xharness_start() {
  local variant=${1:-dummy}
  case "$variant" in
    dummy | dummy-no-1600x900 | no-randr) ;;
    *)
      xharness_log "unknown server variant '$variant'"
      return 2
      ;;
  esac
  XHARNESS_DIR=$(mktemp -d -t vedaris-x.XXXXXX)
  # Xorg falls back to the system's snippets when the directory holds no file of its own.
  mkdir "$XHARNESS_DIR/xorg.conf.d"
  echo "# Nothing beyond xorg.conf." >"$XHARNESS_DIR/xorg.conf.d/00-none.conf"
  case "$variant" in
    dummy) xharness_write_config "$XHARNESS_DIR/xorg.conf" 1920x1080 1600x900 1280x1024 ;;
    dummy-no-1600x900) xharness_write_config "$XHARNESS_DIR/xorg.conf" 1920x1080 1280x1024 ;;
  esac

  local number attempt ready i
  local -a command
  for ((attempt = 0; attempt < 64; attempt++)); do
    number=$((XHARNESS_FIRST_DISPLAY + attempt))
    mapfile -t command < <(xharness_server_command "$variant" "$number")
    : >"$XHARNESS_DIR/displayfd"
    "${command[@]}" -displayfd 3 3>"$XHARNESS_DIR/displayfd" \
      </dev/null >"$XHARNESS_DIR/server.out" 2>&1 &
    XHARNESS_SERVER_PID=$!
    ready=""
    for ((i = 0; i < 300; i++)); do
      if [ -s "$XHARNESS_DIR/displayfd" ]; then
        ready=yes
        break
      fi
      kill -0 "$XHARNESS_SERVER_PID" 2>/dev/null || break
      sleep 0.05
    done
    if [ -n "$ready" ]; then
      XHARNESS_DISPLAY=":$number"
      echo "$XHARNESS_SERVER_PID" >"$XHARNESS_DIR/server.pid"
      break
    fi
    if kill -0 "$XHARNESS_SERVER_PID" 2>/dev/null; then
      xharness_log "server on :$number did not come up within 15 s"
      xharness_stop
      return 1
    fi
    wait "$XHARNESS_SERVER_PID" 2>/dev/null || true
    XHARNESS_SERVER_PID=""
    # Anything but a display number in use is a real failure: say why and give up.
    if ! grep -qiE 'already active|server is already|cannot establish any listening|could not create lock' \
      "$XHARNESS_DIR/server.out" "$XHARNESS_DIR/Xorg.log" 2>/dev/null; then
      xharness_log "server failed to start:"
      tail -n 30 "$XHARNESS_DIR/server.out" "$XHARNESS_DIR/Xorg.log" >&2 2>/dev/null || true
      xharness_stop
      return 1
    fi
  done
  if [ -z "$XHARNESS_DISPLAY" ]; then
    xharness_log "no free display number from :$XHARNESS_FIRST_DISPLAY on"
    xharness_stop
    return 1
  fi
  if [ "${XHARNESS_WATCH:-}" != none ]; then
    xharness_watch "$$" "$XHARNESS_SERVER_PID" "$XHARNESS_DIR"
  fi
}

# Ends the server (and removes its files) once the given shell has gone.
xharness_watch() {
  local shell=$1 server=$2 dir=$3
  (
    trap '' HUP INT
    while kill -0 "$shell" 2>/dev/null; do
      sleep 0.5
    done
    kill -TERM "$server" 2>/dev/null || true
    sleep 2
    kill -KILL "$server" 2>/dev/null || true
    rm -rf "$dir"
  ) </dev/null >/dev/null 2>&1 &
  XHARNESS_WATCHDOG_PID=$!
}

# Starts a window manager on the harness's server and waits until it manages the screen.
xharness_start_wm() {
  local wm=${1:-openbox}
  local -a command
  case "$wm" in
    openbox) command=(openbox --sm-disable) ;;
    icewm) command=(icewm) ;;
    *)
      xharness_log "unknown window manager '$wm'"
      return 2
      ;;
  esac
  if [ -z "$XHARNESS_DISPLAY" ]; then
    xharness_log "no server running"
    return 1
  fi
  # A home of its own: no user's settings, and nothing the window manager writes stays behind.
  mkdir -p "$XHARNESS_DIR/home" "$XHARNESS_DIR/xdg"
  HOME="$XHARNESS_DIR/home" XDG_CONFIG_HOME="$XHARNESS_DIR/xdg" DISPLAY="$XHARNESS_DISPLAY" \
    "${command[@]}" </dev/null >"$XHARNESS_DIR/$wm.out" 2>&1 &
  XHARNESS_WM_PID=$!
  echo "$XHARNESS_WM_PID" >"$XHARNESS_DIR/wm.pid"
  local i
  for ((i = 0; i < 200; i++)); do
    if DISPLAY="$XHARNESS_DISPLAY" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
      grep -q 'window id'; then
      return 0
    fi
    kill -0 "$XHARNESS_WM_PID" 2>/dev/null || break
    sleep 0.05
  done
  xharness_log "$wm did not start:"
  cat "$XHARNESS_DIR/$wm.out" >&2 || true
  return 1
}

# Starts weston's headless compositor with XWayland and waits until XWayland accepts clients.
# weston takes the first free X display number and says which in its log; XWayland itself
# starts with the first client, so the wait is a client that connects.
xharness_start_weston() {
  local size=${1:-1920x1080}
  if ! [[ $size =~ ^([0-9]+)x([0-9]+)$ ]]; then
    xharness_log "not a size: '$size'"
    return 2
  fi
  XHARNESS_DIR=$(mktemp -d -t vedaris-wl.XXXXXX)
  XHARNESS_RUNTIME_DIR="$XHARNESS_DIR/runtime"
  XHARNESS_WAYLAND_DISPLAY=wayland-vedaris
  mkdir -m 700 "$XHARNESS_RUNTIME_DIR"
  mkdir -p "$XHARNESS_DIR/home"
  # No idle time: a session left open by hand is not blanked and locked after five minutes.
  HOME="$XHARNESS_DIR/home" XDG_CONFIG_HOME="$XHARNESS_DIR/home" \
    XDG_RUNTIME_DIR="$XHARNESS_RUNTIME_DIR" env -u WAYLAND_DISPLAY -u DISPLAY \
    weston --backend=headless-backend.so --xwayland --no-config --idle-time=0 \
    --socket="$XHARNESS_WAYLAND_DISPLAY" --width="${BASH_REMATCH[1]}" \
    --height="${BASH_REMATCH[2]}" --log="$XHARNESS_DIR/weston.log" \
    </dev/null >"$XHARNESS_DIR/server.out" 2>&1 &
  XHARNESS_SERVER_PID=$!
  echo "$XHARNESS_SERVER_PID" >"$XHARNESS_DIR/server.pid"
  if [ "${XHARNESS_WATCH:-}" != none ]; then
    xharness_watch "$$" "$XHARNESS_SERVER_PID" "$XHARNESS_DIR"
  fi
  local i display=""
  for ((i = 0; i < 300; i++)); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
      "$XHARNESS_DIR/weston.log" 2>/dev/null | head -n 1) || true
    [ -z "$display" ] || break
    kill -0 "$XHARNESS_SERVER_PID" 2>/dev/null || break
    sleep 0.05
  done
  local deadline=$((SECONDS + 30))
  while [ -n "$display" ] && [ "$SECONDS" -lt "$deadline" ]; do
    if timeout 10 xdpyinfo -display "$display" >/dev/null 2>&1; then
      XHARNESS_DISPLAY=$display
      return 0
    fi
    kill -0 "$XHARNESS_SERVER_PID" 2>/dev/null || break
    sleep 0.25
  done
  xharness_log "weston with XWayland did not come up:"
  tail -n 30 "$XHARNESS_DIR/weston.log" "$XHARNESS_DIR/server.out" >&2 2>/dev/null || true
  xharness_stop
  return 1
}

# Ends a process we started (ours or, from xserver.sh stop, an earlier shell's): politely,
# then for certain.
xharness_end_process() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

xharness_stop() {
  xharness_end_process "$XHARNESS_WM_PID"
  XHARNESS_WM_PID=""
  xharness_end_process "$XHARNESS_SERVER_PID"
  XHARNESS_SERVER_PID=""
  if [ -n "$XHARNESS_WATCHDOG_PID" ]; then
    kill -TERM "$XHARNESS_WATCHDOG_PID" 2>/dev/null || true
    wait "$XHARNESS_WATCHDOG_PID" 2>/dev/null || true
    XHARNESS_WATCHDOG_PID=""
  fi
  if [ -n "$XHARNESS_DIR" ]; then
    rm -rf "$XHARNESS_DIR"
    XHARNESS_DIR=""
  fi
  XHARNESS_DISPLAY=""
  XHARNESS_WAYLAND_DISPLAY=""
  XHARNESS_RUNTIME_DIR=""
}
