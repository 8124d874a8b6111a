#!/usr/bin/env bash
# Shows screenshots as a washed-out classroom projector would show them:
#
#   tools/xharness/washed-out.sh <out-dir> <screenshot.png>...
#
# writes <out-dir>/<same name>.png for each screenshot, with its contrast halved and its
# brightness raised: every channel v (0 to 1) becomes 0.5 + v / 2, so black turns mid-grey and
# white stays white (ImageMagick's `+level 50%,100%`). What is still readable there can be read
# from the back of a bright room. The files carry no time stamps, so the same input gives the
# same bytes.
set -euo pipefail

# ImageMagick by its full path: another `convert` earlier on the PATH is not ImageMagick's.
readonly IM_CONVERT=/usr/bin/convert

out=${1:?usage: washed-out.sh <out-dir> <screenshot.png>...}
shift
[ $# -gt 0 ] || { echo "usage: washed-out.sh <out-dir> <screenshot.png>..." >&2; exit 2; }
mkdir -p "$out"

for shot in "$@"; do
  target="$out/$(basename "$shot")"
  [ "$(realpath -m "$shot")" != "$(realpath -m "$target")" ] ||
    { echo "washed-out.sh: $shot would overwrite itself" >&2; exit 2; }
  "$IM_CONVERT" "$shot" +level 50%,100% -strip -define png:exclude-chunks=date,time "$target"
  echo "wrote $target"
done
