#!/usr/bin/env bash
# Installs what is missing, builds, and runs Kestrane on the bundled demo game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/bin/kestrane ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/kestrane data/demo "$@"
fi
build/bin/kestrane-cli info data/demo
build/bin/kestrane-cli list data/demo
