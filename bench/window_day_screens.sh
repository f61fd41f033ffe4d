#!/bin/bash
# The window kinds of the started program, reached from a new project as a
# user reaches them, saved as whole-screen PNGs to be looked at:
# build/prog/vorbex under xvfb-run, driven by xdotool. The program starts in
# German; the new project comes from the tool bar. Then, each closed again
# with Escape: F8 (the result window), Ctrl+F8 (the check window with its
# findings), F12 (the topic guide), F1 (help), the print button (the print
# window), Product > Settings > Language (the language
# page), Accessories > Approval search, the open button (the file dialog,
# cancelled), Product > Exit (the program's question, answered with
# Escape), and the thirty heat generators' fixture opened through the open
# dialog with its result overview (F8) and its printout's wait message,
# before the new project saved on the save road is opened again. The
# language page then switches the program to English as a user switches it
# (its drop-down, the entry after German), and every window is shot again.
# The graphics window is shot too, brought to the front.
# Next to each PNG a .txt lists the visible windows (title, place, size,
# "outside" when one leaves the screen).
#
# Each round begins with Save as under a new name through the files menu
# (the menu, the dialog, the project saved under the name; the English
# dialog must read English).
# Before the windows, the save road on the same program: an untouched new
# project asks nothing before another project is opened; the save button on
# a project without a file shows the save dialog; saved under a name, the
# save button on the named project; the print page after saving; each
# prints a "save:" line with what the program showed.
#   bench/window_day_screens.sh [folder] [program]  (default: build/screens, build/prog/vorbex)
# Needs xvfb-run, xdotool and bench_screen_grab (built with the benchmarks),
# which reads the screen from the X server. With openbox at hand the windows
# get a window manager's frames, so that their close buttons show;
# NO_WM=1 shoots them without one.
set -e
if [ "${1:-}" != --on-display ]; then
    out=${1:-$(dirname "$0")/../build/screens}
    mkdir -p "$out"
    out=$(readlink -f "$out")
    grab=$(readlink -f "${SCREEN_GRAB:-$(dirname "$0")/../build/bench/bench_screen_grab}")
    [ -x "$grab" ] || { echo "no $grab: build the target bench_screen_grab"; exit 1; }
    export grab
    . "$(dirname "$0")/run_sandbox.sh"
    sandbox_make window-screens "${2:-}"
    mkdir -p "$root/work"
    fixtures=$(readlink -f "$(dirname "$0")/../tests/fixtures/projects")
    export root bin out fixtures
    xvfb-run -a -s "-screen 0 1600x1000x24" bash "$0" --on-display
    exit $?
fi

if [ -z "${NO_WM:-}" ] && command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    sleep 1
fi
language=de
screen_w=1600 screen_h=1000
# place WINDOW: WX, WY, WW, WH, the window's place on the screen and size
# (xwininfo: xdotool's place is off by the frame under a window manager).
place() {
    # Without an id xwininfo waits for a click on a window: a window that
    # went in the meantime (a language switch builds the windows anew)
    # leaves the place unknown.
    [ -n "$1" ] || return 0
    eval "$(xwininfo -id "$1" 2>/dev/null | awk -F: '
        /Absolute upper-left X/ {printf "WX=%d\n", $2} /Absolute upper-left Y/ {printf "WY=%d\n", $2}
        /^ *Width/ {printf "WW=%d\n", $2} /^ *Height/ {printf "WH=%d\n", $2}')"
}
# The visible windows with title, place and size, one a line.
windows() {
    local w
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        WX="" WY="" WW="" WH=""
        place "$w"
        [ -n "$WX" ] || continue
        local where=""
        if [ "$WX" -lt 0 ] || [ "$WY" -lt 0 ] || [ $((WX + WW)) -gt $screen_w ] || [ $((WY + WH)) -gt $screen_h ]; then
            where=" outside"
        fi
        echo "\"$(xdotool getwindowname "$w")\" at $WX,$WY size ${WW}x$WH$where"
    done
}
screen() {
    local file="$out/program_windows_${language}_$1"
    "$grab" "$file.png"
    (windows >"$file.txt")
}
. "$(dirname "$0")/window_day_start.sh"
day_start
place "$(visible "vorbex" | head -n 1)"
mainX=$WX mainY=$WY
at_main() { # x y [button]: a click at this place of the main window
    xdotool mousemove $((mainX + $1)) $((mainY + $2)) click 1
}
shown() { visible "$1" >/dev/null; }
gone() { ! visible "$1" >/dev/null; }
# The new project: the third button of the project group.
at_main 84 37
sleep 2
xdotool key Return # a question before the new project, if any
sleep 2
screen new_project
xdotool key Escape # its start page
sleep 1

