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
# GCC 12's sanitizer runtime mistakes a dynamic TLS block that happens to sit at a certain offset
# in its page for an old glibc's header and hands the leak checker a bogus range, whose tracer
# then crashes with "Tracer caught signal 11" after the test has passed. Not intercepting
# __tls_get_addr avoids it; dynamic TLS is then not scanned, which can only add leak reports,
# never hide one.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp"

(cd "$build" && ctest --output-on-failure -j"$(nproc)" --label-exclude e2e)
echo "sanitized tests: $((SECONDS - started)) s"

# The program on the harness's dummy Xorg (whose mode can really switch): the three
# demonstrations started one after another and left to run into their reveals, back to the
# stand, then SIGTERM, which takes the window's normal close path. Without Xorg and its dummy
# driver the offscreen platform at least runs the start and the shutdown.
# shellcheck source-path=SCRIPTDIR/../../tests/e2e source=lib.sh
source "$here/tests/e2e/lib.sh"
e2e_set_program "$here/$build/app/vedaris"
# Everything runs slower under the sanitizers: the window, and the end after SIGTERM.
E2E_PATIENCE=60
# Full stacks for the program's leaks, so that a suppression can name the function.
E2E_PROGRAM_ENV=("ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0")
# A sanitizer's report is long, and where it starts matters most.
E2E_SHOWN_OUTPUT=+1
work=""
cleanup() {
  local status=$?
  e2e_finish "$status" || status=$?
  [ -z "$work" ] || rm -rf "$work"
  exit "$status"
}
e2e_on_exit cleanup

on_x=""
if command -v Xorg >/dev/null && [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]; then
  if e2e_try_server dummy; then
    on_x=yes
  else
    echo "the dummy Xorg did not start: the program runs on the offscreen platform"
  fi
fi
if [ -n "$on_x" ]; then
  e2e_launch
  # Each scene's button, then its "старт", which stands at the same place in every panel.
  for button in "$OneDirectionButton" "$OppositeDirectionsButton" "$AngleButton"; do
    e2e_click_middle "$button"
    e2e_click_middle "$StartButton"
  done
  # The longest run (the angle scene, 129 ticks of 60 ms) and the reveals, one after another.
  sleep 12
  e2e_click_middle "$ExitButton"
  sleep 1
else
  work=$(mktemp -d -t vedaris-asan.XXXXXX)
  E2E_WORK=$work
  env QT_QPA_PLATFORM=offscreen "${E2E_PROGRAM_ENV[@]}" "$E2E_PROGRAM" </dev/null \
    >"$E2E_WORK/program.log" 2>&1 &
  E2E_PID=$!
  sleep 3
fi
kill -TERM "$E2E_PID" 2>/dev/null || true
# A reveal still running finishes first. A program that does not end at all, or ends badly,
# fails the stage; the clean-up then kills it and shows what it wrote.
e2e_wait_exit
if [ "$E2E_EXIT" == running ]; then
  echo "the sanitized program did not end on SIGTERM" >&2
  exit 1
fi
if [ "$E2E_EXIT" -ne 0 ]; then
  echo "the sanitized program ended with exit code $E2E_EXIT" >&2
  exit 1
fi
echo "the sanitized program ended cleanly"

echo "sanitizer stage: $((SECONDS - started)) s"
