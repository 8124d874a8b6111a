#!/usr/bin/env bash
# Checks the program's icon pair: the 32 px PNG is what the SVG exports to today (so an edit of
# the drawing cannot ship with a stale bitmap), it is 32 x 32 with an alpha channel, and the
# rounded tile leaves its corners clear, so that it sits on any panel colour. Exits 77 (a skip
# for CTest) when rsvg-convert or ImageMagick is not installed.
set -euo pipefail

svg=${1:?usage: check-icons.sh <icon.svg> <icon-32.png>}
png=${2:?usage: check-icons.sh <icon.svg> <icon-32.png>}

for tool in rsvg-convert identify compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not found (Debian packages librsvg2-bin, imagemagick)" >&2
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

geometry=$(identify -format '%wx%h %[channels]' "$png")
if [ "$geometry" == "32x32 srgba" ]; then
  echo "ok: $png is 32x32 with alpha"
else
  fail "$png should be 32x32 srgba, is '$geometry'"
fi

for corner in 0,0 31,0 0,31 31,31; do
  alpha=$(identify -format "%[fx:p{$corner}.a]" "$png")
  if [ "$alpha" == 0 ]; then
    echo "ok: corner $corner is transparent"
  else
    fail "corner $corner of $png has alpha $alpha, should be clear"
  fi
done

# The same export as the one committed: rsvg-convert at 32 x 32. Rasteriser updates may move
# antialiased edges by a few levels, so nearly equal pixels count as equal.
rsvg-convert -w 32 -h 32 -f png -o "$work/fresh.png" "$svg"
differing=$(compare -metric AE -fuzz 3% "$png" "$work/fresh.png" "$work/diff.png" 2>&1 || true)
if [ "$differing" == 0 ]; then
  echo "ok: $png matches a fresh export of $svg"
else
  fail "$png differs from a fresh export of $svg in $differing pixels; re-export it with" \
    "rsvg-convert -w 32 -h 32 -o $(basename "$png") $(basename "$svg")"
fi

[ "$failures" -eq 0 ]
