#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrane on the bundled demo game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/kestrane data/demo "$@"
fi
echo "No display here: the desktop window needs one. To see it anyway, run:"
echo "  xvfb-run -a -s '-screen 0 1280x800x24' build/bin/kestrane data/demo"
echo "Meanwhile, the demo game through kestrane-cli:"
build/bin/kestrane-cli info data/demo
build/bin/kestrane-cli list data/demo
