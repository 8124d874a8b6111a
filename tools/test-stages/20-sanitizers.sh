#!/usr/bin/env bash
# The sanitizer stage: a second build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan), every unit and widget test run on it, and then the program itself for a few
# seconds on a real X server. An invalid access, a leak or undefined behaviour ends the process
# that hit it, with the sanitizer's report in its output, and fails the stage.
#
# The end-to-end tests are left out: they check what the screen shows, and their waits would
# only grow under the sanitizers. The program's own run here checks nothing but that it ends
# cleanly: it is there so that the display switch, the X platform and the shutdown path run
# sanitized too.
#
# Leaks that belong to the libraries under us are suppressed narrowly in tools/sanitizers/,
# each entry with the reason it is not ours.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
cd "$here"

build="build-asan"
suppressions="$here/tools/sanitizers"
started=$SECONDS

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDARIS_SANITIZE=ON \
  -DBUILD_TESTING=ON -DVEDARIS_BUILD_TOOLS=ON -DVEDARIS_E2E=OFF
cmake --build "$build" -j"$(nproc)"

# Stop at the first report, with the whole stack, and let nothing through as a warning.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp"

(cd "$build" && ctest --output-on-failure -j"$(nproc)" --label-exclude e2e)
echo "sanitized tests: $((SECONDS - started)) s"

# The program on the harness's dummy Xorg (whose mode can really switch): the three
# demonstrations started one after another and left to run into their reveals, back to the
# stand, then SIGTERM, which takes the window's normal close path. Without Xorg and its dummy
# driver the offscreen platform at least runs the start and the shutdown.
program="$here/$build/app/vedaris"
work=$(mktemp -d -t vedaris-asan.XXXXXX)
cleanup() {
  if [ -n "${XHARNESS_DIR:-}" ]; then
    xharness_stop
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Full stacks for the program's leaks, so that a suppression can name the function.
program_asan="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

# Clicks at a point of the window's client area.
click() {
  xdotool mousemove $((origin[0] + $1)) $((origin[1] + $2)) click 1
}

on_x=""
if command -v Xorg >/dev/null && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  # shellcheck source-path=SCRIPTDIR source=../xharness/xharness.sh
  source "$here/tools/xharness/xharness.sh"
  if xharness_start dummy; then
    on_x=yes
  else
    echo "the dummy Xorg did not start: the program runs on the offscreen platform"
  fi
fi
if [ -n "$on_x" ]; then
  export DISPLAY=$XHARNESS_DISPLAY
  mkdir -m 700 "$work/runtime"
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" ASAN_OPTIONS=$program_asan \
    "$program" </dev/null >"$work/program.log" 2>&1 &
  pid=$!
  window=""
  deadline=$((SECONDS + 60))
  while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.2
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Ведарис$' 2>/dev/null |
      head -n 1) || true
  done
  if [ -n "$window" ]; then
    mapfile -t origin < <(xwininfo -id "$window" |
      sed -n 's/^ *Absolute upper-left [XY]: *\(-\?[0-9]*\).*/\1/p')
    # Each scene's button, then its "старт", which stands at the same place in every panel.
    for button in 194 564 934; do
      click "$button" 419
      click 71 365
    done
    # The longest run (the angle scene, 129 ticks of 60 ms) and the reveals, one after another.
    sleep 12
    click 1528 419
    sleep 1
  else
    echo "the sanitized program showed no window" >&2
  fi
else
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$program_asan "$program" </dev/null \
    >"$work/program.log" 2>&1 &
  pid=$!
  window=offscreen
  sleep 3
fi
kill -TERM "$pid" 2>/dev/null || true
# A reveal still running finishes first; a program that does not end at all is killed.
deadline=$((SECONDS + 60))
while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the sanitized program did not end on SIGTERM" >&2
  kill -KILL "$pid" 2>/dev/null || true
fi
rc=0
wait "$pid" || rc=$?
if [ "$rc" -ne 0 ] || [ -z "$window" ]; then
  echo "the sanitized program ended with exit code $rc:" >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "the sanitized program ended cleanly"

echo "sanitizer stage: $((SECONDS - started)) s"
