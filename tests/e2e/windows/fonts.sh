#!/usr/bin/env bash
# The Windows program's Cyrillic whatever the code page, under wine with wine's own fonts (Debian's
# fonts-wine, whose "MS Sans Serif" has a Western and a Cyrillic face): started under a Russian
# locale (code page 1251) and under the C locale (C.UTF-8: code page 1252), every panel's caption, the
# demonstrations' "старт" and "сброс", and the row of buttons are the same pixels. A font asked
# for in the default character set takes the Western face under the C locale and shows boxes.
#
#   fonts.sh <Windows build directory> [<Linux build directory>]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"

windows_build=${1:?usage: fonts.sh <Windows build directory> [<Linux build directory>]}
wine_e2e_init
e2e_set_program "$(wine_launcher "$windows_build/vedaris.exe" vedaris)"

# The Russian locale, made for the test where the system has not generated it.
locales="$E2E_WORK/locales"
mkdir -p "$locales"
localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1 ||
  e2e_abort "the Russian locale could not be made (package locales)"

# locale | the language wine then reports to Windows programs (in UTF-8 both, so that the
# window's Cyrillic title reaches X whole)
runs=(
  "ru_RU.UTF-8 RUS"
  "C.UTF-8 ENU"
)
# The scene buttons that show each demonstration's panel ("-": the stand, shown at the start)
# and whether the panel has "старт" and "сброс".
panels=(
  "- no"
  "Btn_v_odnom yes"
  "Btn_protiv yes"
  "Btn_exp yes"
)
# The panel's caption: its top strip, above every picture in it.
readonly CaptionStrip="$PanelLeft $PanelTop $ShownPanelWidth 36"
readonly ButtonRow="0 $ButtonTop $ReadWidth 25"

# Crops a rectangle of the client area (x y width height) out of the screenshot into a file.
crop() {
  local shot=$1 out=$2 x y w h origin
  read -r x y w h <<<"$3"
  read -r -a origin <<<"$(e2e_client_origin)"
  "$IM_CONVERT" "$shot" -crop "${w}x$h+$((origin[0] + x))+$((origin[1] + y))" +repage "$out"
}

for run in "${runs[@]}"; do
  read -r locale language <<<"$run"
  echo "== under the locale $locale"
  # Wine takes the code page when its session starts: a new session for each locale.
  timeout "$WINE_PATIENCE" wineserver -k 2>/dev/null || true
  timeout "$WINE_PATIENCE" wineserver -w 2>/dev/null || true
  E2E_PROGRAM_ENV=("LC_ALL=$locale" "LOCPATH=$locales")
  e2e_expect "the language wine reports" "$language" \
    "$(LC_ALL=$locale LOCPATH=$locales timeout 60 wine reg query 'HKCU\Control Panel\International' \
      /v sLanguage 2>/dev/null | tr -d '\r' | awk '$1 == "sLanguage" { print $3 }')"
  e2e_launch
  for row in "${panels[@]}"; do
    read -r button buttons <<<"$row"
    if [ "$button" != - ]; then
      e2e_click_middle "${WindowButton[$button]}"
      sleep 1
    fi
    name=${button/-/stand}
    shot="$E2E_WORK/$locale.$name.png"
    import -silent -window root "$shot"
    crop "$shot" "$E2E_WORK/$locale.$name.caption.png" "$CaptionStrip"
    crop "$shot" "$E2E_WORK/$locale.$name.row.png" "$ButtonRow"
    if [ "$buttons" == yes ]; then
      crop "$shot" "$E2E_WORK/$locale.$name.start.png" "$StartButton"
      crop "$shot" "$E2E_WORK/$locale.$name.reset.png" "$ResetButton"
    fi
  done
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "exit code after Escape" 0 "$E2E_EXIT"
done

first=${runs[0]%% *}
second=${runs[1]%% *}
for part in "$E2E_WORK/$first".*.*.png; do
  what=${part#"$E2E_WORK/$first."}
  differing=$(compare -metric AE "$part" "$E2E_WORK/$second.$what" null: 2>&1 || true)
  e2e_expect "pixels of ${what%.png} that differ between $first and $second" 0 "$differing"
  [ "$differing" == 0 ] || cp "$part" "$E2E_WORK/$second.$what" "${VEDARIS_KEEP_PICTURES:-/dev/null}" \
    2>/dev/null || true
done
