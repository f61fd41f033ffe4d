#!/bin/sh
# The engine's objects (calc/) need no routine and no value that only the
# window side defines (ui, shell, pages, exchange, print, printout): every
# symbol the calc objects leave undefined is looked up among the symbols the
# window side's objects define. A routine of the window side declared by
# hand in calc/ (past the include check) fails here. What a run needs of the
# window side goes through calc/context/engine_context.h.
# Usage: engine_link.sh <nm> <calc objects...> -- <window-side objects...>
nm_tool=$1
shift
engine=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do engine="$engine $1"; shift; done
[ "$1" = "--" ] && shift
[ -n "$engine" ] && [ $# -gt 0 ] || { echo "usage: engine_link.sh <nm> <calc objects...> -- <window-side objects...>"; exit 1; }
tmp=${TMPDIR:-/tmp}/engine_link.$$
trap 'rm -f "$tmp".*' EXIT
# shellcheck disable=SC2086 # the objects are separate words
"$nm_tool" -C --defined-only "$@" 2>/dev/null | awk 'NF >= 3 && $2 ~ /^[TDBR]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
    sort -u > "$tmp.window"
[ -s "$tmp.window" ] || { echo "no symbols defined by the window side's objects"; exit 1; }
# shellcheck disable=SC2086
"$nm_tool" -C --undefined-only $engine 2>/dev/null | awk '$1 == "U" { $1 = ""; sub(/^ /, ""); print }' |
    sort -u > "$tmp.engine"
[ -s "$tmp.engine" ] || { echo "no undefined symbols in the engine's objects"; exit 1; }
comm -12 "$tmp.engine" "$tmp.window" > "$tmp.both"
if [ -s "$tmp.both" ]; then
    sed 's/^/the engine needs a symbol of the window side: /' "$tmp.both"
    exit 1
fi
echo "the engine's objects need nothing of the window side ($(wc -l < "$tmp.engine") undefined symbols checked)"
