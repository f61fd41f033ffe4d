#!/bin/sh
# Shows that routines_without_caller.py finds what it is there to find: on a
# small tree of its own, a routine that only a test calls fails the check
# unless the kept list names it, while routines called in program code (by a
# product, by a qualified call in a lambda, through their address) pass, and
# a kept routine that gained a caller is named (without failing), a
# routine listed without the reason it stays fails, and a routine kept for a
# table or hook fails unless the reason names a file that references it.
# Usage: routines_without_caller_refuses.sh <structure dir> <scratch dir>
structure=$1
scratch=$2
check="${PYTHON:-python3} $structure/routines_without_caller.py --root $scratch"
rm -rf "$scratch" && mkdir -p "$scratch/core" "$scratch/calc" "$scratch/tests" || exit 1
fail=0
cat > "$scratch/core/a.h" <<'CPP'
#pragma once
double f_Scaled(double x);
namespace vx { void P_Paint(int n); }
int f_OnlyTested(int n); // declared, defined, called by a test only
bool f_ByAddress();
CPP
cat > "$scratch/core/a.cpp" <<'CPP'
#include "core/a.h"
// f_OnlyTested(1) in a comment is no call, "f_OnlyTested(2)" in a text neither.
double f_Scaled(double x) { return 2 * x; }
void vx::P_Paint(int n) { (void)n; }
int f_OnlyTested(int n)
{
    return n + 1;
}
bool f_ByAddress() { return true; }
CPP
cat > "$scratch/calc/b.cpp" <<'CPP'
#include "core/a.h"
double g(double a) { return a * f_Scaled(a); }
auto h = [] { vx::P_Paint(3); };
bool (*k)() = &f_ByAddress;
CPP
echo 'int t() { return f_OnlyTested(3); }' > "$scratch/tests/a_test.cpp"
: > "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt")
if [ $? -eq 0 ]; then echo "a routine only a test calls passed: $out"; fail=1; fi
echo "$out" | grep -q "not a listed interface: f_OnlyTested" || { echo "f_OnlyTested not named: $out"; fail=1; }
for called in f_Scaled P_Paint f_ByAddress; do
    echo "$out" | grep -q "$called" && { echo "$called counted as without a caller: $out"; fail=1; }
done
echo "f_OnlyTested  core" > "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt")
if [ $? -eq 0 ]; then echo "a routine listed without its reason passed: $out"; fail=1; fi
echo "$out" | grep -q "listed without the reason it stays: f_OnlyTested" || { echo "no reason not named: $out"; fail=1; }
echo "f_OnlyTested  core: kept for a reason" > "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt") || { echo "a listed routine failed the check: $out"; fail=1; }
echo "f_Scaled  core: kept although called" >> "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt") || { echo "a listed routine with a caller failed the check: $out"; fail=1; }
echo "$out" | grep -q "listed but called in the program (drop it from the list): f_Scaled" || {
    echo "f_Scaled not reported: $out"
    fail=1
}
echo "f_OnlyTested  core: edition table" > "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt")
if [ $? -eq 0 ]; then echo "a table reason naming no table passed: $out"; fail=1; fi
echo "$out" | grep -q "table or hook that names no file referencing it: f_OnlyTested" || {
    echo "the false table reason not named: $out"
    fail=1
}
printf 'code;hook\n1;f_Other\n' > "$scratch/core/hooks.csv"
echo "f_OnlyTested  core: hook of the table core/hooks.csv" > "$scratch/kept.txt"
out=$($check --kept "$scratch/kept.txt")
if [ $? -eq 0 ]; then echo "a table that does not reference the routine kept it: $out"; fail=1; fi
printf 'code;hook\n1;f_OnlyTested\n' > "$scratch/core/hooks.csv"
out=$($check --kept "$scratch/kept.txt") || { echo "a routine its table references failed the check: $out"; fail=1; }
exit $fail
