#!/usr/bin/env bash
# One entry for a fresh Debian 12 machine: installs what is missing, builds, then runs the
# program ("run") or every test ("test"); "windows" cross-builds the Windows program, "web" the
# page that runs it in a browser.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

install_packages() {
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  mapfile -t pkgs < <(grep -v '^#' tools/debian-packages.txt | grep -v '^$')
  local missing=()
  for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build -j"$(nproc)"
}

case "${1:-}" in
  run)
    install_packages
    build -DBUILD_TESTING=OFF
    exec ./build/app/vedaris
    ;;
  test)
    install_packages
    # A compiler warning fails the build here, so that no new one comes in unseen.
    build -DBUILD_TESTING=ON -DVEDARIS_BUILD_TOOLS=ON -DVEDARIS_E2E=ON -DVEDARIS_WERROR=ON
    (cd build && ctest --output-on-failure -j"$(nproc)")
    # Further stages that need the build above: the sanitizer run, the package check...
    for stage in tools/test-stages/*.sh; do
      [ -e "$stage" ] || continue
      echo "== $(basename "$stage")"
      bash "$stage"
    done
    ;;
  windows)
    # The Windows program, cross-built with mingw-w64 into build-windows/vedaris.exe, and its
    # installer.
    install_packages
    cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=tools/mingw/x86_64-w64-mingw32.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVEDARIS_WERROR=ON
    cmake --build build-windows -j"$(nproc)"
    cmake --build build-windows --target installer
    ;;
  web)
    # The page, built with Debian's emscripten into build-web/vedaris.html (one file, everything
    # inside), and the browser tests' own packages, pinned in tests/web/package-lock.json.
    install_packages
    # Where Node.js comes from elsewhere than Debian it brings its own npm, which Debian's
    # package would conflict with.
    if ! command -v npm >/dev/null; then
      [ "$(id -u)" -eq 0 ] || sudo="sudo"
      DEBIAN_FRONTEND=noninteractive ${sudo:-} apt-get install -y --no-install-recommends npm
    fi
    # Debian's emscripten finds its node modules there, whichever node comes first on the PATH.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
    cmake --build build-web -j"$(nproc)"
    npm ci --prefix tests/web --no-audit --no-fund --ignore-scripts
    ;;
  *)
    echo "usage: tools/dev.sh run|test|windows|web" >&2
    exit 2
    ;;
esac
