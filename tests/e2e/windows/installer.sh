#!/usr/bin/env bash
# The Windows installer under wine: started by hand, its pages are in Russian and carry the
# program's name and version, not the installer tool's; its finish page offers to start the
# program without ticking it, so finishing starts nothing. As a school's deployment runs it, "/S" installs without a word into Program Files\Vedaris, the program there
# is the one that was built, its Start-menu entry "Ведарис" for all users starts it (the window
# appears; Escape ends it and the screen is back), Add/Remove Programs lists it with its
# uninstaller, and that uninstaller's quiet command removes the program, the entry and the
# listing again, with exit code 0.
#
#   installer.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"
# shellcheck source-path=SCRIPTDIR source=support/installer.sh
source "$here/support/installer.sh"

windows_build=${1:?usage: installer.sh <Windows build directory> [<Linux build directory>]}
installer_setup "$windows_build"
installer=$Installer
version=$Version
built="$windows_build/vedaris.exe"
[ -f "$built" ] || { echo "missing: $built" >&2; exit 1; }

wine_e2e_init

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
installer_build_texts_tool
texts=""
# The page's texts, through the one page window there is.
page_texts() {
  window_texts | awk '/^window / { shown = ($0 ~ /^window Установка Ведарис *$/) } shown'
}
# Waits for a page that shows the given text (its texts are then in `texts`), then checks what
# every page must show; the pages between the first and the last carry the branding line too.
expect_page() {
  local what=$1 text=$2 branded=$3 shown=shown
  shows() {
    texts=$(page_texts)
    grep -qF "$text" <<<"$texts"
  }
  e2e_wait_for shows || shown="not shown: $texts"
  e2e_expect "the installer's $what page" shown "$shown"
  if [ "$branded" == branded ]; then
    e2e_expect "the $what page names the program and its version" yes \
      "$(grep -qF "Ведарис $version" <<<"$texts" && echo yes || echo no)"
  fi
  e2e_expect "the $what page names no installer tool" none \
    "$(grep -i "nullsoft" <<<"$texts" || echo none)"
}

echo "== the installer's pages, by hand"
wine "$installer" </dev/null >"$E2E_WORK/pages.log" 2>&1 &
launcher=$!
page_shown="not shown"
page_process=""
if e2e_wait_for find_installer_page; then
  page_shown=shown
  page_process=$(xprop -id "$E2E_WINDOW" _NET_WM_PID | sed -n 's/.* = \([0-9]*\)$/\1/p')
fi
e2e_expect "the installer's first page, in Russian" shown "$page_shown"
if [ "$page_shown" == shown ]; then
  # The welcome page, the folder, the installation, the finish page: Return takes the default
  # button of each.
  expect_page welcome "Далее" -
  installer_key "$E2E_WINDOW" Return
  expect_page folder "Установить" branded
  installer_key "$E2E_WINDOW" Return
  expect_page finish "Запустить Ведарис" -
  e2e_expect "the finish page's \"Запустить Ведарис\"" "not ticked" \
    "$(grep -F "Запустить Ведарис" <<<"$texts" | grep -qF "[ticked]" && echo ticked || echo "not ticked")"
  installer_key "$E2E_WINDOW" Return
fi
# Ended whether or not its pages were found, so that an installer waiting on a page nobody sees
# cannot hold the test until the stage's time runs out.
page_closed() {
  ! xdotool search --onlyvisible --name '^Установка Ведарис *$' >/dev/null 2>&1
}
e2e_wait_for page_closed || kill "$launcher" ${page_process:+"$page_process"} 2>/dev/null || true
e2e_wait_for page_closed || e2e_abort "the installer started by hand did not end"
wait "$launcher" || true
program_window() {
  xdotool search --onlyvisible --name '^Ведарис$' >/dev/null 2>&1
}
e2e_expect "a program started by finishing" none "$(E2E_PATIENCE=5 e2e_wait_for program_window && echo "started" || echo none)"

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
  "QuietUninstallString|\"$InstallDir\\uninstall.exe\" /S _?=$InstallDir"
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
status=0
timeout 120 wine "$uninstaller" "${arguments[@]}" </dev/null >"$E2E_WORK/uninstall.log" 2>&1 ||
  status=$?
e2e_expect "the quiet uninstaller's exit code" 0 "$status"

install_dir=$(dirname "$program")
removed() {
  [ ! -e "$install_dir" ] && [ ! -e "$entry" ] && ! key_present
}
e2e_wait_for removed || true
e2e_expect "the program's folder after uninstalling" gone "$([ -e "$install_dir" ] && echo "still there: $(ls "$install_dir")" || echo gone)"
e2e_expect "the Start-menu entry after uninstalling" gone "$([ -e "$entry" ] && echo "still there" || echo gone)"
e2e_expect "Add/Remove Programs after uninstalling" gone "$(key_present && echo "still listed" || echo gone)"
