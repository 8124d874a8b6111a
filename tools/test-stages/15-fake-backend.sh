#!/usr/bin/env bash
# Test stage: the fake backend (build-fake, VEDARIS_BACKEND=fake), with the layer's contract and
# the window's tests that run on it, in memory, without a display; and the configure-time choice
# of backend, which stops with a clear message on a name it does not know.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake -S . -B build-fake -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEDARIS_BACKEND=fake \
  -DBUILD_TESTING=ON -DVEDARIS_WERROR=ON
cmake --build build-fake -j"$(nproc)"
(cd build-fake && env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure -j"$(nproc)")

unknown=$(mktemp -d)
trap 'rm -rf "$unknown"' EXIT
if output=$(cmake -S . -B "$unknown" -DVEDARIS_BACKEND=gtk 2>&1); then
  fail "VEDARIS_BACKEND=gtk configured"
fi
grep -q 'Unknown VEDARIS_BACKEND "gtk": choose one of qt, win32, web, fake' <<<"$output" ||
  fail "VEDARIS_BACKEND=gtk stopped without naming the backends: $output"
echo "fake-backend: passed"
