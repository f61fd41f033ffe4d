#!/bin/bash
# The unattended runs killed from outside as a crash would end them: the
# program started in run mode 2, 3 or 9 over a stock of jobs that each read
# the example project and save it, and killed (SIGKILL) at a random moment
# between 0 and KILL_WINDOW_MS (default 1500) ms after its start. After every
# kill each job must still be in its folder, taken (in ".vbx_taken") with its
# answer ready for the next run, or answered with a whole answer, and no job
# may be in its folder while its answer is there (the next run would answer
# it twice). Prints per mode the kills, the jobs answered, the jobs lost and
# the jobs at risk of a second answer (the goal is 0 for both), and the runs
# that ended by themselves.
#   bench/job_kills.sh [kills per mode] [program]     (default: 200, build/prog/vorbex)
set -e
kills=${1:-200}
. "$(dirname "$0")/run_sandbox.sh"
sandbox_make kills "${2:-}"
common="$root/common"
transit="$root/web/Transit"
mkdir -p "$common" "$transit/Imp" "$root/web/Halde" "$root/web/Vorlagen"
{
    printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tolm\\Vorbex]\r\n'
    printf 'CommonAutomat=%s\r\nWebAutomatTransit=%s\r\n' "$common" "$transit"
    printf 'WebAutomatHalde=%s\r\nWebAutomatVorlagen=%s\r\n' "$root/web/Halde" "$root/web/Vorlagen"
} > "$VX_REGISTRY_FILE"
cp "$progdir/Beispielprojekt.vbq" "$common/beispiel.vbq"
cp "$progdir/Beispielprojekt.vbq" "$root/web/Vorlagen/beispiel.vbq"
"$bin" /A2 >/dev/null 2>&1 || true # the first run makes the folders and settings

total_lost=0
total_twice=0
for mode in 2 3 9; do
    if [ "$mode" = 9 ]; then
        dir=$transit; in=vbx_impWEB; out=vbx_expWEB; arg=9WEB
        text='[Program]\nWEBAUTOSAVE=1\n[Project]\nREAD=beispiel.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n'
    else
        dir=$common; in=vbx_autoimp; out=vbx_autoexp; arg=$mode
        text='[Project]\nREAD=beispiel.vbq\nSAVE=p%05d.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n'
    fi
    # Each mode starts on a folder of its own jobs: the answers of the mode
    # before bear the same names and would stand for answers of this one.
    rm -rf "$dir/.vbx_taken"
    find "$dir" -maxdepth 1 -type f \( -name "$in*" -o -name "$out*" -o -name 'p*.vbq' \) -delete
    n=0
    lost=0
    twice=0
    unset whole
    declare -A whole=()
    ended=0
    add_jobs()
    {
        for _ in $(seq 1 "$1"); do
            n=$((n + 1))
            # shellcheck disable=SC2059
            printf "$text" "$n" > "$dir/job.tmp"
            mv "$dir/job.tmp" "$(printf '%s/%s%05d.txt' "$dir" "$in" "$n")"
        done
    }
    add_jobs 20
    for k in $(seq 1 "$kills"); do
        [ "$(find "$dir" -maxdepth 1 -name "$in*.txt" | wc -l)" -ge 5 ] || add_jobs 10
        "$bin" "/A$arg" >/dev/null 2>&1 &
        pid=$!
        ms=$((RANDOM % ${KILL_WINDOW_MS:-1500}))
        sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
        if kill -9 "$pid" 2>/dev/null; then :; else ended=$((ended + 1)); fi
        wait "$pid" 2>/dev/null || true
        for i in $(seq 1 "$n"); do
            printf -v job '%s/%s%05d.txt' "$dir" "$in" "$i"
            printf -v ans '%s/%s%05d.txt' "$dir" "$out" "$i"
            printf -v taken '%s/.vbx_taken/%s%05d.txt' "$dir" "$in" "$i"
            if [ -e "$job" ] && [ -e "$ans" ]; then
                echo "mode $mode kill $k: job $i in its folder and answered" >&2
                twice=$((twice + 1))
            fi
            if [ ! -e "$job" ] && [ ! -s "$ans" ] && [ ! -e "$taken" ]; then
                echo "mode $mode kill $k: job $i lost" >&2
                lost=$((lost + 1))
                touch "$ans" # counted once
            fi
            # An answer once in place is whole or cut short for good: each is
            # read once.
            if [ -s "$ans" ] && [ -z "${whole[$i]:-}" ]; then
                whole[$i]=1
                if [ "$(tail -c 2 "$ans" | od -An -c | tr -d ' ')" != '\r\n' ]; then
                    echo "mode $mode kill $k: answer $i cut short" >&2
                fi
            fi
        done
    done
    answered=$(find "$dir" -maxdepth 1 -name "$out*.txt" -size +0 | wc -l)
    echo "mode $mode: kills $kills, runs that ended first $ended, jobs $n, answered $answered, lost $lost, answered twice $twice"
    total_lost=$((total_lost + lost))
    total_twice=$((total_twice + twice))
    rm -f "$transit/checkengine.txt"
done
echo "jobs lost in all: $total_lost, jobs answered twice in all: $total_twice"
