#!/bin/sh
# Shows that tools/long_functions.py --allowed refuses what it is there to
# refuse: on a small tree of its own, a function of 101 lines fails unless
# the allowed list names it, one of 100 lines passes, a lambda's lines count
# for the function around it, and a listed function that no longer runs
# over 100 lines fails until its line leaves the list.
# Usage: long_functions_refuses.sh <source dir> <scratch dir>
src=$1
scratch=$2
check="${PYTHON:-python3} $src/tools/long_functions.py --root $scratch --allowed $scratch/allowed.txt"
rm -rf "$scratch" && mkdir -p "$scratch/core" || exit 1
fail=0
# body <name> <lines>: a function whose braces span that many lines, its
# statements inside a lambda.
body() {
    echo "int $1(int x)"
    echo "{"
    echo "    auto f = [&] {"
    i=4
    while [ "$i" -le "$2" ]; do
        echo "        x += $i; // {"
        i=$((i + 1))
    done
    echo "    }; f(); return x; }"
}
{ body f_Long 101; body f_Limit 100; } > "$scratch/core/a.cpp"
: > "$scratch/allowed.txt"
out=$($check)
if [ $? -eq 0 ]; then echo "a function of 101 lines passed: $out"; fail=1; fi
echo "$out" | grep -q "not on the allowed list: core/a.cpp:2 f_Long (101 lines)" || { echo "f_Long not named: $out"; fail=1; }
echo "$out" | grep -q "f_Limit" && { echo "a function of 100 lines named: $out"; fail=1; }
echo "core/a.cpp  f_Long  # let stand" > "$scratch/allowed.txt"
out=$($check) || { echo "a listed long function failed: $out"; fail=1; }
body f_Long 60 > "$scratch/core/a.cpp"
out=$($check)
if [ $? -eq 0 ]; then echo "a listed function split below 100 lines passed: $out"; fail=1; fi
echo "$out" | grep -q "no longer over 100 lines (drop it from the list): core/a.cpp f_Long" || {
    echo "the stale line not named: $out"
    fail=1
}
exit $fail
