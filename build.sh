#!/usr/bin/env bash
# Builds VELDAR into build/ and then starts it (./build.sh run), runs every test (./build.sh test:
# also in the build without the desktop program and under the sanitizers) or makes the Debian
# package and installs it (./build.sh deb). Installs the Debian packages it
# needs when run as root; otherwise names them.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libginac-dev libmuparser-dev
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-l10n-tools
          libgtest-dev libgmock-dev libbenchmark-dev
          libcairo2-dev fonts-dejavu-core fonts-liberation2 poppler-utils
          desktop-file-utils appstream dpkg-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y --no-install-recommends "${missing[@]}" ||
      { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "VELDAR needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc)
configure_and_build() {  # build dir, extra cmake arguments...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    configure_and_build build
    exec build/veldar
    ;;
  test)
    configure_and_build build
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The build without the desktop program: the batch line and the layers free of Qt alone.
    configure_and_build build/nogui -DVELDAR_GUI=OFF
    ctest --test-dir build/nogui --output-on-failure -j "$jobs"
    # Everything once more under AddressSanitizer and UBSan. Leak reports are off: Qt and
    # fontconfig keep one-time allocations until the process ends.
    configure_and_build build/sanitize -DVELDAR_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
    ;;
  deb)
    configure_and_build build
    (cd build && cpack -G DEB --config CPackConfig.cmake -B "$PWD")
    deb=$(ls -t build/veldar_*.deb | head -n 1)
    if [ "$(id -u)" = 0 ]; then
      DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./$deb"
    else
      echo "Built $deb; install it with: sudo apt-get install ./$deb" >&2
    fi
    ;;
  *)
    echo "usage: $0 run|test|deb" >&2
    exit 2
    ;;
esac
