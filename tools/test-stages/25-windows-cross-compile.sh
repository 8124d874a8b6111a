#!/usr/bin/env bash
# Test stage: the Windows program cross-builds with mingw-w64 (./tools/dev.sh windows), and the
# vedaris.exe it makes runs with Windows' own DLLs alone and switches the screen through
# ChangeDisplaySettingsA, the ANSI call with the record that the build's compile-time checks
# (tools/mingw/devmode_layout_check.cpp) hold to the published layout.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

./tools/dev.sh windows
exe=build-windows/vedaris.exe
[ -f "$exe" ] || fail "$exe was not built"
echo "ok: $exe built"

imports=$(x86_64-w64-mingw32-objdump -p "$exe")
# The compiler's runtime is linked in; anything else would have to be shipped beside the program.
windows_dlls='^(kernel32|user32|gdi32|comctl32|uxtheme|winmm|ole32|oleaut32|windowscodecs|'
windows_dlls+='msvcrt|advapi32|shell32)\.dll$'
while read -r dll; do
  grep -Eqi "$windows_dlls" <<<"$dll" ||
    fail "$exe imports $dll, which Windows does not have"
done < <(awk '/DLL Name:/ { print $3 }' <<<"$imports")
echo "ok: $exe imports only Windows' own DLLs"

grep -q 'ChangeDisplaySettingsA$' <<<"$imports" ||
  fail "$exe does not import ChangeDisplaySettingsA"
for unwanted in ChangeDisplaySettingsW ChangeDisplaySettingsExA ChangeDisplaySettingsExW; do
  if grep -q "$unwanted\$" <<<"$imports"; then
    fail "$exe imports $unwanted; the switch should use ChangeDisplaySettingsA"
  fi
done
echo "ok: the screen is switched through ChangeDisplaySettingsA and no other form"
