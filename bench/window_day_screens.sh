#!/bin/bash
# The window kinds of the started program, reached from a new project as a
# user reaches them, saved as whole-screen PNGs to be looked at:
# build/prog/vorbex under xvfb-run in German and in English (/L2), driven by
# xdotool; the new project from the tool bar, then F8 (the result window),
# Ctrl+F8 (the check window with its findings), F12 (the topic guide), F1
# (help), the print button (the print window), each closed again with
# Escape; the graphics window stands beside the pages throughout.
#   bench/window_day_screens.sh [folder] [program]  (default: build/screens, build/prog/vorbex)
# Needs xvfb-run, xdotool, xwd and netpbm.
set -e
if [ "${1:-}" != --on-display ]; then
    out=$(readlink -f "${1:-$(dirname "$0")/../build/screens}")
    mkdir -p "$out"
    . "$(dirname "$0")/run_sandbox.sh"
    for language in de en; do
        sandbox_make window-screens "${2:-}"
        export root bin out language
        xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --on-display
        rm -rf "$root"
    done
    exit 0
fi

screen() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$out/program_windows_${language}_$1.png"; }
. "$(dirname "$0")/window_day_start.sh"
switch=""
[ "$language" = en ] && switch=/L2
day_start $switch
# The new project: the third button of the project group.
xdotool mousemove $((X + 84)) $((Y + 37)) click 1
sleep 2
xdotool key Return # a question before the new project, if any
sleep 2
screen new_project
xdotool key Escape # its start page
sleep 1
step() { # name, then the xdotool arguments that open the window
    local name=$1
    shift
    xdotool mousemove $((X + 500)) $((Y + 100)) click 1 # the focus in the main window
    sleep 0.5
    xdotool "$@"
    sleep 2.5
    screen "$name"
    xdotool key Escape
    sleep 1
}
step result key F8
step check key ctrl+F8
step guide key F12
step help key F1
step print mousemove $((X + 976)) $((Y + 37)) click 1
