#!/bin/sh
# Fails when a strong symbol is defined by more than one object of the
# static library. The linker takes the first object that resolves a symbol
# and never looks at the second, so a stale copy of a function would
# silently win or lose depending on link order.
# Usage: one_definition.sh <nm> <libvorbex.a>
nm_tool=$1
archive=$2
[ -f "$archive" ] || { echo "no archive: $archive"; exit 1; }
"$nm_tool" --defined-only -g "$archive" | awk '
    /:$/ { obj = $0; sub(/:$/, "", obj); next }
    NF == 3 && $2 ~ /^[TDBRG]$/ {
        if ($3 in first) { dup[$3] = dup[$3] " " obj } else { first[$3] = obj }
    }
    END { for (s in dup) print "defined twice: " s " in " first[s] dup[s] }' |
    c++filt | awk '{ print } END { exit NR > 0 }'   # a line printed is a symbol defined twice
