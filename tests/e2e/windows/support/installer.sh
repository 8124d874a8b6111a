#!/usr/bin/env bash
# Shared steps of the installer's end-to-end tests under wine, to be sourced after
# tests/e2e/lib.sh and wine.sh: where the installer puts things, reading them back through
# wine, the texts of the installer's pages (window_texts.cpp) and keys typed into them.
# shellcheck disable=SC2034 # the names are for the tests that source this

readonly InstallDir='C:\Program Files\Vedaris'
readonly UninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vedaris'
readonly StartMenuEntry='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Ведарис.lnk'
Installer=""
Version=""
WindowTexts=""

# The built installer and its version, from the Windows build directory.
installer_setup() {
  Version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$1/CMakeCache.txt" 2>/dev/null)
  [ -n "$Version" ] || { echo "no CMAKE_PROJECT_VERSION in $1/CMakeCache.txt" >&2; exit 1; }
  Installer="$1/vedaris-setup-$Version.exe"
  [ -f "$Installer" ] || { echo "missing: $Installer (build the target installer)" >&2; exit 1; }
}

unix_path() {
  timeout 60 winepath --unix "$1" 2>/dev/null | tr -d '\r'
}

# The uninstall key's values, "name=value" a line, as reg exports them (UTF-16, with escapes).
uninstall_values() {
  local file="$E2E_WORK/uninstall.reg"
  rm -f "$file"
  timeout 60 wine reg export "$UninstallKey" "$(winepath --windows "$file" | tr -d '\r')" /y \
    >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
    sed -n 's/^"\([^"]*\)"="\(.*\)"$/\1=\2/p' | sed 's/\\\\/\\/g; s/\\"/"/g'
}

uninstall_value() {
  uninstall_values | sed -n "s/^$1=//p"
}

key_present() {
  timeout 60 wine reg query "$UninstallKey" >/dev/null 2>&1
}

# Builds the tool that prints the texts of the shown windows' controls.
installer_build_texts_tool() {
  WindowTexts="$WINE_WORK/window_texts.exe"
  x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static \
    -o "$WindowTexts" "$WINE_SUPPORT/window_texts.cpp" || e2e_abort "window_texts did not build"
}

# Every shown window's caption and its controls' texts (see window_texts.cpp).
window_texts() {
  timeout 60 wine "$WindowTexts" 2>/dev/null | tr -d '\r'
}

# Types a key into an X window of wine's (a page, a message box): with no window manager, keys
# go where the pointer is.
installer_key() {
  local x y w h
  x=$(e2e_winfo "$1" "Absolute upper-left X")
  y=$(e2e_winfo "$1" "Absolute upper-left Y")
  w=$(e2e_winfo "$1" Width)
  h=$(e2e_winfo "$1" Height)
  xdotool mousemove $((x + w / 2)) $((y + h / 2))
  xdotool windowfocus "$1" 2>/dev/null || true
  xdotool key "$2"
}
