#!/usr/bin/env bash
# The Windows installer and uninstaller under wine while the installed program runs: neither
# touches anything it cannot finish. Started by hand, each says in Russian that the program is
# running and asks for it to be closed (Повтор / Отмена); cancelled, everything stays as it
# was and the program runs on. With "/S" the installer ends with exit code 2 and changes
# nothing; the quiet uninstaller closes the program the way its close box does and removes
# everything with exit code 0, or where the program cannot end (here: stopped), fails with a
# non-zero exit code and touches nothing.
#
#   installer_running.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"
# shellcheck source-path=SCRIPTDIR source=support/installer.sh
source "$here/support/installer.sh"

windows_build=${1:?usage: installer_running.sh <Windows build directory> [<Linux build directory>]}
installer_setup "$windows_build"
wine_e2e_init
installer_build_texts_tool

echo "== installing silently"
status=0
timeout 120 wine "$Installer" /S </dev/null >/dev/null 2>&1 || status=$?
e2e_expect "installer's exit code" 0 "$status"
program=$(unix_path "$InstallDir\\vedaris.exe")
entry=$(unix_path "$StartMenuEntry")
[ -f "$program" ] || e2e_abort "nothing installed"
e2e_set_program "$(wine_launcher "$program" installed)"

# Everything the installation is, as one line: the program file's checksum and time, the
# uninstaller's, the Start-menu entry, the Add/Remove Programs key.
installation() {
  local file
  for file in "$program" "$(dirname "$program")/uninstall.exe"; do
    [ -f "$file" ] && echo -n "$(basename "$file") $(md5sum <"$file" | cut -c1-8) $(stat -c %Y "$file"); " ||
      echo -n "$(basename "$file") gone; "
  done
  [ -f "$entry" ] && echo -n "entry; " || echo -n "no entry; "
  key_present && echo "key" || echo "no key"
}
installed=$(installation)
echo "installed: $installed"
program_running() {
  [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null && [ -n "$(xdotool search --pid "$E2E_PID" 2>/dev/null)" ]
}

e2e_launch

# Each run started by hand: what it is, how it is started, the running program's message on
# its page expected.
# what | command (installer or uninstaller)
by_hand=(
  "the installer|$Installer"
  "the uninstaller|$(dirname "$program")/uninstall.exe"
)
for row in "${by_hand[@]}"; do
  IFS='|' read -r what command <<<"$row"
  echo "== $what started by hand while the program runs"
  wine "$command" </dev/null >/dev/null 2>&1 &
  started=$!
  texts=""
  message_shown() {
    texts=$(window_texts)
    grep -q "сейчас запущена" <<<"$texts"
  }
  shown=shown
  e2e_wait_for message_shown || shown="not shown: $texts"
  e2e_expect "$what: the message that the program runs" shown "$shown"
  grep -q "Повтор" <<<"$texts" || e2e_fail "$what: the message does not say to press «Повтор»: $texts"
  # Escape answers the message box with its Cancel.
  message_window=$(xdotool search --onlyvisible --name '^(Установка|Удаление) Ведарис *$' 2>/dev/null | tail -n 1)
  [ -n "$message_window" ] || e2e_abort "$what: the message box is not on the screen"
  installer_key "$message_window" Escape
  message_gone() {
    ! grep -q "сейчас запущена" <<<"$(window_texts)"
  }
  e2e_wait_for message_gone || e2e_fail "$what: the message stayed after its Cancel"
  ended() { ! kill -0 "$started" 2>/dev/null; }
  e2e_wait_for ended || e2e_fail "$what: did not end after Cancel"
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  e2e_expect "$what: the installation after Cancel" "$installed" "$(installation)"
  e2e_expect "$what: the program after Cancel" running "$(program_running && echo running || echo ended)"
done

echo "== installing silently while the program runs"
status=0
timeout 120 wine "$Installer" /S </dev/null >/dev/null 2>&1 || status=$?
e2e_expect "silent installer's exit code" 2 "$status"
e2e_expect "the installation after it" "$installed" "$(installation)"
e2e_expect "the program after it" running "$(program_running && echo running || echo ended)"

quiet=$(uninstall_value QuietUninstallString)
[[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || e2e_abort "not a command line: $quiet"
uninstaller=$(unix_path "${BASH_REMATCH[1]}")
read -r -a arguments <<<"${BASH_REMATCH[2]}"

echo "== uninstalling silently while the program cannot end (stopped): $quiet"
kill -STOP "$E2E_PID"
status=0
timeout 120 wine "$uninstaller" "${arguments[@]}" </dev/null >/dev/null 2>&1 || status=$?
kill -CONT "$E2E_PID"
e2e_expect "quiet uninstaller's exit code" fails "$([ "$status" -ne 0 ] && echo fails || echo 0)"
e2e_expect "the installation after it" "$installed" "$(installation)"
e2e_expect "the program after it" running "$(program_running && echo running || echo ended)"

echo "== uninstalling silently while the program runs: $quiet"
status=0
timeout 120 wine "$uninstaller" "${arguments[@]}" </dev/null >/dev/null 2>&1 || status=$?
e2e_expect "quiet uninstaller's exit code" 0 "$status"
e2e_wait_exit
e2e_expect "the program's exit code after its close" 0 "$E2E_EXIT"
e2e_expect "screen after the program's end" 1920x1080 "$(e2e_screen_size)"
# The exit code comes once the program and everything of it are gone but the uninstaller's own
# file, which a copy of it removes as soon as the uninstaller has ended.
readonly Uninstalled="vedaris.exe gone; uninstall.exe gone; no entry; no key"
uninstalled() {
  [ "$(installation)" == "$Uninstalled" ]
}
e2e_wait_for uninstalled || true
e2e_expect "the installation after it" "$Uninstalled" "$(installation)"
e2e_expect "the program's folder" gone "$([ -e "$(dirname "$program")" ] && echo "still there" || echo gone)"
