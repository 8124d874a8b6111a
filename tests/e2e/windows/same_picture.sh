#!/usr/bin/env bash
# The Windows build under wine and the Linux build draw the same scene states as the same
# picture. Both run on the same server, one after the other; each shows the stand, then runs each
# demonstration's reveal to its end, and each state's picture area is compared as
# same_picture_lib.sh says (GIF pictures exactly, JPEG backgrounds within bounds).
#
#   same_picture.sh <Windows build directory> <Linux build directory>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR/.. source=lib.sh
source "$here/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=support/wine.sh
source "$here/support/wine.sh"
# shellcheck source-path=SCRIPTDIR/.. source=same_picture_lib.sh
source "$here/../same_picture_lib.sh"

usage="usage: same_picture.sh <Windows build directory> <Linux build directory>"
windows_build=${1:?$usage}
linux_build=${2:?$usage}
readonly LinuxProgram="$linux_build/app/vedaris"

[ -x "$LinuxProgram" ] || { echo "no Linux build: $LinuxProgram" >&2; exit 1; }
wine_e2e_init
windows_program=$(wine_launcher "$windows_build/vedaris.exe" vedaris)

e2e_set_program "$windows_program"
take_pictures windows
# The Linux build's window is its client area: no probe to ask.
E2E_CLIENT_OFFSET_COMMAND=""
e2e_set_program "$LinuxProgram"
take_pictures linux
same_picture_compare windows
