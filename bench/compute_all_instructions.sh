#!/bin/sh
# The speed goal of compute-all counted, not timed: the instructions of one
# f_ComputeAll call under callgrind, for one boiler and for 30 boilers
# (bench/compute_all.cpp). The count is the inclusive cost of f_ComputeAll's
# calls from the benchmark divided by their number; the first call, which
# allocates the record's storage, is among them, so the figure falls a
# little as the run count grows (seconds: the benchmark's minimum time,
# which valgrind stretches about thirty-fold).
# Usage: bench/compute_all_instructions.sh [build dir] [seconds]
# VX_NO_RUN_CACHES=1 counts the runs with every kept value off.
build=${1:-build}
seconds=${2:-1}
bin="$build/bench/bench_compute_all"
[ -x "$bin" ] || { echo "no $bin: build the benchmarks first" >&2; exit 1; }
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT
# stopped by a signal (Ctrl+C, kill, a closed terminal) the folder goes too
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
for filter in ComputeAllScenarioA ComputeAll30HeatGenerators; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$filter" --toggle-collect="*BM_$filter*" \
        "$bin" --benchmark_filter="$filter" --benchmark_min_time="$seconds" > /dev/null 2>&1 || exit 1
    # Names are compressed: the first mention gives f_ComputeAll's number.
    id=$(grep -m1 -o '^c\?fn=([0-9]*) f_ComputeAll(' "$out/$filter" | grep -o '([0-9]*)')
    awk -v id="cfn=$id" -v name="$filter" '
        $0 == id || index($0, id " ") == 1 { getline; split($1, a, "="); calls += a[2]; getline; cost += $2 }
        END { if (calls > 0) printf "%s: %d calls, %.0f instructions per call\n", name, calls, cost / calls }' \
        "$out/$filter"
done
