#!/usr/bin/env bash
# Test stage: the Windows build under wine, on the end-to-end tests' dummy Xorg. Needs what
# stage 25 builds in build-windows/ (vedaris.exe and its installer) and the Linux build in build/
# (the picture comparison runs both). Makes one wine prefix and the window probe for all the
# tests, then runs every test of tests/e2e/windows/, each with its own copy of the prefix and its
# own X server through the harness, and fails if any of them fails. Runs as root or as any user:
# everything wine touches lives in a temporary directory of the caller's own.
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C.UTF-8

# shellcheck source-path=SCRIPTDIR/../../tests/e2e/windows/support source=wine.sh
source tests/e2e/windows/support/wine.sh

readonly WindowsBuild=build-windows LinuxBuild=build
# The longest any one test may take before it is ended, in seconds.
readonly TestTimeout=${VEDARIS_WINE_TEST_TIMEOUT:-400}

say() {
  echo "windows-under-wine: $*"
}

fail() {
  echo "FAIL: windows-under-wine: $*" >&2
  exit 1
}

for tool in wine wineserver wineboot x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objcopy \
  Xorg xdotool xwininfo xprop xrandr import iconv timeout; do
  command -v "$tool" >/dev/null ||
    fail "$tool not found; install the packages named in tools/debian-packages.txt"
done
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
  fail "Xorg's dummy driver not found; install the packages named in tools/debian-packages.txt"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$WindowsBuild/CMakeCache.txt" 2>/dev/null) ||
  true
[ -n "$version" ] ||
  fail "$WindowsBuild/ is not configured: build the Windows program first (./tools/dev.sh windows)"
for file in "$WindowsBuild/vedaris.exe" "$WindowsBuild/vedaris-setup-$version.exe"; do
  [ -f "$file" ] || fail "$file is missing: build the Windows program and its installer first" \
    "(./tools/dev.sh windows)"
done
[ -x "$LinuxBuild/app/vedaris" ] ||
  fail "$LinuxBuild/app/vedaris is missing: build the project in $LinuxBuild/ first (tools/dev.sh)"

work=$(mktemp -d -t vedaris-wine-stage.XXXXXX)
trap 'rm -rf "$work"' EXIT

say "making the wine prefix the tests start from"
wine_make_prefix "$work/prefix" || fail "wine could not make a prefix"
wine_build_probe "$work/window_probe.exe" || fail "the window probe did not build"
export VEDARIS_WINE_PREFIX_TEMPLATE="$work/prefix" VEDARIS_WINDOW_PROBE="$work/window_probe.exe"

failed=()
for test in tests/e2e/windows/*.sh; do
  say "== $(basename "$test")"
  if ! timeout --kill-after=20 "$TestTimeout" bash "$test" "$WindowsBuild" "$LinuxBuild"; then
    failed+=("$(basename "$test")")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  fail "${failed[*]}"
fi
say "passed"
