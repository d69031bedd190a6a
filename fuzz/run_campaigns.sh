#!/usr/bin/env bash
# Fuzzing campaigns: each target fuzzes from its kept corpus until it has run its minimum of
# executions (1,000,000; 300,000 for the compiler and picture targets, the picture fill's among
# them, whose inputs are slow) and its coverage has stopped growing (no new edge covered in the
# last fifth of the executions, at most three extra rounds), one target at a time under nice
# (NICE=19 by default). Prints a table row per target: executions, covered edges, the execution
# of the last growth, and the findings (artifacts).
# New inputs go to <work>/<target>/; merge them into the kept corpora afterwards with
#   fuzz/refresh_corpora.sh <build> <work>
#
#   fuzz/run_campaigns.sh build-dir work-dir [target...]
# Targets that write files use $TMPDIR; point it at a tmpfs (TMPDIR=/dev/shm) for speed.
set -uo pipefail
build=$1
work=$2
shift 2
mkdir -p "$work/artifacts"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || for t in "$build"/bin/fuzz_*; do targets+=("$(basename "$t")"); done

minimum() {
  case $1 in fuzz_compiler_source | fuzz_picture | fuzz_picture_reorder | fuzz_fill_order) echo 300000 ;; *) echo 1000000 ;; esac
}

for name in "${targets[@]}"; do
  min=$(minimum "$name")
  corpus="$work/$name"
  mkdir -p "$corpus"
  total=0 last=0 cov=0 findings=none round=0
  while :; do
    runs=$((round == 0 ? min : min / 2))
    log="$work/$name.$round.log"
    nice -n "${NICE:-19}" "$build/bin/$name" -runs="$runs" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/$name-" "$corpus" "fuzz/corpus/$name" > /dev/null 2> "$log"
    status=$?
    # Status lines "#N<tab>NEW cov: C ...": the last growth is the execution at which C last rose.
    read -r last cov <<< "$(awk -v base="$total" -v last="$last" -v best="$cov" '
      /^#[0-9]+/ { for (i = 1; i <= NF; i++) if ($i == "cov:") c = $(i + 1)
                   if (c + 0 > best + 0) { best = c; last = base + substr($1, 2) } }
      END { print last, best }' "$log")"
    done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    total=$((total + ${done_runs:-0}))
    if [ $status -ne 0 ]; then
      findings="exit $status: $(ls "$work/artifacts" | grep "^$name-" | tr '\n' ' ')"
      break
    fi
    round=$((round + 1))
    # Stop once the last fifth of the executions found nothing new.
    [ $((last * 5)) -lt $((total * 4)) ] || [ $round -gt 3 ] && break
  done
  printf '| %s | %s | %s | #%s | %s |\n' "$name" "$total" "$cov" "$last" "$findings"
done
