#!/usr/bin/env bash
# Test stage: the Windows screen-mode switch still builds with the mingw-w64 cross compiler and
# fills the platform's display-mode record as published (see tools/mingw/).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec bash tools/mingw/check-windows-display-mode.sh
