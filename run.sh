#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrane on a demo game made from the template
# game (press Run to play it in scummvm).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
demo=build/demo-game
[ -f "$demo/resource.map" ] || build/bin/kestrane-cli new-game "$demo" --name "Kestrane Demo" >/dev/null
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/kestrane "$demo" "$@"
fi
echo "No display here: the desktop window needs one. To see it anyway, run:"
echo "  xvfb-run -a -s '-screen 0 1280x800x24' build/bin/kestrane $demo"
echo "Meanwhile, the demo game through kestrane-cli:"
build/bin/kestrane-cli info "$demo"
build/bin/kestrane-cli list "$demo"
