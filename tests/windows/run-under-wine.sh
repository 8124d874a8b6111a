#!/usr/bin/env bash
# Runs every Windows test program of a mingw build (tests/windows/tst_*.exe, the layer's
# contract, tests/contract/tst_contract.exe, and the window's form and scene tests,
# tests/widgets/{form,scenes}/tst_*.exe) under wine, in the build's own wine prefix, and
# exits non-zero if any of them fails. The comparison with the
# Linux decoding needs the reference that the Linux build's write_picture_reference writes; the
# conformance cases need the public GIF suite (../shared/gif-test-suite beside the project, or
# VEDARIS_GIF_SUITE) and are skipped without it. Programs that open windows use the X server
# DISPLAY names, and skip those cases where there is none.
#
#   tests/windows/run-under-wine.sh <windows build dir> [<linux build dir, default: build>]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
if [ $# -lt 1 ] || [ ! -d "$1/tests/windows" ]; then
  echo "usage: $0 <windows build dir> [<linux build dir>]" >&2
  echo "(the Windows build must be configured with BUILD_TESTING=ON and built)" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
linux=${2:-$root/build}
tests=$build/tests/windows
widgets=$build/tests/widgets
suite=${VEDARIS_GIF_SUITE:-$root/../shared/gif-test-suite}

for program in tst_wicdecoding tst_builtinpictures tst_gifconformance tst_win32backend \
  ../contract/tst_contract ../widgets/form/tst_form ../widgets/form/tst_nested_close; do
  if [ ! -f "$tests/$program.exe" ]; then
    echo "$tests/$program.exe is missing: build the Windows tree first" >&2
    exit 2
  fi
done

reference_tool=$linux/tests/fixtures/write_picture_reference
if [ ! -x "$reference_tool" ]; then
  echo "$reference_tool is missing: build the Linux tree with BUILD_TESTING=ON first" >&2
  exit 2
fi

# The prefix, its home and the DLLs left out are made as for the end-to-end tests: nothing of
# the prefix's first boot goes into the caller's own home or desktop menus.
# shellcheck source=../e2e/windows/support/wine.sh
source "$root/tests/e2e/windows/support/wine.sh"
export WINEPREFIX=$build/wine-prefix
export HOME=$WINEPREFIX.home
export WINEDEBUG=-all
export WINEDLLOVERRIDES=$WINE_DLL_OVERRIDES
trap 'wineserver -k 2>/dev/null || true' EXIT

if [ ! -d "$WINEPREFIX/drive_c" ]; then
  echo "== creating the wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wine_make_prefix "$WINEPREFIX"
fi

windows_path() { winepath -w "$1" 2>/dev/null; }

mkdir -p "$tests/reference"
"$reference_tool" "$tests/reference/pictures.dump"

failed=0
run() {
  echo "== $1"
  local program=$tests/$1.exe
  [ -f "$program" ] || program=$build/tests/$1.exe
  if ! timeout 900 wine "$program" "${@:2}"; then
    echo "== $1 FAILED"
    failed=1
  fi
}

for program in "$tests"/tst_*.exe; do
  name=$(basename "$program" .exe)
  case $name in
    tst_builtinpictures) run "$name" "$(windows_path "$tests/reference/pictures.dump")" ;;
    tst_gifconformance)
      if [ -f "$suite/TESTS" ]; then
        run "$name" "$(windows_path "$(cd "$suite" && pwd)")"
      else
        run "$name"
      fi
      ;;
    *) run "$name" ;;
  esac
done
# The toolkit layer's contract, the same cases as on the other backends.
run contract/tst_contract
# The window's own tests and the scenes on it, the same cases as on the other backends. Every
# case opens the window, so without a display there is nothing of them to run.
if [ -n "${DISPLAY:-}" ]; then
  for program in "$widgets"/form/tst_*.exe "$widgets"/scenes/tst_*.exe; do
    name=${program#"$build/tests/"}
    run "${name%.exe}"
  done
else
  echo "== the window's tests need a display (DISPLAY): not run"
fi
exit $failed
