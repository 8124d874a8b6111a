#!/usr/bin/env bash
# Test stage: the Debian package as a school would get it. Packs build/ with CPack, checks the
# package's files and control fields, installs it with apt (which brings its dependencies),
# checks what landed, starts the installed /usr/bin/vedaris on a private headless X server (the
# end-to-end tests' dummy Xorg, through their harness), waits for its window "Ведарис", ends it
# with Escape and expects exit code 0; then removes the package again. Runs after the build in
# build/, as root or as a user who may use sudo (only installing and removing the package need
# it).
set -euo pipefail
cd "$(dirname "$0")/../.."
# The window's title is Cyrillic, and the program writes its old-style name property (WM_NAME),
# which xdotool reads, in the locale it runs in: run as a desktop session does, in UTF-8, also
# when started from a login shell with no locale set.
export LC_ALL=C.UTF-8

# Seconds to wait for each step that waits: the window, its first paint, the exit after Escape.
E2E_PATIENCE=${VEDARIS_DEB_PATIENCE:-20}
# shellcheck source-path=SCRIPTDIR/../../tests/e2e source=lib.sh
source tests/e2e/lib.sh

work=""
installed=""

say() {
  echo "deb-package: $*"
}

fail() {
  echo "FAIL: deb-package: $*" >&2
  exit 1
}

# The program and the X server first (the harness's part, which also shows what the program
# wrote if the stage failed), then the package, which must go whatever happened before.
cleanup() {
  local status=$?
  e2e_finish "$status" || status=$?
  if [ -n "$installed" ]; then
    say "removing the package again"
    if ! $as_root env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get remove -y -q \
      -o DPkg::Lock::Timeout=120 vedaris >"$work/remove.log" 2>&1; then
      cat "$work/remove.log" >&2
      echo "FAIL: deb-package: apt-get remove vedaris did not succeed" >&2
      status=1
    fi
  fi
  [ -z "$work" ] || rm -rf "$work"
  if [ "$status" -eq 0 ]; then
    say "passed"
  fi
  exit "$status"
}
e2e_on_exit cleanup

# Installing and removing the package take root; everything else runs as the caller.
as_root=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "installs a package, so it needs root or sudo"
  as_root="sudo"
fi
for tool in cpack dpkg-deb dpkg-query apt-get Xorg xdotool xwininfo import desktop-file-validate \
  timeout ldd; do
  command -v "$tool" >/dev/null ||
    fail "$tool not found; install the packages named in tools/debian-packages.txt"
