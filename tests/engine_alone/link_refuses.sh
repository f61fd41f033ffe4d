#!/bin/sh
# The engine-alone link refuses a call into the window side: a main that
# calls a routine of the pages (declared by hand, past the include check) is
# linked with the engine's objects exactly as test_engine_alone is, and the
# link must fail on that routine.
# Usage: link_refuses.sh <c++> <work folder> <link flags...> -- <engine objects...>
cxx=$1
work=$2
shift 2
flags=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do flags="$flags $1"; shift; done
[ "$1" = "--" ] && shift
[ $# -gt 0 ] || { echo "usage: link_refuses.sh <c++> <work folder> <link flags...> -- <engine objects...>"; exit 2; }
mkdir -p "$work" || exit 2
cat > "$work/planted.cpp" <<'CPP'
void P_ResetPageVisits();
int main() { P_ResetPageVisits(); }
CPP
"$cxx" -c "$work/planted.cpp" -o "$work/planted.o" || exit 2
# shellcheck disable=SC2086 # the flags are separate words
if "$cxx" $flags "$work/planted.o" "$@" -o "$work/planted" > "$work/link.txt" 2>&1; then
    echo "the engine linked with a call into the pages"
    exit 1
fi
if grep -q "P_ResetPageVisits" "$work/link.txt"; then
    echo "the engine refuses a call into the pages"
    exit 0
fi
cat "$work/link.txt"
echo "the link failed for another reason"
exit 1
