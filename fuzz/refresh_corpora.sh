#!/usr/bin/env bash
# Rebuilds the kept corpus of every fuzz target (fuzz/corpus/<target>/) from its current
# inputs, the seeds make_fuzz_seeds writes (the demo game, the sample files, the tests'
# fixture resources and packed streams) and any extra folders given, keeping only the inputs
# that add coverage (-merge=1). Run from the repository root after building the fuzz tree:
#
#   fuzz/refresh_corpora.sh build-dir [extra-folder-per-target-root]
#
# With an extra root, <root>/<target>/ is merged too (the folder a campaign fuzzed into).
set -euo pipefail
build=$1
extra=${2:-}
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
"$build/bin/make_fuzz_seeds" "$seeds" data/demo data/samples
for target in "$build"/bin/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  kept="fuzz/corpus/$name"
  fresh="$seeds/merged-$name"
  mkdir -p "$kept" "$fresh" "$seeds/$name"
  sources=("$kept" "$seeds/$name")
  [ -n "$extra" ] && [ -d "$extra/$name" ] && sources+=("$extra/$name")
  nice -n 19 "$target" -merge=1 -rss_limit_mb=2048 "$fresh" "${sources[@]}" >/dev/null 2>"$seeds/$name.log" || {
    echo "merge for $name failed:"; tail -20 "$seeds/$name.log"; exit 1; }
  rm -rf "$kept" && mv "$fresh" "$kept"
  echo "$name: $(ls "$kept" | wc -l) inputs, $(du -sk "$kept" | cut -f1) KiB"
done
