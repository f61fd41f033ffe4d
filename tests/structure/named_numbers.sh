#!/bin/sh
# Numbers get names: no source file passes a bare number (alone or offered
# by a choice a ? b : c) as the page of P_GotoPage or the action code of
# P_AktiviereAktion, and none subscripts
# ItemErg or ItemNote with one. The names stand in the headers of their kind,
# which alone hold the numbers: core/ids/page_ids.h, core/ids/action_codes.h
# and calc/record/result_index.h (list numbers: core/ids/list_numbers.h).
# The row builders of the result tables and the job answers (calc/results/,
# exchange/) take a result index or a grade by name as well: item,
# item_celsius, note, quantity, quantity_condition, item_grades,
# section_rows and per_item.
# A result type is named as well (result_type:: in calc/record/result_index.h)
# where it is asked for (f_ResultTypeActive), where a table writer takes it
# (type_ = ...) and where its table or overall grade is subscripted
# (ResultLists, ResultGrades); so is the list a notice goes to (notice or
# P_AddHinweis).
# A row of the result tables that shows an evaluated value (item,
# item_celsius or note of a result_index:: or grade_index:: name) takes its
# caption and symbol from that value's row in calc/record/result_index.h
# (kResultQuantities, or result_row:: for a row with a caption of its own):
# no text or symbol number and no caption written out in such a statement.
# A test that needs a code with no meaning of its own (a page without a row,
# one past the last index) gives it a local name.
# The ranges of the flue items (chimney 1..33, connecting pieces 34..95,
# both 1..95, their tables 0..95) are named in core/records/flue_items.h:
# no program source compares with them as literals. The physical constants
# the engine shares (the gas constants of air and water vapour, 288 and
# 462 J/(kg K), the standard air of 288 K, gravity 9.81 m/s2) are named in
# calc/physics/flue_gas_properties.h: no engine source writes them as
# numbers in a formula (comments aside). The program's zero of the Celsius
# scale, 273 K, is named once in core/units/units.h (vx::kCelsiusZero): no
# source of the program (the engine, its domains and their pages, the
# windows, the printout, the exchange) adds it to or takes it from a
# temperature as a number. Pi is named once in core/numbers/numeric.h
# (vx::kPi, the standard's std::numbers::pi): no source of the program
# writes its digits out.
# The page row lists named in row_lists below write their texts (st[...],
# vx::text, text1), help topics (InfoIds), selection lists (ListIds) and messages
# (f_MeldText, P_SetMeldById, P_ShowInfoText) by name: no bare number, alone
# or offered by a choice a ? b : c; the list grows as page files are named.
# Usage: named_numbers.sh <source dir>
src=$1
cd "$src" || exit 1
folders="core platform texts calc ui shell pages heaters chimney air modules print printout exchange app tools bench tests"
number='[[:space:]]*[-+]?[0-9]'
# The first argument: a number, or a choice (a ? b : c) that offers one.
first="\\(($number|[^],;[]*[?:]$number)"
pattern="P_GotoPage[[:space:]]*$first|P_AktiviereAktion[[:space:]]*$first|(ItemErg|ItemNote)[[:space:]]*\\[$number"
# refuse <what> <files excluded> <pattern> <folder>...: every line of the
# folders' sources that matches, named. Every kind is looked for, and the
# script fails when any was found.
bad=0
refuse() {
    what=$1 excluded=$2 found=$3
    shift 3
    find "$@" \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort |
        grep -vxE "$excluded" |
        xargs grep -nE "$found" |
        sed "s/^/bare $what where a name belongs: /" | grep . && bad=1
}
# shellcheck disable=SC2086 # the folders are separate words
refuse number 'core/ids/(page_ids|action_codes|list_numbers)\.h|calc/record/result_index\.h' "$pattern" $folders
types="f_ResultTypeActive[[:space:]]*\\(([^(),;]*[?:])?$number|(^|[^A-Za-z0-9_])type_[[:space:]]*=$number"
types="$types|(^|[^A-Za-z0-9_])(ResultLists|ResultGrades)[[:space:]]*\\[$number"
# shellcheck disable=SC2086 # the folders are separate words
refuse 'result type' 'calc/record/result_index\.h' "$types" $folders
# A notice's lists are named too: a result type, or a list of
# core/ids/list_numbers.h (the program's sources; the notice tests use lists
# of no meaning).
lists="(^|[^A-Za-z0-9_])(notice|P_AddHinweis)[[:space:]]*\\([^;{]*\\{$number"
# shellcheck disable=SC2086 # the folders are separate words
refuse 'notice list' 'core/ids/list_numbers\.h' "$lists" $(echo "$folders" | sed 's/ tests//')
rows="(item|item_celsius|note|quantity|quantity_condition)[[:space:]]*\\($number|item_grades[[:space:]]*\\([^,()]*,$number"
rows="$rows|section_rows[[:space:]]*\\(([^,()]*,){2,4}$number|per_item[[:space:]]*\\(.*,$number[0-9]*[[:space:]]*\\)"
refuse 'result index' '' "$rows" calc/results exchange
# The statements of the result tables, each on one line: file:line: text.
statements() {
    find calc/results -name '*.cpp' 2>/dev/null | sort | while read -r f; do
        awk -v f="$f" '{ if (stmt == "") start = NR; stmt = stmt " " $0 }
            /[;{}][[:space:]]*(\/\/.*)?$/ { print f ":" start ":" stmt; stmt = "" }' "$f"
    done
}
own="(^|[^A-Za-z0-9_])(text|symbol)[[:space:]]*\\($number|\"[^\"]+\"[[:space:]]*,[[:space:]]*symbol"
statements | grep -E "(item|item_celsius|note)[[:space:]]*\\([[:space:]]*(result_index|grade_index)::" |
    grep -E "$own" | sed 's/^/caption or symbol by number where its result row belongs: /' | grep . && bad=1
