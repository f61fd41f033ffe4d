#!/bin/bash
# Newcomer journeys in the started program: from "Neues Projekt", by mouse
# clicks and typed keys only, each step doing what a label, a list, a
# message or F1 on the screen offers. Every step is saved as a whole-screen
# PNG (with a .txt of the visible windows) to be looked at:
#   bench/newcomer_journeys.sh [folder] [program]  (default: build/screens/journeys, build/prog/vorbex)
# JOURNEYS="own wood condensing two two_own pellet flat_roof industrial liner_flat_roof" and
# LANGUAGES="de en" choose the runs (these are the defaults); each run starts the program as on a first day (a home
# of its own: login, privacy notice, the start page), English by the flag of
# the start page, and writes its wall time, screens, mouse clicks and key
# presses (typed characters counted one by one) to times.txt beside the PNGs.
# Journey "own": an oil boiler with a burner fan that the catalogue does not
# know, its type name "Blue 35" typed (kept with its space; once taken a note
# says where a type is chosen) and values typed (35 kW, 30 Pa draught),
# Freiburg; a locked heat input says what it follows from and F4 releases
# it, the keys after F4 type the value over; F1 on the draught row says how
# the burner fan's positive pressure is entered. F8: the input check's first
# line names the missing list type and leads to the type row; the maker
# "Generic" and the type "Own appliance" keep the name and the values; the
# flue-gas temperature typed, a connecting piece of 1.5 m, a stainless liner
# of 150 mm in a brick shaft of 200 mm, 12 m; F8, the check's line on the
# appliance's flue outlet answered where it leads (150 mm), F8: a valid
# result in positive pressure.
# Journey "wood": a wood stove of 8 kW found under solid fuel, a connecting
# piece of 1.5 m with two 90 degree bends typed on its resistance page, an
# insulated double-wall chimney of 6 m (a soot-fire resistant type), Hamburg.
# Journey "condensing": a room-sealed gas condensing boiler of 24 kW (air
# from the annular gap), a concentric connecting piece of 80/125 mm, a
# plastic liner of 80 mm in an existing shaft of 200 mm and 14 m, Stuttgart.
# Journey "two": two gas condensing boilers on one chimney, the second added
# on the concept page's row "Feuerstaetten am Strang 1" / "Heat generators on
# inlet 1" (2, all joining from the side), Kassel; the overview of the
# heat-generator data sets (one set "12": they share it) and its data page,
# the overviews of the connecting-piece products and geometries (the
# appliances' own pieces, the common pieces), a plastic liner in a shaft,
# 8 m, F8; the input check's line on the room leads to its supply-air row,
# a supply-air fan, F8: a valid result (positive pressure, wet).
# Journey "two_own": the same strand, the second appliance's tick removed on
# the assignment page (F6) so that it gets data of its own: a wood stove.
# The places clicked on a page, a result or an input check window are
# offsets from that window's own client corner, which the window system
# tells as the user sees the window: where the program or the window
# manager places its windows does not move the clicks. Only the workflow
# arrow is clicked from the main window's corner. A list entry is found as
# a user finds it, by typing its first letters into the opened list.
# Needs xvfb-run, xdotool, xwininfo, xprop, openbox with xmessage as its
# probe (optional, NO_WM=1 without) and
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
    wm_pid=$!
    # Framed: a probe window carries the frame the manager drew around it. A
    # probe mapped while the manager still starts may stay unframed: a fresh
    # one is mapped until one is.
    framed=""
    for _ in $(seq 1 10); do
        xmessage -geometry +10+10 -name journey_probe probe >/dev/null 2>&1 &
        probe=$!
        for _ in $(seq 1 20); do
            w=$(xdotool search --onlyvisible --classname journey_probe 2>/dev/null | head -n 1)
            if [ -n "$w" ] && xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =; then framed=1; break; fi
            sleep 0.1
        done
        kill "$probe" 2>/dev/null || true
        wait "$probe" 2>/dev/null || true
        [ -n "$framed" ] && break
        kill -0 "$wm_pid" 2>/dev/null || break
    done
    [ -n "$framed" ] || echo "the window manager framed no window: the journeys run unframed"
