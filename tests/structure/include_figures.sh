#!/bin/sh
# Figures of the include graph, to follow how far the layering has come:
#   upward includes     includes from a lower subsystem into a higher one
#   headers             the distinct headers those includes land on
#   state headers       those of them that define state (a state struct
#                       "T...State", an instance "extern ... gName;" or an
#                       inline variable that is not constant)
#   service headers     those of them named <subsystem>/<subsystem>_service.h
#   two-way pairs       pairs of the 14 subsystems that include each other,
#                       and those that still do when the includes of service
#                       headers (declarations only, nothing above the core)
#                       are left out
# With -v the upward includes are listed per landing header, the most used
# first, with "S" before a header that defines state.
# Usage: include_figures.sh [-v] [source dir]
verbose=0
[ "$1" = "-v" ] && { verbose=1; shift; }
. "$(dirname "$0")/include_graph.sh" || exit 1
cd "${1:-.}" || exit 1
# shellcheck disable=SC2086 # the folders are separate words
state_headers=$(find $include_graph_library -name '*.h' |
    sort | xargs awk -v instance="^[[:space:]]*$include_graph_instance" '
    /^[[:space:]]*(struct|class)[[:space:]]+T[A-Za-z0-9_]*State[[:space:]]*(:|\{|$)/ ||
    $0 ~ instance ||
    (/^[[:space:]]*inline[[:space:]]/ && !/(const|constexpr|constinit)[[:space:]]/ && /^[^(]*(=|\{|;)/) { print FILENAME; nextfile }')
include_edges | awk -v states="$state_headers" -v library="$include_graph_library" -v verbose=$verbose "$include_graph_awk"'
    function top_of(path,   top) { top = path; sub(/\/.*/, "", top); return top }
    BEGIN {
        rank_subsystems()
        m = split(states, s, "\n")
        for (i = 1; i <= m; i++) if (s[i] != "") is_state[s[i]] = 1
        nt = split(library, tops, " ")
        for (i = 1; i <= nt; i++) is_top[tops[i]] = 1
    }
    {
        from = sub_of($1); to = sub_of($2)
        if (!(from in order) || !(to in order)) next
        if (order[to] > order[from]) { up++; landed[$2]++ }
        a = top_of($1); b = top_of($2)
        if (a != b && (a in is_top) && (b in is_top)) {
            edge[a " " b] = 1
            if ($2 !~ /^[a-z]+\/[a-z]+_service\.h$/) hard[a " " b] = 1
        }
    }
    END {
        for (h in landed) {
            headers++
            if (h in is_state) { state++; state_includes += landed[h] }
            if (h ~ /^[a-z]+\/[a-z]+_service\.h$/) service++
            if (verbose) printf "%5d %s %s\n", landed[h], (h in is_state) ? "S" : " ", h | "sort -rn"
        }
        if (verbose) close("sort -rn")
        for (e in edge) { split(e, ab, " "); if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in edge)) twoway++ }
        for (e in hard) { split(e, ab, " "); if (ab[1] < ab[2] && ((ab[2] " " ab[1]) in hard)) hardway++ }
        printf "upward includes: %d\nheaders they land on: %d\n", up, headers
        printf "of those defining state: %d (landed on by %d includes)\n", state, state_includes
        printf "of those service headers: %d\n", service
        printf "subsystem pairs including each other both ways: %d of %d\n", twoway, nt * (nt - 1) / 2
        printf "  of them still both ways without the service headers: %d\n", hardway
    }'
