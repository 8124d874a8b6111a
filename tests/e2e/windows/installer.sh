#!/usr/bin/env bash
# The Windows installer under wine: started by hand, its first page is in Russian; as a school's
# deployment runs it, "/S" installs without a word into Program Files\Vedaris, the program there
# is the one that was built, its Start-menu entry "Ведарис" for all users starts it (the window
# appears; Escape ends it and the screen is back), Add/Remove Programs lists it with its
# uninstaller, and that uninstaller's quiet command removes the program, the entry and the
# listing again.
#
#   installer.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: installer.sh <Windows build directory> [<Linux build directory>]}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$windows_build/CMakeCache.txt" 2>/dev/null)
[ -n "$version" ] || { echo "no CMAKE_PROJECT_VERSION in $windows_build/CMakeCache.txt" >&2; exit 1; }
installer="$windows_build/vedaris-setup-$version.exe"
built="$windows_build/vedaris.exe"
for file in "$installer" "$built"; do
  [ -f "$file" ] || { echo "missing: $file (build the target installer)" >&2; exit 1; }
done

wine_e2e_init

readonly InstallDir='C:\Program Files\Vedaris'
readonly UninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vedaris'
readonly StartMenuEntry='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Ведарис.lnk'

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

key_present() {
  timeout 60 wine reg query "$UninstallKey" >/dev/null 2>&1
}

# The parts of a program that make it what it is (code, data, resources), which stripping the
# debug information leaves as they are, into files named after the given stem.
program_sections() {
  local section
  for section in .text .data .rdata .rsrc; do
    x86_64-w64-mingw32-objcopy -O binary --only-section="$section" "$1" "$2$section" 2>/dev/null ||
      return 1
  done
}

# --- its pages ------------------------------------------------------------------------------

# Started by hand, the installer opens its first page in Russian: the Russian language file's
# caption names the program ("Установка Ведарис"; in English it would be "Ведарис Setup").
find_installer_page() {
  E2E_WINDOW=$(xdotool search --onlyvisible --name '^Установка Ведарис$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}
echo "== the installer's first page"
wine "$installer" </dev/null >"$E2E_WORK/pages.log" 2>&1 &
launcher=$!
page_shown="not shown"
page_process=""
if e2e_wait_for find_installer_page; then
  page_shown=shown
  page_process=$(xprop -id "$E2E_WINDOW" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
fi
e2e_expect "the installer's first page, in Russian" shown "$page_shown"
# Ended whether or not its page was found, so that an installer waiting on a page nobody sees
# cannot hold the test until the stage's time runs out.
kill "$launcher" ${page_process:+"$page_process"} 2>/dev/null || true
page_closed() {
  ! xdotool search --onlyvisible --name '^Установка Ведарис$' >/dev/null 2>&1
}
e2e_wait_for page_closed || e2e_abort "the installer started by hand did not end"
wait "$launcher" || true

# --- installing -----------------------------------------------------------------------------

echo "== installing silently: $(basename "$installer") /S"
status=0
timeout 120 wine "$installer" /S </dev/null >"$E2E_WORK/install.log" 2>&1 || status=$?
e2e_expect "installer's exit code" 0 "$status"

program=$(unix_path "$InstallDir\\vedaris.exe")
entry=$(unix_path "$StartMenuEntry")
e2e_expect "the program installed in $InstallDir" yes "$([ -f "$program" ] && echo yes || echo no)"
e2e_expect "its uninstaller beside it" yes \
  "$([ -f "$(unix_path "$InstallDir\\uninstall.exe")" ] && echo yes || echo no)"
e2e_expect "the Start-menu entry for all users" yes "$([ -f "$entry" ] && echo yes || echo no)"
[ -f "$program" ] || e2e_abort "nothing to start"

if ! program_sections "$built" "$E2E_WORK/built" ||
  ! program_sections "$program" "$E2E_WORK/installed"; then
  e2e_abort "the sections of the programs could not be read"
fi
same=yes
for section in .text .data .rdata .rsrc; do
  cmp -s "$E2E_WORK/built$section" "$E2E_WORK/installed$section" || same="no ($section differs)"
done
e2e_expect "the installed program's code, data and resources are the built program's" yes "$same"

# name | value expected in the uninstall key
expected_values=(
  "DisplayName|Ведарис"
  "DisplayVersion|$version"
  "Publisher|Vedaris developers"
  "DisplayIcon|$InstallDir\\vedaris.exe,0"
  "UninstallString|\"$InstallDir\\uninstall.exe\""
  "QuietUninstallString|\"$InstallDir\\uninstall.exe\" /S"
)
values=$(uninstall_values) || e2e_abort "Add/Remove Programs does not list the program ($UninstallKey)"
for row in "${expected_values[@]}"; do
  IFS='|' read -r name expected <<<"$row"
  e2e_expect "uninstall entry $name" "$expected" "$(sed -n "s/^$name=//p" <<<"$values")"
done

# --- the installed program, started from its entry ------------------------------------------

find_any_window() {
  E2E_WINDOW=$(xdotool search --onlyvisible --name '^Ведарис$' 2>/dev/null | head -n 1)
  [ -n "$E2E_WINDOW" ]
}

echo "== starting the program from the Start menu"
# start.exe opens the entry as Explorer would; the program runs on in a process of its own,
# which its window names.
status=0
timeout 120 wine start /unix "$entry" </dev/null >"$E2E_WORK/program.log" 2>&1 || status=$?
e2e_expect "exit code of opening the entry" 0 "$status"
e2e_wait_for find_any_window || e2e_abort "no window Ведарис appeared after opening the entry"
e2e_wait_for e2e_window_painted || e2e_abort "the window was never painted"
started=$(xprop -id "$E2E_WINDOW" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
[ -n "$started" ] || e2e_abort "the window names no process"
e2e_expect "screen while the installed program runs" "$ScreenMode" "$(e2e_screen_size)"
e2e_key Escape
ended() {
  ! kill -0 "$started" 2>/dev/null
}
e2e_expect "the program after Escape" ended "$(e2e_wait_for ended && echo ended || echo running)"
e2e_expect "screen after the end" 1920x1080 "$(e2e_screen_size)"

# --- uninstalling ---------------------------------------------------------------------------

quiet=$(sed -n 's/^QuietUninstallString=//p' <<<"$values")
# A quoted program and its arguments.
[[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || e2e_abort "not a command line: $quiet"
uninstaller=${BASH_REMATCH[1]}
read -r -a arguments <<<"${BASH_REMATCH[2]}"
echo "== uninstalling silently: $quiet"
timeout 120 wine "$uninstaller" "${arguments[@]}" </dev/null >"$E2E_WORK/uninstall.log" 2>&1 ||
  e2e_fail "the uninstaller did not start"

# The uninstaller runs on from a copy of itself in the temporary directory, so the command
# returns before the work is done.
install_dir=$(dirname "$program")
removed() {
  [ ! -e "$install_dir" ] && [ ! -e "$entry" ] && ! key_present
}
e2e_wait_for removed || true
e2e_expect "the program's folder after uninstalling" gone "$([ -e "$install_dir" ] && echo "still there: $(ls "$install_dir")" || echo gone)"
e2e_expect "the Start-menu entry after uninstalling" gone "$([ -e "$entry" ] && echo "still there" || echo gone)"
e2e_expect "Add/Remove Programs after uninstalling" gone "$(key_present && echo "still listed" || echo gone)"