# The program's sources, comments and the insides of string literals taken
# off (a "//" in a string starts no comment): file:line: text.
# program_code <files excluded> <pattern> <folder>...: the matching lines.
program_code() {
    excluded=$1 found=$2
    shift 2
    find "$@" \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort | grep -vxE "$excluded" |
        FOUND=$found xargs awk '{ line = $0; gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
            sub(/[[:space:]]*\/\/.*$/, "", line)
            if (line ~ ENVIRON["FOUND"]) print FILENAME ":" FNR ":" line }'
}
ranges='>=[[:space:]]*(1|34|0)[[:space:]]*&&[^&|;?]*<=[[:space:]]*(33|95)([^0-9]|$)'
# shellcheck disable=SC2046 # the folders are separate words
program_code 'core/records/flue_items\.h' "$ranges" $(echo "$folders" | sed 's/ tools.*//') |
    grep -E ">=[[:space:]]*1[[:space:]]*&&[^&|;?]*<=[[:space:]]*(33|95)([^0-9]|$)|>=[[:space:]]*(34|0)[[:space:]]*&&[^&|;?]*<=[[:space:]]*95([^0-9]|$)" |
    sed 's/^/flue item range written out where vx::flue_items names it: /' | grep . && bad=1
constants='=[[:space:]]*(288|462)([^0-9.]|$)|(^|[^0-9.A-Za-z_])(288|462)\.0*([^0-9]|$)|[*/][[:space:]]*(288|462)([^0-9.]|$)|(^|[^0-9.A-Za-z_])(288|462)[[:space:]]*[*/]|(^|[^0-9.])9\.81([^0-9e]|$)'
program_code 'calc/physics/flue_gas_properties\.h' "$constants" calc heaters chimney air modules |
    sed 's/^/physical constant written out where calc\/physics\/flue_gas_properties.h names it: /' | grep . && bad=1
offset='[-+][[:space:]]*273(\.0*)?([^0-9.]|$)|(^|[^0-9.A-Za-z_])273(\.0*)?[[:space:]]*[-+]'
# shellcheck disable=SC2046 # the folders are separate words
program_code 'core/units/units\.h' "$offset" $(echo "$folders" | sed 's/ tools.*//') |
    sed 's/^/celsius zero written out where core\/units\/units.h names it (vx::kCelsiusZero): /' | grep . && bad=1
# shellcheck disable=SC2046 # the folders are separate words
program_code 'core/numbers/numeric\.h' '(^|[^0-9.])3\.1415' \
    $(echo "$folders" | sed 's/ tools.*//') |
    sed 's/^/pi written out where core\/numbers\/numeric.h names it (vx::kPi): /' | grep . && bad=1
