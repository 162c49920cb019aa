#!/usr/bin/env bash
# Builds VELDAR into build/ and then starts it (./build.sh run), runs every test (./build.sh test:
# also in the build without the desktop program and under the sanitizers) or makes the Debian
# package and installs it (./build.sh deb). Installs the Debian packages it
# needs when run as root; otherwise names them. Under sudo it builds as the user who called it,
# so that build/ stays theirs, and only installs as root.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config libginac-dev libmuparser-dev
          qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-l10n-tools
          libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 poppler-utils
          desktop-file-utils appstream dpkg-dev lintian man-db)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# apt waits for another apt or an unattended upgrade to finish instead of failing at once.
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    apt_get install -y --no-install-recommends "${missing[@]}" ||
      { apt_get update && apt_get install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "VELDAR needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

# Under sudo, in a checkout of the user who called it, the commands that build run as that user,
# and a build/ that an earlier build as root left behind is given back to them.
as_user() { "$@"; }
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_UID:-}" ] && [ "$SUDO_UID" != 0 ] &&
   [ "$(stat -c %u .)" = "$SUDO_UID" ]; then
  if [ -d build ]; then chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" build; fi
  groups=--clear-groups
  if getent passwd "$SUDO_UID" >/dev/null; then groups=--init-groups; fi
  home=$(getent passwd "$SUDO_UID" | cut -d: -f6 || true)
  as_user() {
    setpriv --reuid="$SUDO_UID" --regid="${SUDO_GID:-$SUDO_UID}" "$groups" \
      env HOME="${home:-$HOME}" USER="${SUDO_USER:-}" LOGNAME="${SUDO_USER:-}" "$@"
  }
fi

jobs=$(nproc)
configure_and_build() {  # build dir, extra cmake arguments...
  local dir=$1; shift
  as_user cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  as_user cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    configure_and_build build
    as_user build/veldar
    ;;
  test)
    configure_and_build build
    export QT_QPA_PLATFORM=offscreen
    # Among the tests: lintian on the Debian package that CPack makes of this build.
    as_user ctest --test-dir build --output-on-failure -j "$jobs"
    # The build without the desktop program: the batch line and the layers free of Qt alone.
    configure_and_build build/nogui -DVELDAR_GUI=OFF
    as_user ctest --test-dir build/nogui --output-on-failure -j "$jobs"
    # Everything once more under AddressSanitizer and UBSan. Leak reports are off: Qt and
    # fontconfig keep one-time allocations until the process ends.
    configure_and_build build/sanitize -DVELDAR_SANITIZE=ON
    as_user env ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
    ;;
  deb)
    configure_and_build build
    # One package in build/, so that ./build/veldar_*.deb names this build's alone.
    as_user rm -f build/veldar_*.deb
    (cd build && as_user cpack -G DEB --config CPackConfig.cmake -B "$PWD")
    deb=$(ls build/veldar_*.deb)
    if [ "$(id -u)" = 0 ]; then
      apt_get install -y --no-install-recommends "./$deb"
    else
      echo "Built $deb; install it with: sudo apt install ./$deb" >&2
    fi
    ;;
  *)
    echo "usage: $0 run|test|deb" >&2
    exit 2
    ;;
esac
