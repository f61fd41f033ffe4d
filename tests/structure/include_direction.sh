#!/bin/sh
# Two checks of the include graph, over the library folders and over app/,
# tools/ and bench/ (which stand above every subsystem).
#
# 1. Direction. A file of a lower subsystem includes a header of a higher one
#    only when the allow-list names that header together with the lower
#    subsystem: "header: sub sub ...". The subsystems from the bottom up:
#    core/base, platform, the rest of core, texts, calc, ui, shell, pages,
#    heaters, chimney, air, modules, print, printout, exchange, and app,
#    tools and bench above them all. A lower subsystem calls upward only
#    through the operations that the owner offers in its service headers,
#    and only the subsystems named for a header may call it. A pair that no
#    file needs any more fails too, so the list stays the truth.
# 2. Cycles between subfolders. Two folders of one subsystem (calc/topology
#    and calc/run; files directly in the subsystem's folder count as one
#    folder) that include each other both ways fail, unless the pair is in
#    the cycle list with its reason: "folder folder  # reason". An include of
#    the subsystem's service header counts for no folder: it includes only
#    the core, so it closes no cycle.
# 3. A file that includes the same header twice fails.
# 4. A service header (<subsystem>/<subsystem>_service.h) declares only: it
#    includes nothing of the project above the core and defines no state: no
#    state struct ("T...State"), no class, no inline variable and no instance
#    ("extern ... gName;"). A plain record that the callers fill field by
#    field is a type, not state, and may stand there.
# 5. The engine stands without the window: no file of calc/, and no file of
#    heaters/, chimney/, air/ or modules/ outside their pages/ folders,
#    includes a header of ui/, shell/, pages/, exchange/, print/, printout/
#    or of a domain's pages/ folder, whatever the allow-list says. What a run
#    needs of them reaches it through calc/context/engine_context.h (and
#    core/context/core_context.h), which the shell fills.
# Usage: include_direction.sh <source dir> <allow-list> <cycle list>
src=$1
allow=$2
cycles=$3
. "$(dirname "$0")/include_graph.sh" || exit 1
cd "$src" || exit 1
[ -f "$allow" ] || { echo "no allow-list: $allow"; exit 1; }
[ -f "$cycles" ] || { echo "no cycle list: $cycles"; exit 1; }
# Every service header at once: two greps over all of them (one pipeline a
# header cost most of the check's time).
service_bad=0
set -- */*_service.h
if [ -f "$1" ]; then
    grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$@" | grep -v '"core/' |
        sed 's|^\([^:]*\):|service header includes above the core: \1:|' | grep . && service_bad=1
    grep -HnE '^[[:space:]]*(inline[[:space:]]|struct[[:space:]]+[A-Za-z_0-9]*State[[:space:]]*[:{]|class[[:space:]]+[A-Za-z_0-9]+[[:space:]]*[:{]|'"$include_graph_instance"')' "$@" |
        sed 's|^\([^:]*\):|service header defines more than declarations: \1:|' | grep . && service_bad=1
fi
include_edges | awk -v allow="$allow" -v cycles="$cycles" "$include_graph_awk"'
    function folder_of(path,   n, p) {
        n = split(path, p, "/")
        return n >= 3 ? p[1] "/" p[2] : p[1]
    }
    BEGIN {
        rank_subsystems()
        while ((getline line < allow) > 0) {
            sub(/#.*/, "", line)
            if (line !~ /:/) { if (line ~ /[^[:space:]]/) { print "allow-list line without \"header:\": " line; bad++ } continue }
            hdr = line; sub(/:.*/, "", hdr); gsub(/[[:space:]]/, "", hdr)
            rest = line; sub(/^[^:]*:/, "", rest)
            m = split(rest, who, " ")
            for (i = 1; i <= m; i++) { key = who[i] " " hdr; allowed[key] = 1; used[key] = 0 }
        }
        while ((getline line < cycles) > 0) {
            reason = line; if (!sub(/^[^#]*#/, "", reason)) reason = ""
            sub(/#.*/, "", line)
            m = split(line, f, " ")
            if (m == 0) continue
            if (m != 2 || reason !~ /[^[:space:]]/) { print "cycle list line needs two folders and a reason: " line; bad++; continue }
            a = f[1]; b = f[2]
            listed_cycle[a " " b] = 1; listed_cycle[b " " a] = 1; cycle_used[a " " b] = 0
        }
    }
    {
        if (++times[$1 " " $2] == 2) { print "included twice: " $1 " -> " $2; bad++ }
        if (($1 ~ /^calc\// || ($1 ~ /^(heaters|chimney|air|modules)\// && $1 !~ /^[a-z]+\/pages\//)) &&
            ($2 ~ /^(ui|shell|pages|exchange|print|printout)\// || $2 ~ /^(heaters|chimney|air|modules)\/pages\//)) {
            print "the engine includes a header of the window side: " $1 " -> " $2; bad++
        }
        from = sub_of($1); to = sub_of($2)
        if (!(from in order) || !(to in order)) next
        if (order[to] > order[from]) {
            key = from " " $2
            if (key in allowed) used[key]++
            else { print "upward include not allowed for " from ": " $1 " -> " $2; bad++ }
        }
        # A service header includes only the core, so it closes no cycle.
        if (from == to && from != "app" && from != "tools" && from != "bench" && $2 !~ /^[a-z]+\/[a-z]+_service\.h$/) {
            fa = folder_of($1); fb = folder_of($2)
            if (fa != fb) edge[fa " " fb] = $1 " -> " $2
        }
    }
    END {
        for (k in used) if (used[k] == 0) { print "allow-list pair no longer needed: " k; bad++ }
        for (e in edge) {
            split(e, ab, " "); back = ab[2] " " ab[1]
            if (!(back in edge) || ab[1] > ab[2]) continue
            if (e in listed_cycle) { if (e in cycle_used) cycle_used[e]++; else cycle_used[back]++; continue }
            print "folders include each other: " ab[1] " <-> " ab[2] " (" edge[e] "; " edge[back] ")"; bad++
        }
        for (c in cycle_used) if (cycle_used[c] == 0) { print "cycle list pair no longer includes both ways: " c; bad++ }
        exit bad > 0
    }' && [ $service_bad -eq 0 ]