done
[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
  fail "Xorg's dummy driver not found; install the packages named in tools/debian-packages.txt"
[ -f build/CPackConfig.cmake ] ||
  fail "build/CPackConfig.cmake is missing: build the project in build/ first (tools/dev.sh)"
package_status() {
  dpkg-query -W -f='${Status}' vedaris 2>/dev/null || true
}
if [ "$(package_status)" == "install ok installed" ]; then
  fail "vedaris is installed on this machine already; this check installs and removes it" \
    "itself, so remove it first (sudo apt-get remove vedaris)"
fi

work=$(mktemp -d -t vedaris-deb.XXXXXX)
# apt hands local packages to its unprivileged download user, which must be able to read them.
chmod 755 "$work"

# --- the package ------------------------------------------------------------------------------

say "packing build/ with cpack"
# Into a directory of our own, so that a package of an older version left in build/ cannot be
# the one that gets installed.
if ! (cd build && timeout 600 cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack did not produce a package"
fi
shopt -s nullglob
packages=("$work"/package/vedaris_*.deb)
shopt -u nullglob
[ "${#packages[@]}" -eq 1 ] ||
  fail "expected one vedaris_*.deb from cpack, found ${#packages[@]}"
deb=${packages[0]}
chmod 644 "$deb"
say "built $(basename "$deb")"

field() {
  dpkg-deb --field "$deb" "$1"
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build/CMakeCache.txt)
[ -n "$version" ] || fail "no CMAKE_PROJECT_VERSION in build/CMakeCache.txt"
while read -r name expected; do
  actual=$(field "$name")
  [ "$actual" == "$expected" ] || fail "control field $name is '$actual', expected '$expected'"
  say "ok: $name: $actual"
done <<EOF
Package vedaris
Version $version
Section education
Maintainer Vedaris developers
EOF

description=$(field Description)
# Some twenty words in each script: a paragraph each, not a name in passing.
perl -CSD -0ne 'my @en = /\b\p{Latin}{2,}\b/g; my @ru = /\b\p{Cyrillic}{2,}\b/g;
  exit !(@en >= 20 && @ru >= 20)' <<<"$description" ||
  fail "the description should be in English and in Russian, is: $description"
say "ok: the description is in English and Russian"

# Package names of Depends, without versions or alternatives' separators.
mapfile -t depends < <(field Depends | tr ',|' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//' |
  grep -v '^$' | sort -u)
say "depends on: ${depends[*]}"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libgif7 libxrandr2 \
  libx11-6 fonts-liberation; do
  grep -qx "$needed" <<<"$(printf '%s\n' "${depends[@]}")" || fail "Depends lacks $needed"
done
say "ok: Depends names Qt Widgets, Gui, Core and its X11 plugin, giflib, Xrandr, X11, fonts"

# Exactly these files, nothing that a test or tool install rule might add.
expected_files=$(printf '%s\n' \
  ./usr/bin/vedaris \
  ./usr/share/applications/vedaris.desktop \
  ./usr/share/icons/hicolor/32x32/apps/vedaris.png \
  ./usr/share/icons/hicolor/scalable/apps/vedaris.svg)
actual_files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort)
if [ "$actual_files" != "$expected_files" ]; then
  echo "expected files:" >&2
  echo "$expected_files" >&2
  echo "files in the package:" >&2
  echo "$actual_files" >&2
  fail "the package does not hold exactly the program, its desktop entry and its two icons"
fi
say "ok: the package holds the program, its desktop entry and its two icons, nothing else"

# --- installed --------------------------------------------------------------------------------

say "installing it with apt-get"
installed=yes
if ! (cd "$work/package" && $as_root env DEBIAN_FRONTEND=noninteractive timeout 600 apt-get install -y -q \
  --no-install-recommends -o DPkg::Lock::Timeout=120 "./$(basename "$deb")") \
  >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "apt-get could not install the package"
fi
[ "$(package_status)" == "install ok installed" ] ||
  fail "dpkg does not list vedaris as installed after apt-get install"
say "ok: installed"

entry=/usr/share/applications/vedaris.desktop
[ -x /usr/bin/vedaris ] || fail "/usr/bin/vedaris is not an installed executable"
[ -f "$entry" ] || fail "$entry is not installed"
bash packaging/check-desktop-entry.sh "$entry" || fail "the installed desktop entry is not valid"

# The entry must lead to what the package installed: its command and its icon by name.
exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
if [ "$exec_command" != vedaris ] || [ ! -x "/usr/bin/$exec_command" ]; then
  fail "the entry's Exec '$exec_command' is not the installed /usr/bin/vedaris"
fi
for path in "/usr/share/icons/hicolor/32x32/apps/$icon.png" \
  "/usr/share/icons/hicolor/scalable/apps/$icon.svg"; do
  [ -s "$path" ] || fail "the entry's icon '$icon' is not installed as $path"
done
say "ok: /usr/bin/vedaris, $entry and the icons for Icon=$icon are installed"

missing_libraries=$(ldd /usr/bin/vedaris | grep 'not found' || true)
[ -z "$missing_libraries" ] || fail "the installed program lacks libraries: $missing_libraries"
say "ok: every library the program links is present"

# --- running ----------------------------------------------------------------------------------

say "starting a headless X server"
e2e_start_server dummy

e2e_set_program /usr/bin/vedaris
# A home of its own: the program leaves nothing in the caller's.
E2E_PROGRAM_ENV=("HOME=$work")
say "starting /usr/bin/vedaris, waiting for its window"
e2e_launch
say "ok: window $E2E_WINDOW \"Ведарис\" is shown"

e2e_key Escape
e2e_wait_exit
[ "$E2E_EXIT" != running ] || fail "vedaris still runs $E2E_PATIENCE s after Escape"
[ "$E2E_EXIT" -eq 0 ] || fail "vedaris exited with code $E2E_EXIT after Escape, expected 0"
say "ok: vedaris ended on Escape with exit code 0"
