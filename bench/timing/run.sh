#!/usr/bin/env bash
# Runs the timing benchmark on a private X server (the end-to-end tests' dummy Xorg at
# 1920x1080, which can switch to 1600x900) and stops the server again. Any further arguments
# go to the benchmark (--panel-seconds N, --idle-seconds N).
#
#   bench/timing/run.sh <path of bench_timing> [arguments]
set -euo pipefail

program=${1:?usage: run.sh <path of bench_timing> [arguments]}
shift
[ -x "$program" ] || {
  echo "not an executable: $program" >&2
  exit 1
}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../../tools/xharness/xharness.sh
source "$here/../../tools/xharness/xharness.sh"

runtime=""
cleanup() {
  xharness_stop
  [ -z "$runtime" ] || rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

xharness_start dummy
runtime=$(mktemp -d)
chmod 700 "$runtime"
echo "X server on $XHARNESS_DISPLAY, $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
env -u WAYLAND_DISPLAY DISPLAY="$XHARNESS_DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
  "$program" "$@"
