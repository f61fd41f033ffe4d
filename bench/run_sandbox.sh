# Sourced by the end-to-end timing scripts (a2_single_job.sh,
# headless_run.sh). sandbox_make NAME [program] makes a temporary folder,
# removed at exit, with a program folder whose files link to the built
# program's own (its protocol and the example project left out), a home,
# settings and a runtime folder, and points the program there; it sets root,
# bin and progdir. Each timed run adds its wall time in microseconds to
# $times and its CPU time in milliseconds to $cpus (sandbox_timed);
# sandbox_summary prints their median, best and worst and the load average.
sandbox_make()
{
    bin=$(readlink -f "${2:-$(dirname "$0")/../build/prog/vorbex}")
    progdir=$(dirname "$bin")
    root=$(mktemp -d "${TMPDIR:-/tmp}/vbx-$1-XXXXXX")
    trap 'rm -rf "$root"' EXIT
    # stopped by a signal (Ctrl+C, kill, a closed terminal) the folder goes too
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    mkdir -p "$root/prog" "$root/home/.config" "$root/run"
    chmod 700 "$root/run"
    for f in "$progdir"/*; do
        n=$(basename "$f")
        case "$n" in vorbex|vbx_Protokoll*|Beispielprojekt.*) continue ;; esac
        ln -s "$f" "$root/prog/$n"
    done
    export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_STATE_HOME="$root/home/.state" \
           XDG_RUNTIME_DIR="$root/run" VX_PROGRAM_DIR="$root/prog/" VX_REGISTRY_FILE="$root/registry.ini" LANG=C \
           VX_PORTAL_URL=http://127.0.0.1:9/portal
    times=""
    cpus=""
}

# sandbox_timed OUT command...: runs the command with its output and errors
# into OUT and adds its wall and CPU time; the command's exit code.
sandbox_timed()
{
    out=$1
    shift
    rc=0
    t0=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$root/cpu.txt" "$@" >"$out" 2>&1 || rc=$?
    t1=$(date +%s%N)
    # After a failed run, time's first line is the exit status.
    cpus="$cpus $(tail -n 1 "$root/cpu.txt" | awk '{printf "%d", ($1 + $2) * 1000}')"
    times="$times $(((t1 - t0) / 1000))"
    return $rc
}

# sandbox_callgrind FILE command...: runs the command under callgrind into
# FILE and prints its instructions.
sandbox_callgrind()
{
    out=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$root/vg.txt" || true
    echo "instructions: $(grep -o 'refs: *[0-9,]*' "$root/vg.txt" | tr -d ', ' | cut -d: -f2)"
}

sandbox_summary()
{
    [ -z "$times" ] || echo $times | tr ' ' '\n' | sort -n |
        awk '{a[NR]=$1} END {printf "runs %d  wall median %.1f ms  best %.1f ms  worst %.1f ms\n", NR, a[int((NR+1)/2)]/1000, a[1]/1000, a[NR]/1000}'
    [ -z "$cpus" ] || echo $cpus | tr ' ' '\n' | sort -n |
        awk '{a[NR]=$1} END {printf "cpu (user+system, 10 ms steps) median %d ms  best %d ms\n", a[int((NR+1)/2)], a[1]}'
    echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
}