# The save road.
open_button() { at_main 22 37; }
save_button() { at_main 59 37; }
dialog="^(Speichern|Speichern unter|Save|Save as|.*ffnen|Open)$" # (LANG=C: Ö is two bytes)
# What opens on the open button: a question first means the project counts
# as changed.
asks_before_open() { # name of the screen
    open_button
    sleep 2
    screen "open_button_$1"
    if shown "$dialog"; then
        xdotool key Escape
        sleep 1
        echo "no question, the open dialog"
    else
        xdotool key Escape # no, do not save
        sleep 1
        shown "$dialog" && xdotool key Escape
        sleep 1
        echo "the question whether to save the changes"
    fi
}
echo "save: untouched new project, the open button: $(asks_before_open new_project)"
save_button
sleep 2
if shown "$dialog"; then
    screen save_dialog_new_project
    echo "save: the save button on a new project: the save dialog"
    xdotool key ctrl+a
    xdotool type --delay 10 "$root/work/Tag.vbq"
    xdotool key Return
    sleep 2
    [ -f "$root/work/Tag.vbq" ] && echo "save: the new project written to Tag.vbq" || echo "save: Tag.vbq not written"
else
    echo "save: the save button on a new project showed no save dialog"
fi
screen saved
echo "save: right after saving, the open button: $(asks_before_open saved)"
before=$(stat -c %Y.%s "$root/work/Tag.vbq" 2>/dev/null || echo none)
sleep 1
save_button
sleep 2
if shown "$dialog"; then
    screen save_dialog_named_project
    echo "save: the save button on the named project: the save dialog"
    xdotool key Return
    sleep 2
    if ! shown "$dialog"; then
        :
    else
        # The dialog's own question before it writes over the file.
        screen save_overwrite_question
        echo "save: the dialog asks before it writes over Tag.vbq"
        xdotool key Left Return
        sleep 1
        shown "$dialog" && xdotool key y
        sleep 2
    fi
else
    echo "save: the save button on the named project wrote without a dialog"
fi
after=$(stat -c %Y.%s "$root/work/Tag.vbq" 2>/dev/null || echo none)
[ "$after" != "$before" ] && echo "save: Tag.vbq written again" || echo "save: Tag.vbq not written again"
at_main 976 37 # the print page
sleep 2.5
xdotool key Escape
sleep 1
echo "save: after the print page, the open button: $(asks_before_open printed)"

