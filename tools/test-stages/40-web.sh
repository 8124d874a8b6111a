#!/usr/bin/env bash
# Test stage: the page (./tools/dev.sh web) in Debian's headless chromium. The browser build's
# own tests run in node (the GIF conformance suite through our reader, the built-in GIFs against
# the Linux build's), and the toolkit layer's contract suite and the window's form and scene
# tests as pages in chromium; then the page, alone in an empty folder and opened from file://,
# is driven end to end through the DevTools protocol (tests/web/e2e/page_test.js), and the
# states it shows are compared with the Linux build's (tests/web/e2e/same_picture.sh, on the
# end-to-end tests' dummy Xorg).
set -euo pipefail
cd "$(dirname "$0")/../.."

./tools/dev.sh web
(cd build-web && ctest --output-on-failure -j"$(nproc)")
# The built-in GIFs against the Linux build's reading of them (build/, which the test command
# builds first).
work=$(mktemp -d -t vedaris-web-stage.XXXXXX)
trap 'rm -rf "$work"' EXIT
build/tests/fixtures/write_picture_reference "$work/pictures.dump"
node build-web/tests/web/tst_builtinpictures.js "$work/pictures.dump"
# Every test page the build made: the contract's and the window's (tests/widgets).
for test_page in build-web/tests/contract/tst_contract.html build-web/tests/widgets/*/tst_*.html; do
  node tests/web/e2e/test_page.js "$test_page"
done
node tests/web/e2e/page_test.js build-web/vedaris.html artwork/images
# The same picture as the Linux build in build/, which the test command builds first.
bash tests/web/e2e/same_picture.sh build-web build
