#!/usr/bin/env python3
"""Routines of the program that only tests, benchmarks or tools reach,
counted from the built objects rather than from the sources.

The program's side is the library's objects (build/CMakeFiles) and those
of app/ (what the program links); the outside is every object under tests/, bench/ and tools/
of the build folder. A function the library defines counts when an outside
object references it and no object of the program does: no call, no address
taken in a table, from any function but itself. References inside one
object are read from its disassembly and relocations, since a batch of
sources compiles to one object and most calls never leave it.

Usage: routines_reached_from_tests.py BUILD_DIR [-v] [--all]
  -v     lists the routines (demangled)
  --all  counts every function, not only the f_, P_ and PA_ routines
"""
import argparse
import bisect
import os
import re
import shutil
import subprocess
import sys
from collections import defaultdict

HEADER = re.compile(r"^(\S+?)(?:\((\S+)\))?:\s+file format")
FUNC_START = re.compile(r"^[0-9a-f]+ <(.+)>:$")
CALL_TARGET = re.compile(r"\s[0-9a-f]+ <([^<>+]+)>$")
RELOC_LINE = re.compile(r"^\s*([0-9a-f]+): (R_\w+)\s+(\S+)")
SYMTAB = re.compile(r"^([0-9a-f]+) (.{7}) (\S+)\s+([0-9a-f]+)\s+(\S+)$")
SECTION_PLUS = re.compile(r"^(\.[\w.$]+)(?:([+-])0x([0-9a-f]+))?$")
SYMBOL_PLUS = re.compile(r"^(.+?)(?:([+-])0x([0-9a-f]+))?$")
ROUTINE = re.compile(r"(?:^|::)(?:f_|P_|PA_)\w*\(")


def run(args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def member_name(m):
    return (m.group(2) or m.group(1))


def read_symbols(path):
    """Per object: its defined symbols by section, and its global functions."""
    by_object = defaultdict(lambda: defaultdict(list))
    global_funcs = defaultdict(set)
    current = None
    for line in run(["objdump", "-t", "-w", path]).splitlines():
        h = HEADER.match(line)
        if h:
            current = member_name(h)
            continue
        s = SYMTAB.match(line)
        if not s or current is None:
            continue
        addr, flags, section, size, name = s.groups()
        if section.startswith("*"):
            continue
        by_object[current][section].append((int(addr, 16), int(size, 16), name))
        if "F" in flags and ("g" in flags or "w" in flags or flags[0] == "w"):
            global_funcs[current].add(name)
    for sections in by_object.values():
        for syms in sections.values():
            syms.sort()
    return by_object, global_funcs


def symbol_at(syms, addr):
    """The function of a section that holds addr (syms sorted by address)."""
    i = bisect.bisect_right(syms, (addr, float("inf"), "")) - 1
    while i >= 0:
        start, size, name = syms[i]
        if start <= addr < start + max(size, 1):
            return name
        if start < addr - 1_000_000:
            break
        i -= 1
    return None


def references(path):
    """Every symbol an object references from outside the function that
    defines it, read from relocations (code and data) and from direct calls
    the assembler resolved without one."""
    symbols, _ = read_symbols(path)
    refs = set()
    current, section, func = None, None, None
    for line in run(["objdump", "-d", "-r", "--no-show-raw-insn", path]).splitlines():
        h = HEADER.match(line)
        if h:
            current, func = member_name(h), None
            continue
        if line.startswith("Disassembly of section "):
            section = line[len("Disassembly of section "):].rstrip(":")
            continue
        f = FUNC_START.match(line)
        if f:
            func = f.group(1)
            continue
        r = RELOC_LINE.match(line)
        if r:
            target = resolve(symbols[current], r.group(2), r.group(3))
            if target and target != func:
                refs.add(target)
            continue
        c = CALL_TARGET.search(line)
        if c and c.group(1) != func:
            refs.add(c.group(1))
    # Data relocations: tables of routines, vtables, function pointers.
    current, section = None, None
    for line in run(["objdump", "-r", "-w", path]).splitlines():
        h = HEADER.match(line)
        if h:
            current = member_name(h)
            continue
        if line.startswith("RELOCATION RECORDS FOR ["):
            section = line[len("RELOCATION RECORDS FOR ["):].rstrip("]:")
            continue
        # Code is read above; unwind tables and debug information name every
        # function without calling it.
        if section is None or section.startswith((".text", ".eh_frame", ".debug", ".note", ".gcc_except_table")):
            continue
        parts = line.split()
        if len(parts) == 3 and re.fullmatch(r"[0-9a-f]+", parts[0]):
            target = resolve(symbols[current], parts[1], parts[2])
            if target:
                refs.add(target)
    return refs


def resolve(object_symbols, kind, value):
    s = SECTION_PLUS.match(value)
    if s and s.group(1) in object_symbols:
        addend = int(s.group(3) or "0", 16) * (-1 if s.group(2) == "-" else 1)
        if "PC32" in kind or "PLT32" in kind:
            addend += 4
        return symbol_at(object_symbols[s.group(1)], addend)
    m = SYMBOL_PLUS.match(value)
    return m.group(1) if m else None


INLINED = re.compile(r'DW_TAG_inlined_subroutine\s+DW_AT_abstract_origin\s+\(0x[0-9a-f]+ "([^"]+)"\)')


def inlined_names(path):
    """The short names of the functions the compiler put inline into the
    code of an object (its line tables name them for backtraces): a call
    the compiler inlined leaves no reference behind."""
    out = subprocess.run([dwarfdump(), "--debug-info", path], capture_output=True, text=True).stdout
    return set(INLINED.findall(out))


def dwarfdump():
    for name in ("llvm-dwarfdump-16", "llvm-dwarfdump"):
        if shutil.which(name):
            return name
    sys.exit("llvm-dwarfdump not found")


def short_name(demangled):
    """f_Name of "ns::f_Name(int)"."""
    return demangled.split("(")[0].split("::")[-1]


def objects_under(build, folders):
    found = []
    for folder in folders:
        for root, _, files in os.walk(os.path.join(build, folder)):
            found += [os.path.join(root, f) for f in files if f.endswith(".o")]
    return sorted(found)


def demangle(names):
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True).stdout
    return dict(zip(names, out.splitlines()))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-v", action="store_true")
    ap.add_argument("--all", action="store_true")
    a = ap.parse_args()
    # The library's objects as compiled (the archive's members share names:
    # every subsystem has its first batch).
    library = objects_under(a.build, ["CMakeFiles"])
    program = library + objects_under(a.build, ["app"])
    outside = objects_under(a.build, ["tests", "bench", "tools"])
    if not library or not outside:
        sys.exit(f"no library or no test objects in {a.build}")
    defined = set()
    for path in library:
        _, funcs = read_symbols(path)
        defined |= set().union(*funcs.values())
    inside, inlined = set(), set()
    for path in program:
        inside |= references(path)
        inlined |= inlined_names(path)
    outside_refs = set()
    for path in outside:
        for line in run(["nm", "-u", path]).splitlines():
            outside_refs.add(line.split()[-1])
    only = sorted((defined & outside_refs) - inside)
    names = demangle(only)
    shown = sorted(n for n in names.values() if (a.all or ROUTINE.search(n)) and short_name(n) not in inlined)
    if a.v:
        for n in shown:
            print(n)
    kind = "functions" if a.all else "f_/P_/PA_ routines"
    print(f"{kind} of the library reached only from tests, benchmarks or tools: {len(shown)}")


if __name__ == "__main__":
    main()
