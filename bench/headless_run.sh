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
bin=$(readlink -f "${2:-$(dirname "$0")/../build/prog/vorbex}")
progdir=$(dirname "$bin")
root=$(mktemp -d "${TMPDIR:-/tmp}/vbx-headless-XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/prog" "$root/home/.config" "$root/run" "$root/work"
chmod 700 "$root/run"
for f in "$progdir"/*; do
    n=$(basename "$f")
    case "$n" in vbx_Protokoll*|Beispielprojekt.*) continue ;; esac
    ln -s "$f" "$root/prog/$n"
done
cp "$progdir/Beispielprojekt.vbq" "$root/work/"
unset DISPLAY WAYLAND_DISPLAY
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_STATE_HOME="$root/home/.state" \
       XDG_RUNTIME_DIR="$root/run" VX_PROGRAM_DIR="$root/prog/" VX_REGISTRY_FILE="$root/registry.ini" LANG=C
"$root/prog/vorbex" "$root/work/Beispielprojekt.vbq" >/dev/null 2>&1 || true # the first run makes the settings
times=""
cpus=""
for i in $(seq 1 "$runs"); do
    rm -f "$root/prog/Beispielprojekt.pdf"
    if [ -n "${HEADLESS_CALLGRIND:-}" ] && [ "$i" = 1 ]; then
        valgrind --tool=callgrind --callgrind-out-file="$HEADLESS_CALLGRIND" "$root/prog/vorbex" \
            "$root/work/Beispielprojekt.vbq" >/dev/null 2>"$root/vg.txt" || true
        echo "instructions: $(grep -o 'refs: *[0-9,]*' "$root/vg.txt" | tr -d ', ' | cut -d: -f2)"
        continue
    fi
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$root/cpu.txt" "$root/prog/vorbex" "$root/work/Beispielprojekt.vbq" >"$root/out.txt" 2>&1 ||
        echo "run $i: exit $?"
    t1=$(date +%s%N)
    cpus="$cpus $(awk '{printf "%d", ($1 + $2) * 1000}' "$root/cpu.txt")"
    pdf=$(sed -n 's/^Printout: //p' "$root/out.txt")
    [ -n "$pdf" ] && [ -s "$pdf" ] || echo "run $i: no printout"
    times="$times $(((t1 - t0) / 1000))"
done
[ -z "$times" ] || echo $times | tr ' ' '\n' | sort -n |
    awk '{a[NR]=$1} END {printf "runs %d  wall median %.1f ms  best %.1f ms  worst %.1f ms\n", NR, a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000}'
[ -z "$cpus" ] || echo $cpus | tr ' ' '\n' | sort -n |
    awk '{a[NR]=$1} END {printf "cpu (user+system, 10 ms steps) median %d ms  best %d ms\n", a[int((NR+1)/2)], a[1]}'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
