#!/bin/bash
# Newcomer journeys in the started program: from "Neues Projekt", by mouse
# clicks and typed keys only, each step doing what a label, a list, a
# message or F1 on the screen offers. Every step is saved as a whole-screen
# PNG (with a .txt of the visible windows) to be looked at:
#   bench/newcomer_journeys.sh [folder] [program]  (default: build/screens/journeys, build/prog/vorbex)
# Journey "own": an oil boiler with a burner fan that the catalogue does not
# know, its type name and values typed (35 kW, 30 Pa draught), Freiburg; the
# input check names the missing list type and leads to the list; the maker
# "Generic" and the type "Own appliance" keep the name and the values; a
# locked heat input says what it follows from and F4 releases it, the keys
# after F4 type the value over; F1 on the draught row says how the burner
# fan's positive pressure is entered.
# The places clicked are offsets from the main window's corner on a
# 1600 x 1000 screen (the windows open at the same place each start).
# Needs xvfb-run, xdotool, openbox (optional, NO_WM=1 without) and
# bench_screen_grab (built with the benchmarks).
set -e
if [ "${1:-}" != --on-display ]; then
    out=${1:-$(dirname "$0")/../build/screens/journeys}
    mkdir -p "$out"
    out=$(readlink -f "$out")
    grab=$(readlink -f "${SCREEN_GRAB:-$(dirname "$0")/../build/bench/bench_screen_grab}")
    [ -x "$grab" ] || { echo "no $grab: build the target bench_screen_grab"; exit 1; }
    export grab
    . "$(dirname "$0")/run_sandbox.sh"
    sandbox_make journeys "${2:-}"
    export root bin out
    xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --on-display
    exit $?
fi

if [ -z "${NO_WM:-}" ] && command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    sleep 1
fi
. "$(dirname "$0")/window_day_start.sh"
step=0
shot() { # name: the screen after a step, numbered
    step=$((step + 1))
    local file
    file=$(printf "%s/%s_%02d_%s" "$out" "$journey" "$step" "$1")
    "$grab" "$file.png"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "\"$(xdotool getwindowname "$w")\""
    done >"$file.txt"
    echo "$journey step $step: $1"
}
bar_at() { # x y: a click at this offset from the main window's corner
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
    sleep 1.5
}
# The pages stand below the main window's key rows, 25 px lower than the
# offsets below were first measured at (before the windows were placed
# again once the window manager told their frames).
PAGE_DY=${PAGE_DY:-25}
at() { bar_at "$1" $(($2 + PAGE_DY)); } # x y: a click on the page
keys() { xdotool key --delay 80 "$@"; sleep 1; }
typed() { xdotool type --delay 60 "$1"; sleep 1; }
shown() { visible "$1" >/dev/null; }

journey=own
day_start
next_step() { bar_at 158 72; }   # the workflow's "next" arrow
at 394 332                   # "Neues Projekt" of the start page
shot new_project
next_step
shot concept
next_step
at 356 197                   # "Standort": the place list follows the typed name
typed Freiburg
keys Return
shot site_freiburg
next_step
shot heater_page
keys F2                      # the category list
at 312 205                   # "Oel-Geblaesebrenner"
keys Return
shot category_oil_fan_burner
at 377 208                   # "Typ (Fabrikat)": the name of the boiler
typed "Blue 35"
shot type_name_typed_message
shown "Hinweis" && keys Return
keys Tab
shot type_name_kept
at 218 254                   # "Daten": the detail values
at 426 217                   # Nennwaermeleistung
keys ctrl+a
typed 35
keys Tab
shot heat_input_derived_at_once
typed 4                      # on the locked heat input
shot locked_heat_input_message
keys Return
keys F4                      # releases it, as the message says
shot heat_input_released
typed 41                     # the released value is typed over, not behind
shot heat_input_typed_after_release
keys Tab
at 427 376                   # "Foerderdruck": 30 Pa of the burner fan
keys F1                      # its help: draught or positive pressure, and how
shot draught_row_help
keys Escape
keys F4                      # the program's draught value released, as F1 says
shot draught_released
keys F5                      # the sign: positive pressure of the burner fan
shot positive_pressure_chosen
keys Escape
keys F8                      # compute: the input check first
shot check_after_first_compute
kill "$pid" 2>/dev/null || true
echo "screens in $out"
