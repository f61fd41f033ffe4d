#!/bin/sh
# The speed of the multi-inlet iteration counted, not timed: the
# instructions of the compute-all runs of thirty boilers in five strands
# (bench_compute_all, ComputeAll30HeatGenerators) and of every member of the
# gas family (bench_multi_inlet_family, GasFamilyRuns: 1-6 strands x 1-6
# boilers, D 0.20-0.50 m), under callgrind. The count is the inclusive cost
# of f_ComputeAll's calls from the benchmark, in all and per call. Takes
# some minutes (the family runs about forty-fold slower under valgrind).
# The limits are counts plus a tenth: for the thirty boilers the count of
# the family whose boilers are gas appliances with a draught diverter
# (category 40), 158,453,896; for the 252 members of the gas family the count
# once each heat generator at rest was judged on its own and the stressed
# installations balanced, 76,555,821,600 (303.8 million each): judging every
# rest alone costs steps the earlier limit, 65,800,653,740, did not hold.
# The draught of the category-40 boilers moves little with their flow,
# so the Newton stage takes many steps: about 64 iteration steps per case
# that it solves, some 40 % of them for Jacobians formed anew by differences
# where a kept or updated one gives no descent, a third for its line
# search's halvings. A count over its limit is named and the script fails.
# Usage: bench/multi_inlet_family_instructions.sh [build dir]
build=${1:-build}
for b in bench_compute_all bench_multi_inlet_family; do
    [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b: build the benchmarks first" >&2; exit 1; }
done
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT
# stopped by a signal (Ctrl+C, kill, a closed terminal) the folder goes too
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
status=0
count() { # bench, filter, limit
    valgrind --tool=callgrind --callgrind-out-file="$out/$2" --toggle-collect="*BM_$2*" \
        "$build/bench/$1" --benchmark_filter="$2" --benchmark_min_time=0 > /dev/null 2>&1 || exit 1
    # Names are compressed: the first mention gives f_ComputeAll's number.
    id=$(grep -m1 -o '^c\?fn=([0-9]*) f_ComputeAll(' "$out/$2" | grep -o '([0-9]*)')
    awk -v id="cfn=$id" -v name="$2" -v limit="$3" '
        $0 == id || index($0, id " ") == 1 { getline; split($1, a, "="); calls += a[2]; getline; cost += $2 }
        END {
            if (calls == 0) { printf "%s: f_ComputeAll not counted\n", name; exit 1 }
            printf "%s: %d calls, %.0f instructions, %.0f per call, limit %.0f: %s\n", name, calls, cost, cost / calls,
                   limit, cost <= limit ? "within" : "OVER THE LIMIT"
            exit cost <= limit ? 0 : 1
        }' "$out/$2" || status=1
}
count bench_compute_all ComputeAll30HeatGenerators 174299286
count bench_multi_inlet_family GasFamilyRuns 84211403760
exit $status
