#!/bin/sh
# Shows that include_direction.sh refuses what it is there to refuse: on a
# copy of the source tree that passes, it must fail once one file of the core
# includes the print engine's service header (a header the allow-list names,
# but not for the core), once two folders of the engine include each other
# both ways, once a service header includes the state it serves or holds
# state itself, once a lower subsystem reaches for a state header behind a
# service header, and once a file includes a header twice. All planted at
# once: one run of the check over the copy names each fault.
# Usage: include_check_refuses.sh <source dir> <structure dir> <scratch dir>
src=$1
structure=$2
scratch=$3
check="$structure/include_direction.sh"
allow="$structure/include_allow_list.txt"
cycles="$structure/include_cycles.txt"
. "$structure/include_graph.sh" || exit 1
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
cd "$src" || exit 1
# The copy holds every folder the check reads.
# shellcheck disable=SC2086 # the folders are separate words
find $include_graph_folders \( -name '*.h' -o -name '*.cpp' \) | tar cf - -T - | tar xf - -C "$scratch" || exit 1
fail=0
run() { sh "$check" "$scratch" "$allow" "$cycles" > "$scratch/out.txt" 2>&1; }
run || { echo "the copy of the tree does not pass:"; cat "$scratch/out.txt"; exit 1; }
# The check names every fault it finds, so the faults are planted together,
# each a line at the end of a file, and one run must fail naming each one.
plant() { # file | line | the refusal expected
    [ -f "$scratch/$1" ] || { echo "no file to plant into: $1"; fail=1; return; }
    printf '%s\n' "$2" >> "$scratch/$1" && printf '%s|%s|%s\n' "$1" "$2" "$3" >> "$scratch/planted.txt"
}

# An upward include from a subsystem that is not named for the header.
grep -q '^print/print_service.h:' "$allow" || { echo "print/print_service.h is no longer in the allow-list"; exit 1; }
grep '^print/print_service.h:' "$allow" | grep -qw core && { echo "the core may call the print engine now: pick another header"; exit 1; }
plant core/numbers/numeric.cpp '#include "print/print_service.h"' \
    "upward include not allowed for core: core/numbers/numeric.cpp -> print/print_service.h"

# A library file reaching into the program's own folder.
plant exchange/automation.h '#include "app/headless_run.h"' \
    "upward include not allowed for exchange: exchange/automation.h -> app/headless_run.h"

# Two engine folders that include each other both ways: the run already
# includes the flue-gas physics; planting the way back closes the cycle.
grep -q '"calc/physics/' "$scratch"/calc/run/*.cpp ||
    { echo "calc/run no longer includes calc/physics: pick another pair"; exit 1; }
plant calc/physics/fuel_data.cpp '#include "calc/run/compute_all.h"' "folders include each other: calc/physics <-> calc/run"

# A service header that reaches for the state it serves.
plant shell/shell_service.h '#include "shell/editions/editions.h"' "service header includes above the core: shell/shell_service.h"

# More planted lines: file | line | the refusal expected.
# A service header that holds state, a lower subsystem that reaches for a
# state header behind a service header, the engine (calc and the domains'
# engine parts) reaching for a header of the window side or of a domain's
# pages, texts reaching for the window's service header, and a header
# included twice.
while IFS='|' read -r file line expected; do
    [ -n "$file" ] && plant "$file" "$line" "$expected"
done <<'PLANTS'
modules/modules_service.h|struct TPlantedState {|service header defines more than declarations: modules/modules_service.h
shell/shell_service.h|extern TPlanted gPlanted;|service header defines more than declarations: shell/shell_service.h
pages/pages_service.h|inline int gPlanted = 0;|service header defines more than declarations: pages/pages_service.h
air/air_service.h|class TPlanted : public TBase {};|service header defines more than declarations: air/air_service.h
core/environment/folders.cpp|#include "shell/users/users.h"|upward include not allowed for core: core/environment/folders.cpp -> shell/users/users.h
calc/run/compute_all.cpp|#include "pages/result_invalidation.h"|upward include not allowed for calc: calc/run/compute_all.cpp -> pages/result_invalidation.h
calc/run/compute_all.cpp|#include "ui/ui_service.h"|the engine includes a header of the window side: calc/run/compute_all.cpp -> ui/ui_service.h
calc/results/result_types.cpp|#include "printout/printout_service.h"|the engine includes a header of the window side: calc/results/result_types.cpp -> printout/printout_service.h
chimney/annular_air_side.cpp|#include "ui/forms/form_base.h"|the engine includes a header of the window side: chimney/annular_air_side.cpp -> ui/forms/form_base.h
modules/soot_fire/soot_fire.cpp|#include "modules/pages/soot_fire_pages.h"|the engine includes a header of the window side: modules/soot_fire/soot_fire.cpp -> modules/pages/soot_fire_pages.h
air/network_model.cpp|#include "heaters/pages/heater_page.h"|the engine includes a header of the window side: air/network_model.cpp -> heaters/pages/heater_page.h
texts/info/help_texts.cpp|#include "ui/ui_service.h"|upward include not allowed for texts: texts/info/help_texts.cpp -> ui/ui_service.h
core/numbers/numeric.cpp|#include "core/numbers/numeric.h"|included twice: core/numbers/numeric.cpp -> core/numbers/numeric.h
PLANTS
if run; then echo "the planted faults passed:"; cat "$scratch/planted.txt"; exit 1; fi
while IFS='|' read -r file line expected; do
    grep -qF "$expected" "$scratch/out.txt" || { echo "not refused as expected: $file: $line ($expected)"; fail=1; }
done < "$scratch/planted.txt"
[ $fail -eq 0 ] || cat "$scratch/out.txt"

rm -rf "$scratch"
exit $fail