step() { # name, then the xdotool arguments that open the window
    local name=$1 before
    shift
    at_main 500 100 # the focus in the main window
    sleep 0.5
    before=$(windows | wc -l)
    xdotool "$@"
    sleep 2.5
    screen "$name"
    # Every window kind is shot in both languages: a key or button that
    # opens nothing is said (as English F12 once opened nothing).
    [ "$(wc -l <"$out/program_windows_${language}_$name.txt")" -gt "$before" ] ||
        echo "window: $name ($language) opened no window"
    xdotool key Escape
    sleep 1
}
# Product > Settings > Language: the first entry of the settings submenu
# of the first menu.
language_page() {
    at_main 500 100
    sleep 0.5
    at_main 32 8
    sleep 0.7
    xdotool key --delay 200 Down Right Return
    sleep 2
}
# The entry of the menu before the last one (Accessories), fifth from the
# top: moved to by the keys, the menu opens with its first entry chosen.
approval_search() {
    at_main 500 100
    sleep 0.5
    at_main 32 8
    sleep 0.7
    xdotool key --delay 200 Left Left Down Down Down Down Return
    sleep 2.5
}
# The graphics window beside the pages, brought to the front by a click on
# its title bar.
graphics_window() {
    local g
    g=$(visible "^ *(Grafik|Graphics)$" | head -n 1)
    if [ -z "$g" ]; then
        echo "the graphics window does not show under its own title"
        return
    fi
    place "$g"
    xdotool mousemove $((WX + 60)) $((WY - 8)) click 1
    sleep 1.5
    screen graphics
}
# A project opened through the open button's dialog, its path typed; a
# question whether to save the project before is answered No.
open_project() { # fixture name without .vbq
    cp "$fixtures/$1.vbq" "$root/work/$1_$language.vbq"
    open_file "$root/work/$1_$language.vbq"
}
open_file() { # path
    at_main 500 100
    sleep 0.5
    open_button
    sleep 2
    if ! shown "$dialog"; then
        xdotool key Escape # no, do not save
        sleep 1
    fi
    wait_for 10 shown "$dialog" || { echo "open: no open dialog for $1"; return 1; }
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
    sleep 3
    xdotool key Escape # its start page
    sleep 1
}
# The print window's wait message, shot while the printout is made: the
# print window's output button (its last row, "Ausgeben" / "Output") opens
# the printer dialog (printing into a PDF file), Return prints, and the
# screen is grabbed as soon as a window beyond the print window stands.
printout_message() {
    at_main 500 100
    sleep 0.5
    at_main 976 37
    sleep 2.5
    local page
    page=$(visible "^ *(Drucken|Print)$" | head -n 1)
    if [ -z "$page" ]; then
        echo "printout message: the print window does not show"
        return
    fi
    ids() { xdotool search --onlyvisible --name . 2>/dev/null | sort; }
    local before dialog
    before=$(ids)
    # Windows shown now that are none of the given ones.
    others() { comm -13 <(echo "$1") <(ids) | grep . ; }
    place "$page"
    xdotool mousemove $((WX + 206)) $((WY + 382)) click 1
    wait_for 10 others "$before" || { echo "printout message: no printer dialog"; return; }
    sleep 1
    screen printer_dialog
    dialog=$(printf '%s\n%s\n' "$before" "$(others "$before")" | sort)
    xdotool key Return
    if wait_for 20 others "$dialog"; then
        screen printout_message
    else
        echo "printout message: no window while the printout was made"
    fi
    sleep 4
    screen printout_after
    xdotool key Escape
    sleep 1
}
# A question of the program's own: Product > Exit, the last entry of the
# first menu, answered with Escape (the program goes on).
close_query() {
    at_main 500 100
    sleep 0.5
    at_main 32 8
    sleep 0.7
    xdotool key --delay 200 Up Return
    sleep 2
    screen message
    xdotool key Escape
    sleep 1.5
    shown "vorbex" || { echo "Escape on the close query ended the program"; exit 1; }
}
# Save as, as a user saves under a new name: the files menu (the fourth of
# the menu bar), its project submenu (the first entry), its third entry;
# the dialog is shot with the menu before it, a new name is typed, and the
# file must be written under it without a further question.
save_as() {
    local file="$root/work/Tag_as_$language.vbq"
    at_main 500 100
    sleep 0.5
    at_main 32 8
    sleep 0.7
    xdotool key --delay 200 Right Right Right Right Down Down
    sleep 0.7
    screen save_as_menu
    xdotool key Return
    wait_for 10 shown "$dialog" || { echo "save as: no save dialog"; return; }
    sleep 1
    screen save_as_dialog
    xdotool key ctrl+a
    xdotool type --delay 10 "$file"
    xdotool key Return
    sleep 2
    if shown "$dialog"; then
        screen save_as_question
        echo "save as: the dialog still stands after a new name was typed"
        xdotool key Escape
        sleep 1
        shown "$dialog" && xdotool key Escape
        sleep 1
    fi
    [ -f "$file" ] && echo "save as: written to $(basename "$file")" || echo "save as: $(basename "$file") not written"
    screen save_as_saved
    echo "save as: afterwards, the open button: $(asks_before_open save_as_saved)"
}
shots() {
    save_as
    graphics_window
    step result key F8
    step check key ctrl+F8
    step guide key F12
    step help key F1
    step print mousemove $((mainX + 976)) $((mainY + 37)) click 1
    language_page
    screen language
    xdotool key Escape
    sleep 1
    approval_search
    screen approval_search
    xdotool key Escape
    sleep 1
    # The open button's dialog: the save button writes a named project
    # without one.
    step file_dialog mousemove $((mainX + 22)) $((mainY + 37)) click 1
    close_query
    # The thirty heat generators' result overview, and the wait message of
    # their printout (a project without valid results prints nothing: the
    # print shows its result page).
    if open_project thirty_heaters; then
        step thirty_heaters_result key F8
        printout_message
    fi
    # Back to the new project saved on the save road, whose check lists
    # findings.
    open_file "$root/work/Tag.vbq" || true
}
shots
# English through the language page: its first row's drop-down, the entry
# after German.
language_page
page=$(visible "^ *(Sprache|Language)$" | head -n 1)
if [ -z "$page" ]; then
    echo "the language page does not show"
    exit 1
fi
place "$page"
xdotool mousemove $((WX + 441)) $((WY + 20)) click 1
sleep 0.7
xdotool key F2
sleep 1.5
screen language_list
xdotool key Down Return
sleep 2
language=en
wait_for 10 shown "^ *Language$" || { echo "the program did not switch to English"; exit 1; }
screen language
# Escape in the language page itself (the focus came back to the main
# window with the choice).
page=$(visible "^ *Language$" | head -n 1)
place "$page"
xdotool mousemove $((WX + 300)) $((WY + 300)) click 1
sleep 0.5
xdotool key Escape
sleep 1
shots
echo "screens in $out (program_windows_{de,en}_*.png)"
