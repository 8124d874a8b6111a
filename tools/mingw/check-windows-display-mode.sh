#!/usr/bin/env bash
# Cross-compiles the Windows screen-mode switch (app/WindowsDisplayMode.cpp) with Debian's
# mingw-w64 compiler, together with the compile-time layout checks of the display-mode record
# (devmode_layout_check.cpp), and links both into a DLL so that every Win32 import resolves.
# The record the switch builds is checked by the compiler itself (devmode_layout_check.cpp).
# Then it reads the compiled switch back: it must call ChangeDisplaySettingsA (not the wide or
# the Ex form), and the DLL must import the call from USER32.dll. Run from anywhere; needs g++-mingw-w64-x86-64-posix, cmake,
# pkg-config and the Qt 6 headers (qt6-base-dev), whose quint16 the display-mode interface uses.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
triplet=x86_64-w64-mingw32

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in "$triplet-g++-posix" "$triplet-nm" "$triplet-objdump" cmake pkg-config; do
  command -v "$tool" >/dev/null ||
    fail "$tool not found; install the packages named in tools/debian-packages.txt"
done
qt_headers=$(pkg-config --variable=includedir Qt6Core) ||
  fail "pkg-config knows no Qt6Core; install qt6-base-dev"

work=$(mktemp -d -t vedaris-mingw.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "cross-compiling app/WindowsDisplayMode.cpp for Windows with $("$triplet-g++-posix" -dumpversion)"
# RelWithDebInfo is the program's own build type, so the code read back below is the code a
# release would carry.
if ! cmake -S "$here" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/$triplet.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEDARIS_QT_INCLUDE_DIR="$qt_headers" >"$work/configure.log" 2>&1; then
  cat "$work/configure.log" >&2
  fail "configuring the Windows check did not succeed"
fi
cmake --build "$work/build" --verbose >"$work/build.log" 2>&1 || {
  cat "$work/build.log" >&2
  fail "the Windows display-mode source or its layout checks did not compile and link"
}
echo "ok: WindowsDisplayMode.cpp and the DEVMODEA layout checks compile, and link into a DLL"

object=$(find "$work/build" -name 'WindowsDisplayMode.cpp.obj' -print -quit)
dll=$(find "$work/build" -name '*.dll' -print -quit)
[ -n "$object" ] || fail "no object file for WindowsDisplayMode.cpp in the build"
[ -n "$dll" ] || fail "no DLL in the build"

imports=$("$triplet-nm" --undefined-only "$object" | awk '{ print $NF }')
for wanted in __imp_ChangeDisplaySettingsA __imp_GetSystemMetrics; do
  grep -qx "$wanted" <<<"$imports" || fail "the switch does not import ${wanted#__imp_}"
done
for unwanted in __imp_ChangeDisplaySettingsW __imp_ChangeDisplaySettingsExA \
  __imp_ChangeDisplaySettingsExW; do
  if grep -qx "$unwanted" <<<"$imports"; then
    fail "the switch imports ${unwanted#__imp_}; it should use ChangeDisplaySettingsA"
  fi
done
echo "ok: the switch imports ChangeDisplaySettingsA and GetSystemMetrics, and no other form"

dll_imports=$("$triplet-objdump" -p "$dll")
grep -qi 'DLL Name: USER32.dll' <<<"$dll_imports" || fail "the DLL does not import from USER32.dll"
grep -q 'ChangeDisplaySettingsA' <<<"$dll_imports" ||
  fail "the DLL's import table has no ChangeDisplaySettingsA"
echo "ok: the linked DLL imports ChangeDisplaySettingsA from USER32.dll"
