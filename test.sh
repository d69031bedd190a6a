#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build (core, CLI, app) and its
# tests, then one clang tree with AddressSanitizer and UndefinedBehaviorSanitizer that holds the
# core and application tests, the fuzz targets (each run briefly as a smoke test) and the
# application for the smoke tour, which plays a user through the real windows under an X server.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
echo "== tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core and application tests under ASan and UBSan, and the fuzz targets"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_FUZZ=ON -DKESTRANE_CORE_ONLY=OFF \
  -DKESTRANE_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs"
# Leaks are looked for in our code; the system libraries the window tests load keep theirs.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-fuzz --output-on-failure -j "$jobs" -L "core|app"
echo "== the smoke tour of the sanitized application"
tests/smoke/tour.sh build-fuzz/bin/kestrane build-fuzz/bin/make_tour_game
# Each target replays its kept corpus in full (a regression run), then fuzzes for a few seconds
# from it; new inputs go to a scratch folder, so the kept corpus stays as committed.
for target in build-fuzz/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  scratch="build-fuzz/corpus/$name"
  rm -rf "$scratch" && mkdir -p "$scratch" "fuzz/corpus/$name"
  { "$target" -runs=0 -rss_limit_mb=2048 "fuzz/corpus/$name" &&
    "$target" -max_total_time=5 -rss_limit_mb=2048 "$scratch" "fuzz/corpus/$name"; } >/dev/null 2>"build-fuzz/$name.log" || {
    echo "fuzz target $name failed:"; tail -40 "build-fuzz/$name.log"; exit 1; }
done
echo "== the Debian package, unpacked and run"
tests/package/package_test.sh build
echo "== all tests passed"
