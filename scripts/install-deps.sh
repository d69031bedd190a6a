#!/usr/bin/env bash
# Installs the Debian packages Kestrane builds, tests and runs with, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  librsvg2-bin dpkg-dev desktop-file-utils appstream  # the icon sizes, the Debian package and its checks
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libqscintilla2-qt6-dev
  libpng-dev
  python3  # the manual's page generators, and the test that their pages are current
  xvfb xauth imagemagick xdotool openbox  # the smoke tour: an X server, keys, a window manager
  scummvm  # runs the games (Run Game, the template game's test)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
