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
. "$(dirname "$0")/run_sandbox.sh"
sandbox_make a2 "${2:-}"
common="$root/common"
mkdir -p "$common"
printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\nCommonAutomat=%s\r\n' "$common" > "$VX_REGISTRY_FILE"
cp "$progdir/Beispielprojekt.vbq" "$common/beispiel.vbq"
job=${A2_JOB:-'[Project]\nREAD=beispiel.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n'}
"$bin" /A2 >/dev/null 2>&1 || true # the first run makes the folders and settings
for i in $(seq 1 "$runs"); do
    printf "$job" > "$common/vbx_autoimp1.tmp"
    mv "$common/vbx_autoimp1.tmp" "$common/vbx_autoimp1.txt"
    rm -f "$common/vbx_autoexp1.txt"
    if [ -n "${A2_CALLGRIND:-}" ] && [ "$i" = 1 ]; then
        sandbox_callgrind "$A2_CALLGRIND" "$bin" /A2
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
    sandbox_timed /dev/null "$bin" /A2 || echo "run $i: exit $?"
    [ -s "$common/vbx_autoexp1.txt" ] || echo "run $i: no answer"
    [ ! -e "$common/vbx_autoimp1.txt" ] || echo "run $i: job left"
done
[ -z "${A2_SHOW:-}" ] || cat "$common/vbx_autoexp1.txt"
sandbox_summary
