#!/bin/sh
# The headless example run as a user starts it without a display:
# "vorbex Beispielprojekt.vbq" opens the example, computes it and prints it
# to a PDF. Each run's wall time from the start of the program to its end and
# its CPU time; median, best and worst of the runs and the load average
# beside them.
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
"$bin" "$root/work/Beispielprojekt.vbq" >/dev/null 2>&1 || true # the first run makes the settings
for i in $(seq 1 "$runs"); do
    if [ -n "${HEADLESS_CALLGRIND:-}" ] && [ "$i" = 1 ]; then
        valgrind --tool=callgrind --callgrind-out-file="$HEADLESS_CALLGRIND" "$bin" \
            "$root/work/Beispielprojekt.vbq" >/dev/null 2>"$root/vg.txt" || true
        echo "instructions: $(grep -o 'refs: *[0-9,]*' "$root/vg.txt" | tr -d ', ' | cut -d: -f2)"
        continue
    fi
    rm -f "$root/prog/Beispielprojekt.pdf"
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$root/cpu.txt" "$bin" "$root/work/Beispielprojekt.vbq" >"$root/out.txt" 2>&1 ||
        echo "run $i: exit $?"
    t1=$(date +%s%N)
    cpus="$cpus $(awk '{printf "%d", ($1 + $2) * 1000}' "$root/cpu.txt")"
    pdf=$(sed -n 's/^Printout: //p' "$root/out.txt")
    [ -n "$pdf" ] && [ -s "$pdf" ] || echo "run $i: no printout"
    times="$times $(((t1 - t0) / 1000))"
done
sandbox_summary
