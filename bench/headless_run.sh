#!/bin/sh
# The headless example run as a user starts it without a display:
# "vorbex Beispielprojekt.vbq" opens the example, computes it and prints it
# to a PDF. Each run's wall time from the start of the program to its end and
# its CPU time; median, best and worst of the runs and the load average
# beside them. Each run is followed by one of the baseline, where it is built
# (bench_qt_pdf_floor of the same build: the toolkit alone starting its
# offscreen application and writing a one-page PDF in two faces), so that
# both see the same minutes; its median stands beside the run's.
#   bench/headless_run.sh [runs] [program]      (default: 15, build/prog/vorbex)
# Environment: HEADLESS_CALLGRIND=file runs the first run under callgrind and
# prints its instructions. Everything happens in a temporary folder (home,
# settings, the project, and the PDF the program writes into its folder);
# the program's data files are linked from the program's own folder.
set -e
runs=${1:-15}
. "$(dirname "$0")/run_sandbox.sh"
sandbox_make headless "${2:-}"
mkdir -p "$root/work"
cp "$progdir/Beispielprojekt.vbq" "$root/work/"
unset DISPLAY WAYLAND_DISPLAY
floor=$(readlink -f "$progdir/../bench/bench_qt_pdf_floor" 2>/dev/null || true)
floors=""
"$bin" "$root/work/Beispielprojekt.vbq" >/dev/null 2>&1 || true # the first run makes the settings
for i in $(seq 1 "$runs"); do
    if [ -n "${HEADLESS_CALLGRIND:-}" ] && [ "$i" = 1 ]; then
        sandbox_callgrind "$HEADLESS_CALLGRIND" "$bin" "$root/work/Beispielprojekt.vbq"
        continue
    fi
    rm -f "$root/prog/Beispielprojekt.pdf"
    sandbox_timed "$root/out.txt" "$bin" "$root/work/Beispielprojekt.vbq" || echo "run $i: exit $?"
    pdf=$(sed -n 's/^[^ ]*: \(.*\.pdf\)$/\1/p' "$root/out.txt")
    [ -n "$pdf" ] && [ -s "$pdf" ] || echo "run $i: no printout"
    if [ -x "$floor" ]; then
        t0=$(date +%s%N)
        # Through time(1) as the program's runs are, for the same overhead.
        /usr/bin/time -o /dev/null "$floor" "$root/floor.pdf" >/dev/null 2>&1 || echo "baseline run $i: exit $?"
        t1=$(date +%s%N)
        floors="$floors $(((t1 - t0) / 1000))"
    fi
done
sandbox_summary
[ -z "$floors" ] || echo $floors | tr ' ' '\n' | sort -n |
    awk '{a[NR]=$1} END {printf "baseline (the toolkit alone, a one-page PDF): median %.1f ms  best %.1f ms\n", a[int((NR+1)/2)]/1000, a[1]/1000}'
