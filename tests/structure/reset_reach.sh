#!/bin/sh
# Fails when the library defines a state instance (a global whose name starts
# with "g" and a capital, the convention of the state structs) that
# vx::reset_all_state() does not reach. The instances are read from the
# library's symbols, so a new state struct counts the moment it is linked in;
# the reach is read from the sources: from reset_all_state() through every
# routine without parameters it calls, a state instance is reached when one of
# those routines names it. Inline instances are unique globals (u) to one
# compiler and weak objects (V) to another.
# Usage: reset_reach.sh <nm> <libvorbex.a> <source dir>
nm_tool=$1
archive=$2
src=$3
[ -f "$archive" ] || { echo "no archive: $archive"; exit 1; }
cd "$src" || exit 1
tmp=${TMPDIR:-/tmp}/reset_reach.$$
trap 'rm -f "$tmp"' EXIT
"$nm_tool" -C --defined-only "$archive" 2>/dev/null | awk '
    NF >= 3 && $2 ~ /^[BDbduVv]$/ {
        name = $0; sub(/^[^ ]* [^ ]* /, "", name)
        if (name ~ /^guard variable/) next
        last = name; sub(/.*::/, "", last)
        if (last ~ /^g[A-Z][A-Za-z0-9_]*$/) print last, name
    }' | sort -u > "$tmp"
[ -s "$tmp" ] || { echo "no state instances found in $archive"; exit 1; }
find core platform texts calc ui shell pages heaters chimney air modules print printout exchange \
     \( -name '*.h' -o -name '*.cpp' \) -not -path 'platform/qt/*' | sort | xargs cat | awk -v states="$tmp" '
    # The bodies of the routines without parameters, by name.
    function start(line,   name) {
        name = line
        sub(/\(\).*/, "", name); sub(/.*[ :*&]/, "", name)
        return name
    }
    {
        if (!in_body && $0 ~ /^(inline |static )?void [A-Za-z_:][A-Za-z0-9_:]*\(\)/) {
            name = start($0)
            if ($0 ~ /\{.*\}[[:space:]]*$/) { body[name] = body[name] " " $0; next }
            if ($0 ~ /;[[:space:]]*(\/\/.*)?$/) next   # a declaration, perhaps with a comment
            in_body = 1; cur = name; body[cur] = body[cur] " " $0; next
        }
        if (in_body) { body[cur] = body[cur] " " $0; if ($0 ~ /^}/) in_body = 0 }
    }
    END {
        if (!("reset_all_state" in body)) { print "reset_all_state() not found"; exit 1 }
        queue[1] = "reset_all_state"; n = 1; seen["reset_all_state"] = 1
        for (i = 1; i <= n; i++) {
            b = body[queue[i]]
            while (match(b, /[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\(/)) {
                id = substr(b, RSTART, RLENGTH); sub(/[[:space:]]*\($/, "", id)
                b = substr(b, RSTART + RLENGTH)
                if ((id in body) && !(id in seen)) { seen[id] = 1; queue[++n] = id }
            }
            b = body[queue[i]]
            while (match(b, /g[A-Z][A-Za-z0-9_]*/)) {
                reached[substr(b, RSTART, RLENGTH)] = 1
                b = substr(b, RSTART + RLENGTH)
            }
        }
        bad = 0
        while ((getline line < states) > 0) {
            split(line, f, " "); full = line; sub(/^[^ ]* /, "", full)
            if (!(f[1] in reached)) { print "state instance not reset by vx::reset_all_state(): " full; bad++ }
            count++
        }
        if (!bad) print count " state instances, all reset by vx::reset_all_state()"
        exit bad > 0
    }'
