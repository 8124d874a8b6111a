#!/usr/bin/env bash
# Test stage: the Windows test programs (tests/windows/: the picture decoding through the Windows
# Imaging Component against the Linux build's, the GIF conformance cases, the Win32 controls and
# timers), the layer's contract and the window's form and scene tests under wine, on a private
# dummy Xorg so that the cases that open windows run too. Needs
# build-windows/ (stage 25) and the Linux build in build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C.UTF-8

# shellcheck source=../xharness/xharness.sh
source tools/xharness/xharness.sh

trap xharness_stop EXIT

xharness_start dummy
export DISPLAY=$XHARNESS_DISPLAY
bash tests/windows/run-under-wine.sh build-windows build
echo "windows-tests-under-wine: passed"
