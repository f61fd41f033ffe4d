# The include graph as the include checks read it; sourced by
# include_direction.sh and include_figures.sh, run from the source folder.

# The folders of the subsystems, and with app/, tools/ and bench/ above them
# all every folder the checks read.
include_graph_library="core platform texts calc ui shell pages heaters chimney air modules print printout exchange"
include_graph_folders="$include_graph_library app tools bench"

# Every quoted include of those folders' sources, one "file header" a line,
# the files in name order.
include_edges() {
    # shellcheck disable=SC2086 # the folders are separate words
    find $include_graph_folders \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort |
        xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
        sed -n 's/^\([^:]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1 \2/p'
}

# A state instance declared in a header: "extern ... gName;" (the state
# structs' instances start with "g" and a capital). An extended regular
# expression for grep -E and awk, matched from the line's first word on.
include_graph_instance='extern[[:space:]][^()]*[[:space:]&*]g[A-Z][A-Za-z0-9_]*[[:space:]]*;'

# The awk functions put in front of the checks' programs: sub_of(path) is the
# subsystem of a path as the allow-list names it, and rank_subsystems() fills
# order[subsystem] with its rank from the bottom up (core/base, platform, the
# rest of core, texts, calc, ui, shell, pages, heaters, chimney, air,
# modules, print, printout, exchange; app, tools and bench share the top).
include_graph_awk='
    function sub_of(path,   top) {
        if (path ~ /^core\/base\//) return "core/base"
        top = path; sub(/\/.*/, "", top)
        return top
    }
    function rank_subsystems(   n, i, subs) {
        n = split("core/base platform core texts calc ui shell pages heaters chimney air modules print printout exchange app tools bench", subs, " ")
        for (i = 1; i <= n; i++) order[subs[i]] = (i <= 15 ? i : 16)
    }
'