row_lists='pages/site_pages.cpp modules/pages/soot_fire_pages.cpp print/layout_pages.cpp
    pages/settings_pages.cpp heaters/pages/flue_product_rows.cpp heaters/pages/heater_output_page.cpp
    chimney/pages/stabiliser_pages.cpp modules/pages/masonry_pass_pages.cpp
    heaters/pages/surface_pages.cpp heaters/pages/exchanger_pages.cpp
    heaters/pages/diverter_pages.cpp heaters/pages/heater_overview_pages.cpp heaters/pages/spigot_pages.cpp
    heaters/pages/heater_detail_pages.cpp modules/pages/tessmar_page.cpp
    modules/pages/masonry_pages.cpp pages/junction_pages.cpp
    air/pages/inlet_pages.cpp air/pages/duct_rows.cpp
    air/pages/fireplace_rows.cpp
    air/pages/way_pages.cpp air/pages/network_pages.cpp air/pages/network_room_table.cpp
    air/pages/network_result_pages.cpp air/pages/network_overview_page.cpp air/pages/room_pages.cpp
    air/pages/network_tables.cpp air/pages/room_page_services.cpp
    shell/window/main_menu.cpp shell/window/actions.cpp shell/start/start_pages.cpp
    shell/approvals/approval_search.cpp shell/help/about_page.cpp shell/users/users_page.cpp
    shell/window/main_buttons.cpp shell/help/topic_guide.cpp shell/start/program_end.cpp
    shell/editions/default_program_settings.cpp shell/window/main_window.cpp
    shell/project/start_project.cpp shell/help/help_form.cpp shell/graphics/graf_timer.cpp
    pages/product_search_pages.cpp pages/assignment_pages.cpp pages/project_search.cpp
    pages/variant_calculation.cpp pages/product_search.cpp pages/height_search.cpp pages/check_pages.cpp
    pages/check_page.cpp modules/pages/soot_fire_diagram.cpp
    chimney/pages/accessory_pages.cpp chimney/pages/chimney_list_pages.cpp chimney/pages/concept_pages.cpp
    chimney/pages/damper_pages.cpp chimney/pages/fan_diagram.cpp chimney/pages/fan_pages.cpp
    chimney/pages/geometry_pages.cpp chimney/pages/outlet_calc_pages.cpp chimney/pages/outlet_fitting_block.cpp
    chimney/pages/outlet_pages.cpp chimney/pages/outlet_position_page.cpp chimney/pages/outlet_sketches.cpp
    chimney/pages/page_services.cpp chimney/pages/product_pages.cpp chimney/pages/product_pages_walls.cpp
    chimney/pages/silencer_pages.cpp chimney/pages/surroundings_pages.cpp
    heaters/pages/heater_page.cpp heaters/pages/heater_callbacks.cpp heaters/pages/heater_detail_callbacks.cpp
    heaters/pages/heater_curve_pages.cpp heaters/pages/masonry_block.cpp heaters/pages/surface_sketch.cpp
    heaters/pages/breeching_block.cpp heaters/pages/approval_rows.cpp heaters/pages/connector_geometry_pages.cpp
    heaters/pages/connector_pages.cpp
    pages/input_check.cpp pages/input_check_flue.cpp pages/after_calculation_check.cpp
    pages/ceramic_liner_limits.cpp pages/network_check.cpp pages/value_range_check.cpp
    exchange/web_pages.cpp exchange/address_pages.cpp exchange/address_list.cpp print/print_pages.cpp
    ui/result_page.cpp ui/result_summary.cpp ui/result_not_met.cpp ui/builders/page_builders.cpp'
choice="([^];()]*[?:])?$number"
row_numbers="(^|[^A-Za-z0-9_])(st[[]|text1?[(]|f_MeldText[(]|P_ShowInfoText[(])$choice"
row_numbers="$row_numbers|(InfoIds|ListIds)[[:space:]]*=[[:space:]]*[{]$number|P_SetMeldById[^;]*,$number"
row_files=
for f in $row_lists; do [ -f "$f" ] && row_files="$row_files $f"; done
if [ -n "$row_files" ]; then
    # shellcheck disable=SC2086 # the files are separate words
    program_code '' "$row_numbers" $row_files |
        sed 's/^/bare text, help or list number in a page row list where a name belongs: /' | grep . && bad=1
fi
exit $bad
