#!/usr/bin/env bash
# Shows screenshots as a washed-out classroom projector would show them:
#
#   tools/xharness/washed-out.sh [--width N] <out-dir> <screenshot.png>...
#
# writes <out-dir>/<same name>.png for each screenshot, with its contrast halved and its
# brightness raised: every channel v (0 to 1) becomes 0.5 + v / 2, so black turns mid-grey and
# white stays white (ImageMagick's `+level 50%,100%`). What is still readable there can be read
# from the back of a bright room. With --width N the screenshot is first scaled to N px wide, as
# a projector showing the 1600 px window at 1024 px does (--width 1024). The files carry no time
# stamps, so the same input gives the same bytes.
set -euo pipefail

# ImageMagick by its full path: another `convert` earlier on the PATH is not ImageMagick's.
readonly IM_CONVERT=/usr/bin/convert

readonly Usage="usage: washed-out.sh [--width N] <out-dir> <screenshot.png>..."
resize=()
if [ "${1:-}" == --width ]; then
  [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "$Usage" >&2; exit 2; }
  resize=(-resize "${2}x")
  shift 2
fi
out=${1:?$Usage}
shift
[ $# -gt 0 ] || { echo "$Usage" >&2; exit 2; }
mkdir -p "$out"

for shot in "$@"; do
  target="$out/$(basename "$shot")"
  [ "$(realpath -m "$shot")" != "$(realpath -m "$target")" ] ||
    { echo "washed-out.sh: $shot would overwrite itself" >&2; exit 2; }
  "$IM_CONVERT" "$shot" "${resize[@]}" +level 50%,100% -strip -define png:exclude-chunks=date,time "$target"
  echo "wrote $target"
done
