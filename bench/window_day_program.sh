#!/bin/bash
# A day's work in the started program: build/prog/vorbex on an X server of
# its own (xvfb-run), on a copy of the example, driven by xdotool as a user
# drives it: rounds of a click on the heat-generator button of the button
# bar, F8 (compute; the result page opens) and a click on the project
# button. Every 100 rounds the program's resident size (VmRSS of
# /proc/PID/status) is printed; at the end the growth after round 100.
# Goal: under 2 MB.
#   bench/window_day_program.sh [rounds] [program]  (default: 1000, build/prog/vorbex)
# Environment: DAY_SCREENS=folder saves the whole screen as PNG after the
# start and after the first and the last round (needs bench_screen_grab,
# built with the benchmarks).
# Needs xvfb-run and xdotool (Debian packages xvfb, xdotool).
set -e
if [ "${1:-}" != --on-display ]; then
    rounds=${1:-1000}
    for tool in xvfb-run xdotool; do
        command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install ${tool/xvfb-run/xvfb})"; exit 2; }
    done
    . "$(dirname "$0")/run_sandbox.sh"
    sandbox_make window-day "${2:-}"
    mkdir -p "$root/work"
    cp "$progdir/Beispielprojekt.vbq" "$root/work/"
    grab=$(readlink -f "${SCREEN_GRAB:-$(dirname "$0")/../build/bench/bench_screen_grab}")
    export root bin rounds grab DAY_SCREENS="${DAY_SCREENS:-}"
    xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --on-display
    exit $?
fi

screen() {
    [ -n "$DAY_SCREENS" ] || return 0
    mkdir -p "$DAY_SCREENS"
    "$grab" "$DAY_SCREENS/window_day_$1.png"
}
resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status"; }
. "$(dirname "$0")/window_day_start.sh"
day_start "$root/work/Beispielprojekt.vbq"
# The buttons of the bar, from the main window's corner: the project page
# (addresses) and the heat-generator page.
project_x=$((X + 134)) heater_x=$((X + 209)) bar_y=$((Y + 37))
shown() { visible "$1" >/dev/null; }
gone() { ! visible "$1" >/dev/null; }
results="^ *Ergebnisse|^ *Results"
missed=0
first=""
for round in $(seq 1 "$rounds"); do
    xdotool mousemove "$heater_x" "$bar_y" click 1
    wait_for 10 shown "Feuerst|Heating appliance" && wait_for 10 gone "$results" || missed=$((missed + 1))
    [ "$round" = 1 ] && screen round_1_heater
    xdotool key F8
    wait_for 10 shown "$results" || missed=$((missed + 1))
    [ "$round" = 1 ] && screen round_1_results
    xdotool mousemove "$project_x" "$bar_y" click 1
    wait_for 10 shown "Adressen|Addresses" || missed=$((missed + 1))
    if [ $((round % 100)) = 0 ]; then
        kb=$(resident_kb)
        [ "$round" = 100 ] && first=$kb
        echo "round $round: resident $(awk -v k="$kb" 'BEGIN {printf "%.1f", k / 1024}') MB"
    fi
done
screen last_round
echo "steps that did not show their window: $missed"
if [ -n "$first" ]; then
    echo "growth after round 100: $(awk -v a="$first" -v b="$kb" 'BEGIN {printf "%.2f", (b - a) / 1024}') MB"
fi
