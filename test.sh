#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the full build (core, CLI, app), then
# one clang tree with AddressSanitizer and UndefinedBehaviorSanitizer that holds the core tests
# and the fuzz targets (the tests run in full, each fuzz target briefly as a smoke test).
# KESTRANE_APP_CHECKS=1 adds the application's window tests under both sanitizers and the smoke
# tour of the sanitized application under an X server (not yet part of CI).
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

echo "== core tests under ASan and UBSan, and the fuzz targets"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_FUZZ=ON -DKESTRANE_CORE_ONLY=ON \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

if [ "${KESTRANE_APP_CHECKS:-0}" = 1 ]; then
  echo "== the application's tests under ASan and UBSan, and the smoke tour"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANE_SANITIZE=ON -DKESTRANE_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build-asan -j "$jobs" --target app_tests kestrane make_tour_game
  # Leaks are looked for in our code; the system libraries the window tests load keep theirs.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -L app
  tests/smoke/tour.sh build-asan/bin/kestrane build-asan/bin/make_tour_game
fi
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
