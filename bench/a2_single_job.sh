#!/bin/sh
# The unattended single job as a caller sees it: a job file dropped into the
# common automation folder, "vorbex /A2" started, the answer read back. Each
# run's wall time from the start of the program to its end and its CPU time;
# median, best and worst of the runs and the load average beside them.
#   bench/a2_single_job.sh [runs] [program]      (default: 15, build/prog/vorbex)
# Environment: A2_JOB the job's text (printf form; default: the example
# project read and one heat generator's values laid over it); A2_CALLGRIND=file
# runs the first run under callgrind and prints its instructions; A2_STRACE=file
# traces the first run (A2_STRACE_ARGS adds strace options); A2_WRAP=command runs
# the first run under that command (perf stat, perf record); A2_SHOW=1 prints
# the last answer. Everything happens in a temporary folder; the program
# folder's data files are linked from the program's own folder.
set -e
runs=${1:-15}
bin=$(readlink -f "${2:-$(dirname "$0")/../build/prog/vorbex}")
progdir=$(dirname "$bin")
root=$(mktemp -d "${TMPDIR:-/tmp}/vbx-a2-XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/prog" "$root/home/.config" "$root/run"
chmod 700 "$root/run"
for f in "$progdir"/*; do
    n=$(basename "$f")
    case "$n" in vorbex|vbx_Protokoll*) continue ;; esac
    ln -s "$f" "$root/prog/$n"
done
common="$root/common"
mkdir -p "$common"
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_STATE_HOME="$root/home/.state" \
       XDG_RUNTIME_DIR="$root/run" VX_PROGRAM_DIR="$root/prog/" VX_REGISTRY_FILE="$root/registry.ini" LANG=C
printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\nCommonAutomat=%s\r\n' "$common" > "$VX_REGISTRY_FILE"
cp "$progdir/Beispielprojekt.vbq" "$common/beispiel.vbq"
job=${A2_JOB:-'[Project]\nREAD=beispiel.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n'}
"$bin" /A2 >/dev/null 2>&1 || true # the first run makes the folders and settings
times=""
cpus=""
for i in $(seq 1 "$runs"); do
    printf "$job" > "$common/vbx_autoimp1.tmp"
    mv "$common/vbx_autoimp1.tmp" "$common/vbx_autoimp1.txt"
    rm -f "$common/vbx_autoexp1.txt"
    if [ -n "${A2_CALLGRIND:-}" ] && [ "$i" = 1 ]; then
        valgrind --tool=callgrind --callgrind-out-file="$A2_CALLGRIND" "$bin" /A2 >/dev/null 2>"$root/vg.txt" || true
        echo "instructions: $(grep -o 'refs: *[0-9,]*' "$root/vg.txt" | tr -d ', ' | cut -d: -f2)"
        continue
    fi
    if [ -n "${A2_WRAP:-}" ] && [ "$i" = 1 ]; then
        # shellcheck disable=SC2086
        $A2_WRAP "$bin" /A2 >/dev/null 2>"$root/wrap.txt" || true
        cat "$root/wrap.txt"
        continue
    fi
    if [ -n "${A2_STRACE:-}" ] && [ "$i" = 1 ]; then
        # shellcheck disable=SC2086
        strace -f -tt ${A2_STRACE_ARGS:-} -o "$A2_STRACE" "$bin" /A2 >/dev/null 2>&1 || true
        continue
    fi
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$root/cpu.txt" "$bin" /A2 >/dev/null 2>&1 || echo "run $i: exit $?"
    t1=$(date +%s%N)
    cpus="$cpus $(awk '{printf "%d", ($1 + $2) * 1000}' "$root/cpu.txt")"
    [ -s "$common/vbx_autoexp1.txt" ] || echo "run $i: no answer"
    [ ! -e "$common/vbx_autoimp1.txt" ] || echo "run $i: job left"
    times="$times $(((t1 - t0) / 1000))"
done
[ -z "${A2_SHOW:-}" ] || cat "$common/vbx_autoexp1.txt"
[ -z "$times" ] || echo $times | tr ' ' '\n' | sort -n |
    awk '{a[NR]=$1} END {printf "runs %d  wall median %.1f ms  best %.1f ms  worst %.1f ms\n", NR, a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000}'
[ -z "$cpus" ] || echo $cpus | tr ' ' '\n' | sort -n |
    awk '{a[NR]=$1} END {printf "cpu (user+system, 10 ms steps) median %d ms  best %d ms\n", a[int((NR+1)/2)], a[1]}'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
