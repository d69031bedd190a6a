#!/usr/bin/env bash
# Kestrane against the anchors of its speed table, each pair measured in one run: whole
# processes timed by hyperfine (the median of the runs, warm page cache), the decoders in
# process by Google Benchmark against zlib's inflate on the same bytes. One line per row of
# the table: both times, the ratio and the goal. Not part of the test suite.
#
#   bench/compare.sh [BUILD_DIR]    BUILD_DIR (default build-speed) holds bin/kestrane-cli,
#                                   bin/make_bench_inputs and bin/bench_decoders.
#   RUNS=7 (runs per command), KEEP=1 (keep the generated inputs), COUNTS=1 (also the measures
#   that do not depend on the load: system calls and instructions of each command, and the
#   waits of the rebuild's and the compile's flushes)
# Needs hyperfine, gzip, luac5.4 and python3 (apt-get install hyperfine lua5.4); eatmydata for
# the lines that show what the flushes cost; strace and valgrind for COUNTS=1.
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
  # hyperfine's warnings (outliers on a busy machine) would break the table; its errors show.
  hyperfine -N --warmup 2 --runs "$runs" "$@" --export-json "$work/run.json" "$ours" "$anchor" > /dev/null \
    2> "$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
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

# The rebuild and the compile flush what they write (cp -r and luac do not): the same pairs
# with every flush made a no-op show how much of the time is the disk's. Information only.
eatmydata=/usr/lib/x86_64-linux-gnu/libeatmydata.so
if [ -e "$eatmydata" ]; then
  echo "== the same with every fsync skipped (information only; the goals keep the flushes)"
  LD_PRELOAD=$eatmydata pair "rebuild, no fsync" "(the flushes' share)" "$cli rebuild $work/rebuilt" \
    "cp -r $work/many $work/copied" --prepare "bash $work/reset.sh"
  LD_PRELOAD=$eatmydata pair "compile, no fsync" "(the flushes' share)" "$cli compile $work/script $work/script.sc" \
    "luac5.4 -o $work/script.luac $work/script.lua"
fi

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
if [ -n "${COUNTS:-}" ]; then
  echo "== measures that do not depend on the load: system calls (strace -c -f), instructions (callgrind)"
  # count NAME INSTRUCTIONS(yes|no) COMMAND...: after the command's own preparation.
  count() {
    local name=$1 instructions=$2
    shift 2
    bash "$work/clear.sh" && bash "$work/reset.sh"
    strace -f -c -o "$work/strace.txt" "$@" > /dev/null 2>&1
    local calls=$(awk '$NF == "total" {print $4}' "$work/strace.txt") ir=-
    if [ "$instructions" = yes ]; then
      bash "$work/reset.sh"
      ir=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 > /dev/null | awk '/Collected/ {print $4}')
    fi
    printf '%-28s %9s system calls  %12s instructions\n' "$name" "$calls" "$ir"
  }
  count "kestrane-cli --help" yes "$cli" --help
  count "cat --help" yes cat --help
  count "extract-all (40 MB)" no "$cli" extract-all "$work/archive" "$work/extracted"
  count "info (5,000 resources)" yes "$cli" info "$work/many"
  count "cat of all its files" yes cat $many_files
  count "rebuild (5,000 resources)" no "$cli" rebuild "$work/rebuilt"
  count "compile (1,500 lines)" yes "$cli" compile "$work/script" "$work/script.sc"
  count "luac5.4" yes luac5.4 -o "$work/script.luac" "$work/script.lua"

  echo "== the waits for the disk: fsync calls (strace -f -T), their sum and the wall time while one ran"
  # flushes NAME COMMAND...: flushes made at the same time overlap, so the wall time is the union
  # of their intervals. It depends on the other writers of the file system, not on the CPU load.
  flushes() {
    local name=$1
    shift
    bash "$work/reset.sh"
    strace -f -tt -T -e trace=fsync -o "$work/fsync.txt" "$@" > /dev/null 2>&1
    python3 - "$work/fsync.txt" "$name" << 'WAITS'
import re, sys
spans = []
for line in open(sys.argv[1]):
    m = re.search(r"(\d+):(\d+):([\d.]+) .*<([\d.]+)>$", line)
    if not m or "fsync" not in line:
        continue
    at = int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3])
    took = float(m[4])
    # a call resumed in its own line was stamped when it ended
    spans.append((at - took, at) if "resumed" in line else (at, at + took))
spans.sort()
wall, end = 0.0, None
for start, stop in spans:
    if end is None or start > end:
        wall += stop - start
        end = stop
    elif stop > end:
        wall += stop - end
        end = stop
total = sum(stop - start for start, stop in spans)
print(f"{sys.argv[2]:<28} {len(spans):3d} fsync  {total * 1000:7.1f} ms in all  {wall * 1000:7.1f} ms of wall time")
WAITS
  }
  flushes "rebuild (5,000 resources)" "$cli" rebuild "$work/rebuilt"
  flushes "compile (1,500 lines)" "$cli" compile "$work/script" "$work/script.sc"
fi
echo "== $(uptime)"
