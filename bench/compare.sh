#!/usr/bin/env bash
# Kestrane against the anchors of its speed table, each pair measured in one run: whole
# processes timed by hyperfine (the median of the runs, warm page cache), the decoders in
# process by Google Benchmark against zlib's inflate on the same bytes. One line per row of
# the table: both times, the ratio and the goal. Not part of the test suite.
#
#   bench/compare.sh [BUILD_DIR]    BUILD_DIR (default build-speed) holds bin/kestrane-cli,
#                                   bin/make_bench_inputs and bin/bench_decoders.
#   RUNS=7 (runs per command), KEEP=1 (keep the generated inputs)
# Needs hyperfine, gzip, luac5.4 and python3 (apt-get install hyperfine lua5.4).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-speed}/bin
runs=${RUNS:-7}
for tool in hyperfine gzip luac5.4 python3 "$bin/kestrane-cli" "$bin/make_bench_inputs" "$bin/bench_decoders"; do
  command -v "$tool" > /dev/null || { echo "compare.sh: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kestrane-compare.XXXXXX")
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
cli=$(realpath "$bin/kestrane-cli")

echo "== inputs in $work"
"$bin/make_bench_inputs" "$work"
gzip -9 -c "$work/archive.bin" > "$work/archive.bin.gz"
mkdir -p "$work/gunzip"
cp "$work/archive.bin.gz" "$work/gunzip/"
# Each extraction writes into an empty place, as a first extraction does.
cat > "$work/clear.sh" << CLEAR
rm -rf "$work/extracted" "$work/gunzip/archive.bin"
CLEAR
# The rebuild and its anchor both start from a fresh copy of the game each run.
cat > "$work/reset.sh" << RESET
rm -rf "$work/rebuilt" "$work/copied" && cp -r "$work/many" "$work/rebuilt"
RESET
many_files=$(find "$work/many" -type f | sort | tr '\n' ' ')

# pair NAME GOAL OURS ANCHOR [hyperfine options]: both commands in one hyperfine run.
pair() {
  local name=$1 goal=$2 ours=$3 anchor=$4
  shift 4
  hyperfine -N --warmup 2 --runs "$runs" "$@" --export-json "$work/run.json" "$ours" "$anchor" > /dev/null
  python3 - "$work/run.json" "$name" "$goal" << 'REPORT'
import json, sys
ours, anchor = (r["median"] for r in json.load(open(sys.argv[1]))["results"])
print(f"{sys.argv[2]:<28} {ours * 1000:9.2f} ms  anchor {anchor * 1000:9.2f} ms  {ours / anchor:5.2f} x  goal {sys.argv[3]}")
REPORT
}

echo "== $(uptime)"
echo "== whole processes (median of $runs runs; the start-up row: of $((runs * 5)))"
RUNS=$((runs * 5)) pair "kestrane-cli --help" "under 1.5 ms" "$cli --help" "cat --help"
pair "extract-all (40 MB)" "at most 1.0 x gzip -dc" "$cli extract-all $work/archive $work/extracted" \
  "gzip -dk $work/gunzip/archive.bin.gz" --prepare "bash $work/clear.sh"
pair "info (5,000 resources)" "at most 1.5 x cat" "$cli info $work/many" "cat $many_files"
pair "rebuild (5,000 resources)" "at most 2 x cp -r" "$cli rebuild $work/rebuilt" "cp -r $work/many $work/copied" \
  --prepare "bash $work/reset.sh"
pair "compile (1,500 lines)" "at most 2 x luac" "$cli compile $work/script $work/script.sc" \
  "luac5.4 -o $work/script.luac $work/script.lua"

echo "== decoders in process (MB/s of output; anchor: zlib inflate of the same bytes)"
"$bin/bench_decoders" --benchmark_filter='^BM_(Lzw|Huffman|Inflate)(Picture|Text)$' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2> /dev/null | python3 -c '
import json, sys
rows = {b["run_name"]: b["bytes_per_second"] / 1e6 for b in json.load(sys.stdin)["benchmarks"] if b["aggregate_name"] == "median"}
goals = {"Lzw": "at least 250 MB/s", "Huffman": "at least 200 MB/s"}
for kind in ("Lzw", "Huffman"):
    for data in ("Picture", "Text"):
        ours, anchor = rows["BM_" + kind + data], rows["BM_Inflate" + data]
        label = kind + " " + data.lower()
        print(f"{label:<28} {ours:9.0f} MB/s  inflate {anchor:6.0f} MB/s  {ours / anchor:5.2f} x  goal {goals[kind]}")
'
echo "== $(uptime)"
