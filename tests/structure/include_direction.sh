#!/bin/sh
# Fails when a file of a lower subsystem includes a header of a higher one
# that is not a service header named in the allow-list. The subsystems from
# the bottom up: core/base, platform, the rest of core, texts, calc, ui,
# shell, pages, heaters, chimney, air, modules, print, printout, exchange.
# A lower subsystem calls upward only through the operations that the owner
# offers in its service headers; everything else it needs lives below it.
# Usage: include_direction.sh <source dir> <allow-list file>
src=$1
allow=$2
cd "$src" || exit 1
[ -f "$allow" ] || { echo "no allow-list: $allow"; exit 1; }
find core platform texts calc ui shell pages heaters chimney air modules print printout exchange \
     -name '*.h' -o -name '*.cpp' 2>/dev/null | sort | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    sed -n 's/^\([^:]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1 \2/p' | awk -v allow="$allow" '
    function rank(path,   top) {
        if (path ~ /^core\/base\//) return 0
        top = path; sub(/\/.*/, "", top)
        if (top == "platform") return 1
        if (top == "core") return 2
        if (top in order) return order[top]
        return -1
    }
    BEGIN {
        n = split("texts calc ui shell pages heaters chimney air modules print printout exchange", subs, " ")
        for (i = 1; i <= n; i++) order[subs[i]] = i + 2
        while ((getline line < allow) > 0) {
            sub(/#.*/, "", line); gsub(/[[:space:]]/, "", line)
            if (line != "") { allowed[line] = 1; listed[line] = 0 }
        }
    }
    {
        from = rank($1); to = rank($2)
        if (from < 0 || to < 0 || to <= from) next
        if ($2 in allowed) { listed[$2]++; next }
        print "upward include not in the allow-list: " $1 " -> " $2; bad++
    }
    END {
        for (h in listed) if (listed[h] == 0) { print "allow-list entry no longer needed: " h; bad++ }
        exit bad > 0
    }'