fi
. "$(dirname "$0")/window_day_start.sh"
# The corner of a window's client area on the screen and its size, as the
# window system tells them: "x,y wxh".
window_place() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x "," y " " w "x" h }'
}
step=0
shot() { # name: the screen after a step, numbered
    step=$((step + 1))
    local file
    file=$(printf "%s/%s_%02d_%s" "$out" "$journey" "$step" "$1")
    "$grab" "$file.png"
    for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "\"$(xdotool getwindowname "$w")\" $(window_place "$w")"
    done >"$file.txt"
    echo "$journey step $step: $1"
}
click_at() { # x y: a click at this place on the screen
    clicks=$((clicks + 1))
    xdotool mousemove "$1" "$2" click 1
    sleep 1.5
}
bar_at() { click_at $((X + $1)) $((Y + $2)); } # x y: from the main window's client corner
# The windows from the uppermost down (as the window manager stacks them)
# that are shown, each as "id x,y wxh title".
stacked_windows() {
    local id place ids
    ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*' | tac)
    # Without a window manager there is no stacking list: the shown windows.
    [ -n "$ids" ] || ids=$(xdotool search --onlyvisible --name . 2>/dev/null)
    for id in $ids; do
        xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || continue
        place=$(window_place "$id")
        echo "$id $place $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}
# Borderless: a window the manager frames with nothing, an opened list or
# its search window (false without a window manager).
borderless() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= 0, 0, 0, 0$'; }
# The client corner of the uppermost shown window whose title matches
# (grep -E), into WX and WY; false where none is shown. With a third
# argument, borderless windows are passed over.
window_corner() { # pattern [pattern it must not match] [framed]
    local id place size rest
    WX=""
    WY=""
    while read -r id place size rest; do
        echo "$rest" | grep -Eq "$1" || continue
        [ -z "${2:-}" ] || ! echo "$rest" | grep -Eq "$2" || continue
        [ "$((id))" != "$((main))" ] || continue
        [ -z "${3:-}" ] || ! borderless "$id" || continue
        WX=${place%,*}
        WY=${place#*,}
        return 0
    done < <(stacked_windows)
    return 1
}
# x y: a click at this offset from the client corner of the uppermost shown
# window whose title matches, wherever the window manager placed it.
in_window() { # pattern x y
    if window_corner "$1"; then
        click_at $((WX + $2)) $((WY + $3))
    else
        echo "$journey: no window \"$1\" to click in"
    fi
}
# The page: the uppermost window other than the main one, the graphics and
# the result and input check windows that stand beside the pages, and an
# opened list, which stands over its page: the lines of a list are clicked
# where they stand on the page.
BESIDE_PAGES='^ *(Grafik|Graphics?)$|Ergebnisse|Results|Eingabepr|Input check'
at() { # x y: a click at this offset from the page's client corner
    if window_corner . "$BESIDE_PAGES" framed; then
        click_at $((WX + $1)) $((WY + $2))
    else
        echo "$journey: no page to click on"
    fi
}
RESULTS='(Ergebnisse|Results)'
CHECK='(Eingabepr|Input check)'
START_PAGE='^ *(Neues Projekt|New project)$'
# "Eingabepruefung anzeigen" / "Show the input check" on a result that is
# not valid: the button stands further left in English (its label is
# shorter), and a line higher where the result has fewer rows above it.
show_check() {
    for p in "242 184" "206 184" "242 164" "206 164"; do
        shown "$CHECK" && break
        in_window "$RESULTS" $p
    done
}
keys() { presses=$((presses + $#)); xdotool key --delay 80 "$@"; sleep 1; }
typed() { presses=$((presses + ${#1})); xdotool type --delay 60 "$1"; sleep 1; }
shown() { visible "$1" >/dev/null; }

# One run: a first start in a home of its own, the language of the run
# chosen by the start page's flag, then "Neues Projekt" on the start page.
journey_begin() {
    journey=$1_$language
    step=0
    clicks=0
    presses=0
    # The program keeps its users, their settings and the language beside
    # its folder: all of it goes, the program folder and runtime stay.
    find "$root" -mindepth 1 -maxdepth 1 ! -name prog ! -name run -exec rm -rf {} +
    mkdir -p "$root/home/.config"
    t0=$(date +%s)
    "$bin" >"$root/program.txt" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    wait_for 60 visible "." || { echo "the program shows no window"; cat "$root/program.txt"; exit 1; }
    sleep 2
    xdotool type --delay 20 MEIER
    xdotool key Return
    sleep 2
    xdotool key Return # the privacy notice
    sleep 2
    main=$(visible "vorbex" | head -n 1)
    [ -n "$main" ] || { echo "no main window"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    if [ "$language" = en ]; then
        in_window "$START_PAGE" 246 28 # the British flag, first beside the German one
        wait_for 20 visible "^ *New project$" || echo "$journey: the start page did not turn English"
        sleep 3
    fi
    shot start_page
    in_window "$START_PAGE" 243 183 # "Neues Projekt" on the start page
    shot new_project
}
journey_end() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$journey $(($(date +%s) - t0)) s, $step screens, $clicks clicks, $presses keys" | tee -a "$out/times.txt"
}
# A number as the run's language writes it.
num() { if [ "$language" = en ]; then echo "${1/,/.}"; else echo "$1"; fi; }
# The text typed into an opened list to find an entry: German, English.
say() { if [ "$language" = en ]; then echo "$2"; else echo "$1"; fi; }
next_step() { bar_at 158 72; } # the workflow's "next" arrow
# The concept page's combustion air from outside (room-sealed), then the
# site page with the place typed: city.
outside_air_at() {
    next_step
    at 371 311 # "Verbrennungsluft": from outside
    keys F2 Down Return
    shot concept_room_sealed
    next_step
    at 356 86
    typed "$1"
    keys Return
}
# The row's list opened by F2 and the entry whose text begins so chosen.
choose() { # x y text
    at "$1" "$2"
    keys F2
    typed "$3"
    keys Return
}
value() { # x y text: the field's value typed over
    at "$1" "$2"
    keys ctrl+a
    typed "$3"
    keys Tab
}

journey_own() {
    journey_begin own
    next_step
    shot concept
    next_step
    at 356 85 # "Standort": the place list follows the typed name
    typed Freiburg
    keys Return
    shot site_freiburg
    next_step
    shot heater_page
    keys F2    # the category list
    at 312 94 # "Oel-Geblaesebrenner"
    keys Return
    shot category_oil_fan_burner
    at 377 96 # "Typ (Fabrikat)": the name of the boiler, typed
    typed "Blue 35"
    shot type_name_typed
    keys Tab # taken: the note says where a type is chosen
    shot type_name_kept_and_note
    shown "^ *(Information)$" && keys Return
    at 218 142 # "Daten": the detail values
    at 214 66 # Nennwaermeleistung, on the data window
    keys ctrl+a
    typed 35
    keys Tab
    shot heat_input_derived_at_once
    typed 4 # on the locked heat input
    shot locked_heat_input_message
    keys Return
    keys F4 # releases it, as the message says
    shot heat_input_released
    typed 41 # the released value is typed over, not behind
    shot heat_input_typed_after_release
    keys Tab
    at 214 226 # "Foerderdruck": 30 Pa of the burner fan
    keys F1    # its help: draught or positive pressure, and how
    shot draught_row_help
    keys Escape
    keys F4 # the program's draught value released, as F1 says
    shot draught_released
    keys F5 # the sign: positive pressure of the burner fan
    shot positive_pressure_chosen
    keys Escape
    keys F8 # compute: the input check first
    shot check_after_first_compute
    show_check
    shot input_check
    in_window "$CHECK" 396 67 # one click on the first line: a type from the list
    shot check_line_jump_message
    keys Return
    shot check_line_landed_on_the_type
    # As the line says: the maker "Allgemein" / "Generic", then the type
    # "Eigenes Geraet" / "Own appliance"; the name and the values stay.
    choose 376 75 "$(say Allg Gener)"
    shot maker_generic_name_kept
    choose 376 95 "$(say Eigenes Own)"
    shown "^ *(Information)$" && keys Return
    shot own_type_name_and_values_kept
    at 218 142 # "Daten": the flue-gas temperature the check asked for
    value 214 198 160
    shot flue_gas_temperature
    keys Escape
    next_step # the connecting piece
    shot connecting_piece_product
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    next_step # the chimney: a stainless liner in the brick shaft
    choose 371 85 "$(say Allg Gener)"
    choose 371 104 "$(say "Edelstahl ein" "Single-wall st")"
    value 214 142 150 # "Durchmesser" of the liner, as wide as the outlet
    value 214 312 200 # "Seitenlaenge" of the brick shaft
    shot stainless_liner_in_brick_shaft
    next_step
    value 214 66 12
    keys F8
    sleep 2
    shot second_compute
    show_check
    shot input_check_again
    in_window "$CHECK" 396 67 # the appliance's flue outlet, which the catalogue gave no type
    shot outlet_line_jump_message
    keys Return
    typed 150 # into the field the line leads to
    keys Tab
    shot flue_outlet_150
    keys F8
    sleep 2
    shot result
    journey_end
}

journey_wood() {
    journey_begin wood
    next_step
    next_step
    at 356 86
    typed Hamburg
    keys Return
    shot site_hamburg
    next_step
    choose 376 57 "$(say Feststoff Solid)"
    shot category_solid_fuel
    choose 376 75 "$(say Allg Gener)"
    at 376 95
    keys F2
    shot type_list_of_solid_fuel
    typed "$(say "Kaminofen 8" "Wood stove 8")"
    keys Return
    shot wood_stove_chosen
    next_step
    shot connecting_piece_classes
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    at 356 26 # "Widerstaende": F2 opens its window, the first row's
    keys F2    # number field takes the keys
    wait_for 10 visible "(Widerst|Resistances)" || echo "$journey: no resistance window"
    sleep 1
    keys F2 # the number of bends: 2
    keys Down Down Return
    keys Tab F2 # their kind: bends of medium radius
    keys Down Down Return
    keys Tab ctrl+a # their angle
    typed 90
    keys Tab
    shot two_bends_of_90_degrees
    keys Escape
    next_step
    choose 356 19 "$(say "Abgasleitung doppel" "Double-wall flue pipe,")"
    choose 371 66 Wosk
    choose 371 85 "WS 600"
    shot double_wall_chimney
    next_step
    value 214 66 6
    keys F8
    sleep 2
    shot result
    journey_end
}

journey_condensing() {
    journey_begin condensing
    outside_air_at Stuttgart
    shot site_stuttgart
    next_step
    choose 376 75 "$(say Allg Gener)"
    choose 376 95 "$(say "Gas-Brennwertkessel 24" "Gas condensing boiler 24")"
    shot boiler_chosen
    next_step
    shot concentric_connecting_piece
    # The page proposes an outer pipe of 84 mm around the 80 mm flue (a gap
    # of 2 mm); the boiler's connecting piece is an 80/125 system.
    value 214 303 125
    shot concentric_outer_pipe_125
    next_step
    value 214 91 1
    next_step
    choose 371 85 "$(say Allg Gener)"
    choose 371 104 "$(say Kunststoff Plastic)"
    value 214 142 80
    value 214 312 200
    shot plastic_liner_in_shaft
    next_step
    value 214 66 14
    keys F8
    sleep 2
    shot result
    journey_end
}

# A row of an overview of data sets (its letters at the left), clicked, and
# its window button, which opens the data page of that set.
set_row() { # y: the row's offset from the overview page's corner
    at 81 "$1"
    at 143 "$1"
}
# The connecting pieces of two appliances on one strand: their own pieces
# (one set "12" or one each), the piece between the junctions and the piece
# into the chimney, each set opened from its row on the overview.
two_connecting_pieces() { # rows of the overview, top to bottom
    next_step # dampers
    next_step # installation rooms
    next_step # the overview of the connecting-piece products
    shot connecting_piece_products
    for r in "$@"; do
        set_row "$r"
        value 214 123 130 # "Durchmesser"
        keys Escape
    done
    shot connecting_piece_products_130
    next_step # the overview of their geometries
    for r in "$@"; do
        set_row "$r"
        value 214 73 1 # "Hoehe (H)"
        value 214 91 "$(num 1,5)" # "Laenge (L)"
        keys Escape
    done
    shot connecting_piece_geometries
}
# The chimney both join: a plastic liner of 130 mm (moisture resistant, for
# the condensing boilers' wet operation) in an existing shaft of 200 mm,
# 8 m high; then F8, and the input check's remaining line answered where it
# leads.
# With "double_wall": an insulated double-wall chimney of 150 mm, soot-fire
# resistant, for a solid-fuel appliance among the two.
two_chimney_and_result() {
    next_step # the chimney's product page
    if [ "${1:-}" = double_wall ]; then
        choose 356 20 "$(say "Abgasleitung doppel" "Double-wall flue pipe,")"
        choose 372 65 Wosk
        choose 372 85 "WS 600"
        value 213 123 150 # "Durchmesser"
        shot chimney_double_wall
    else
        choose 372 84 "$(say Allg Gener)"
        choose 372 103 "$(say Kunststoff Plastic)"
        shot chimney_plastic_liner
        value 213 141 130 # "Durchmesser"
        value 213 312 200 # the shaft's "Seitenlaenge"
        shot chimney_liner_in_shaft
    fi
    next_step # the chimney's geometry: one section for the strand
    value 213 65 8 # "Hoehe (H)"
    shot chimney_height
    keys F8
    sleep 2
    shot first_result
    show_check
    if shown "$CHECK"; then
        shot input_check
        # Where the check asks for it: the room of two fan boilers in
        # positive pressure needs a supply-air device. One click on the line
        # (chosen already) leads to the room's supply-air row; Return
        # answers the message that says the finding.
        in_window "$CHECK" 327 67
        keys Return
        wait_for 20 visible "^ *(Verbund|Network) 1" || echo "$journey: the check line led to no room page"
        sleep 2
        shot supply_air_row
        keys F2
        typed "$(say Zuluftv Supply-air\ f)"
        keys Return
        shot supply_air_fan
        keys Escape
        keys F8
        sleep 2
    else
        echo "$journey: the first result is valid, the check asks for nothing"
    fi
    shot result
    window_corner "$RESULTS" && xdotool mousemove $((WX + 275)) $((WY + 297)) click 5 click 5 click 5 click 5 click 5 click 5
    sleep 1
    shot result_below
    # What the check still finds, where the result is not valid.
    if [ "${1:-}" = double_wall ]; then
        window_corner "$RESULTS" && xdotool mousemove $((WX + 275)) $((WY + 297)) click 4 click 4 click 4 click 4 click 4 click 4
        sleep 1
        show_check
        shot input_check_after
    fi
}

journey_two() {
    journey_begin two
    next_step
    shot concept
    # "Feuerstaetten am Strang 1" / "Heat generators on inlet 1": the
    # second appliance joins the first one's strand.
    choose 372 93 2
    shot two_on_one_strand
    next_step
    at 356 85
    typed Kassel
    keys Return
    shot site_kassel
    next_step # the overview of the heat-generator data sets: one, "12"
    shot heater_sets_of_two
    set_row 56
    choose 376 75 "$(say Allg Gener)"
    choose 376 94 "$(say "Gas-Brennwertkessel 24" "Gas condensing boiler 24")"
    shot boilers_chosen
    keys Escape
    two_connecting_pieces 63 139 215
    two_chimney_and_result
    journey_end
}

# Journey "two_own": a gas condensing boiler and a wood stove on one chimney
# (connecting pieces as in "two", a double-wall chimney).
# Added on the concept row, the second shares the first one's data; the
# overview's assignment page (F6, as its F-key row offers) says "Remove a
# tick to give a heat generator data of its own", and the untick gives it
# a set of its own, opened from its row.
journey_two_own() {
    journey_begin two_own
    next_step
    choose 372 93 2
    next_step
    at 356 85
    typed Kassel
    keys Return
    next_step
    shot heater_sets_of_two
    keys F6 # "Zuordnen": the ticks of the heat generators sharing the set
    shot assignment_ticks
    at 52 39 # the tick of heat generator 2 on the window "Zuordnen", removed
    shot own_set_for_the_second
    keys Escape
    shot two_heater_sets
    set_row 129 # the set "1": the gas boiler
    choose 376 75 "$(say Allg Gener)"
    choose 376 94 "$(say "Gas-Brennwertkessel 24" "Gas condensing boiler 24")"
    shot boiler_chosen
    keys Escape
    set_row 56 # the set "2": the wood stove, under solid fuel
    choose 376 56 "$(say Feststoff Solid)"
    choose 376 75 "$(say Allg Gener)"
    choose 376 94 "$(say "Kaminofen 8" "Wood stove 8")"
    shot wood_stove_chosen
    keys Escape
    shot two_different_appliances
    two_connecting_pieces 63 139 215
    two_chimney_and_result double_wall
    journey_end
}

# Journey "pellet": a pellet boiler of 15 kW, room-sealed, its combustion
# air from outside through the annular gap of a concentric connecting piece
# and of the shaft (the concept page's default for air from outside),
# Rosenheim; a double-wall stainless liner (soot-fire resistant) in a shaft
# of 250 mm, 9 m. The catalogue names no air inlet for the boiler: the input
# check's line, one click, leads to the switch "Automatisch" / "Automatic",
# its message says to untick it and what to enter, and the space typed after
# the message's OK unticks it; the inlet is concentric around the flue
# outlet, 200 mm.
journey_pellet() {
    journey_begin pellet
    outside_air_at Rosenheim
    shot site_rosenheim
    next_step
    choose 376 57 "$(say Pelletk "Pellet boiler")"
    choose 376 75 "$(say Allg Gener)"
    choose 376 95 "$(say "Pelletkessel 15" "Pellet boiler 15")"
    shot pellet_boiler_chosen
    next_step # the concentric connecting piece: its outer pipe
    value 214 264 200
    shot concentric_outer_pipe_200
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    shot connecting_piece_geometry
    next_step # the chimney: a double-wall liner in a shaft
    choose 371 85 "$(say Allg Gener)"
    choose 371 104 "$(say "Edelstahl doppel" "Double-wall st")"
    value 214 312 250 # the shaft's "Seitenlaenge": room for the air
    shot double_wall_liner_in_shaft
    next_step
    value 214 66 9
    keys F8
    sleep 2
    shot first_result
    show_check # "Eingabepruefung anzeigen" / "Show the input check"
    shot input_check
    in_window "$CHECK" 396 67 # one click on the line, chosen already
    shot check_line_jump_message
    keys Return
    keys space # the switch the message names: the keys reach it after the message
    shot air_inlet_rows
    at 371 162 # where the inlet lies: around the flue outlet
    keys F2 Up Return
    value 214 200 200 # its diameter
    shot concentric_air_inlet
    keys Escape
    keys F8
    sleep 2
    shot result
    journey_end
}

# Journey "flat_roof": a gas boiler with a fan burner of 30 kW on a
# single-wall masonry chimney ("Gemauerter Schornstein", 180 mm, 12 m),
# Leipzig; the building page's shares (8 % outside: the part above the flat
# roof) and its "at least" height, a lower building typed first; F1 on the
# outlet page, which says where a flat roof is answered; F8, the check's
# line on the building height (one click) and its message with the height
# to reach; the height typed, F8.
journey_flat_roof() {
    journey_begin flat_roof
    next_step
    next_step
    at 356 86
    typed Leipzig
    keys Return
    shot site_leipzig
    next_step
    choose 376 57 "$(say Gas-Geb "Gas forced")"
    choose 376 75 "$(say Allg Gener)"
    choose 376 95 "$(say "Gas-Heizkessel mit Gebl" "Gas boiler with fan burner 30")"
    shot fan_burner_boiler
    next_step # the connecting piece as proposed
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    next_step # the chimney: single-wall masonry
    choose 356 19 "$(say "Schornstein ein" "Single-wall ch")"
    choose 371 65 "$(say Allg Gener)"
    choose 371 84 "$(say Gemauert Masonry)"
    value 214 122 180 # "Seitenlaenge"
    shot masonry_chimney
    next_step
    value 214 66 12
    next_step # the junction
    next_step # the building and the chimney's shares
    value 250 19 11 # "Gebaeudehoehe (B)", lower than the chimney
    value 250 132 8 # "Anteil im Freien": about 1 m above the flat roof
    shot building_shares
    next_step # the outlet, its first row active
    keys F1 # the outlet's help: where a flat roof is answered
    shot outlet_help_flat_roof
    keys Escape
    keys F8
    sleep 2
    show_check
    shot input_check
    in_window "$CHECK" 396 67 # one click on the building's line
    shot check_line_jump_message
    keys Return
    typed 12 # the height the message names, into the field it leads to
    keys Tab
    keys F8
    sleep 2
    shot result
    journey_end
}

# Journey "industrial": a gas boiler with a fan burner of 60 kW in an
# industrial installation (the concept page's row "Abgasanlage" / "Chimney":
# "Industrieanlage", the building then drawn with its flat roof), Duisburg;
# a connecting piece of 1 m rise and 1.5 m, an insulated double-wall
# chimney of 10 m, the building as high as the chimney (its page's "at
# least"), a fifth of the chimney in the open above the flat roof; F1 on
# the outlet page, F8.
journey_industrial() {
    journey_begin industrial
    next_step
    shot concept
    choose 371 253 "$(say Indu Indu)" # "Abgasanlage": an industrial installation
    shot concept_industrial
    next_step
    at 356 86
    typed Duisburg
    keys Return
    shot site_duisburg
    next_step
    choose 376 57 "$(say Gas-Geb "Gas forced")"
    choose 376 75 "$(say Allg Gener)"
    at 376 95
    keys F2
    typed "$(say "Gas-Heizkessel mit Gebl" "Gas boiler with fan burner")"
    keys Down Down Return # the 60 kW line, two below the first
    shot boiler_60_kw
    next_step
    shot connecting_piece
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    shot connecting_piece_geometry
    next_step
    shot chimney_product
    choose 356 19 "$(say "Abgasleitung doppel" "Double-wall flue pipe,")"
    choose 371 66 Wosk
    choose 371 85 "WS 600"
    shot double_wall_chimney
    next_step
    value 214 66 10
    shot chimney_height
    next_step # the junction
    shot junction
    next_step # the building: as high as the chimney, as its page says
    value 250 19 10 # "Gebaeudehoehe (B)"
    value 250 132 20 # "Anteil im Freien": 2 m above the flat roof
    shot building_shares
    next_step # the outlet
    shot outlet
    keys F1
    shot outlet_help
    keys Escape
    keys F8
    sleep 2
    shot result
    journey_end
}

# Journey "liner_flat_roof": an oil boiler of 35 kW with a burner fan
# (category and type clicked in their opened lists: the type list marks the
# clicked line, Return takes it), a connecting piece of 1.5 m with one bend
# of 45 degrees, an existing brick shaft of 200 mm with a single-wall
# stainless liner of 130 mm, 12 m, Freiburg; the building as high as its page
# asks ("mindestens 12 m") with the chimney's top 8 % in the open above the
# flat roof; on the outlet page the height above the roof answered as F1
# there says, F1 on the wind pressure row, F8.
journey_liner_flat_roof() {
    journey_begin liner_flat_roof
    next_step
    shot concept
    next_step
    at 356 86
    typed Freiburg
    keys Return
    shot site_freiburg
    next_step
    at 376 57
    keys F2
    at 312 94 # "Oel-Geblaesebrenner" / "Oil forced-draught burner"
    keys Return
    choose 376 75 "$(say Allg Gener)"
    at 376 95
    keys F2
    at 317 183 # the 35 kW boiler, fourth line of the type list
    keys Return
    shot oil_boiler_35_kw
    next_step # the connecting piece as proposed
    next_step
    value 214 73 1
    value 214 91 "$(num 1,5)"
    at 356 26 # "Widerstaende": F2 opens its window
    keys F2
    wait_for 10 visible "(Widerst|Resistances)" || echo "$journey: no resistance window"
    sleep 1
    keys F2 # one bend
    keys Down Return
    keys Tab F2 # of medium radius
    keys Down Down Return
    keys Tab ctrl+a # at 45 degrees
    typed 45
    keys Tab
    shot one_bend_of_45_degrees
    keys Escape
    next_step # the chimney: a liner in the existing shaft, as the page proposes
    choose 371 85 "$(say Allg Gener)"
    choose 371 104 "$(say "Edelstahl ein" "Single-wall st")"
    value 214 142 130 # "Durchmesser" of the liner
    value 214 312 200 # "Seitenlaenge" of the brick shaft
    shot stainless_liner_in_brick_shaft
    next_step
    value 214 66 12
    next_step # the junction
    shot junction
    next_step # the building, as high as its page asks
    value 250 19 12 # "Gebaeudehoehe (B)"
    value 250 189 8 # "Anteil im Freien": about 1 m above the flat roof
    shot building_shares
    next_step # the outlet: at least 40 cm above the roof surface, as F1 on "Hoehe ueber First" says
    shot outlet
    at 250 400 # "Winddruck an der Muendung" / "Wind pressure at the outlet"
    keys F1
    shot wind_pressure_help
    keys Escape # the help window has the keys: F1 there does not close it
    keys F8
    sleep 2
    shot result
    journey_end
}

for language in ${LANGUAGES:-de en}; do
    for j in ${JOURNEYS:-own wood condensing two two_own pellet flat_roof industrial liner_flat_roof}; do
        "journey_$j"
    done
done
echo "screens in $out"
