#!/usr/bin/env python3
"""Lists the functions of the program's code whose body runs over a number of
lines (100 unless given), longest first: lines from the line of the opening
brace to that of the closing one.

    long_functions.py [--root DIR] [--over N] [--allowed FILE]

A function body is a brace block that follows a parameter list at the level
of a file, a namespace or a class (a lambda or a block inside a function is
part of its function). Comments, texts and preprocessor lines are left out
when the braces are matched. Exit 0; the list is for the reader.

With --allowed, the list is a check: FILE names the long functions that are
let stand for now, one "path  name" a line ('#' starts a comment). A long
function it does not name fails (split it along its steps), and so does a
line whose function is no longer long (drop the line: the list only
shrinks). Exit 1 on either, with each named.
"""
import argparse
import os
import re
import sys

NOT_PROGRAM = {"tests", "bench", "tools", "build", "data", "docs", "packaging", "cmake"}
TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|"""
    r"""^[ \t]*#[^\n]*|[A-Za-z_]\w*|\S""",
    re.S | re.M,
)
AFTER_PARAMS = {"const", "noexcept", "override", "final", "mutable", "&", "&&"}


def program_files(root):
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if top.startswith(".") or top in NOT_PROGRAM or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(folder, name)


def functions(text):
    """Yields (name, first line, last line) of every function body."""
    toks = []
    # The line of a token is counted on from the token before it: counting
    # from the file's start for every token cost the check most of its time.
    line, counted = 1, 0
    for m in TOKEN.finditer(text):
        t = m.group(0)
        if t.startswith(("//", "/*", '"', "'", 'R"')) or t.lstrip().startswith("#"):
            continue
        line += text.count("\n", counted, m.start())
        counted = m.start()
        toks.append((t, line))
    # per open brace: True when it opens a function body or lies inside one;
    # the True ones follow the False ones, so the last says where we are
    stack = []
    name, last_name, paren = None, None, 0
    start = 0
    for i, (t, line) in enumerate(toks):
        if t == "(":
            if paren == 0:
                name = last_name
            paren += 1
        elif t == ")":
            paren = max(0, paren - 1)
        elif t[0] == "_" or t[0].isalpha():
            last_name = t
        if t == "{":
            inside = bool(stack) and stack[-1]
            body = False
            if not inside and paren == 0:
                # back over qualifiers and a trailing return type to the ")"
                j = i - 1
                while j >= 0 and (toks[j][0] in AFTER_PARAMS or toks[j][0] == ")"):
                    if toks[j][0] == ")":
                        body = True
                        break
                    j -= 1
                if not body:
                    # "-> type {" or ") : member(x), other{y} {" are rare; a
                    # constructor's initialiser list ends in ")" or "}".
                    k = i - 1
                    while k >= 0 and toks[k][0] not in (";", "{", "}", ")"):
                        k -= 1
                    body = k >= 0 and toks[k][0] == ")" and "->" in "".join(x[0] for x in toks[k:i])
            stack.append(inside or body)
            if body and not inside:
                start, fname = line, name
        elif t == "}":
            was = stack.pop() if stack else False
            if was and not (stack and stack[-1]):
                yield fname, start, line
        elif t == ";" and paren == 0:
            name = None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..")))
    ap.add_argument("--over", type=int, default=100)
    ap.add_argument("--allowed")
    args = ap.parse_args()
    found = []
    for path in program_files(args.root):
        with open(path, encoding="latin-1") as f:
            text = f.read()
        for name, first, last in functions(text):
            n = last - first + 1
            if n > args.over:
                found.append((n, os.path.relpath(path, args.root), first, name or "?"))
    for n, path, first, name in sorted(found, key=lambda x: (-x[0], x[1], x[2])):
        print(f"{n:4d}  {path}:{first}  {name}")
    print(f"functions over {args.over} lines: {len(found)}")
    if args.allowed:
        return check(found, args.allowed, args.over)
    return 0


def check(found, allowed_file, over):
    allowed = set()
    with open(allowed_file, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if words:
                allowed.add(tuple(words[:2]))
    long_ones = {(path, name) for _, path, _, name in found}
    bad = 0
    for n, path, first, name in found:
        if (path, name) not in allowed:
            print(f"function over {over} lines, not on the allowed list: {path}:{first} {name} ({n} lines)")
            bad = 1
    for path, name in sorted(allowed - long_ones):
        print(f"allowed as long but no longer over {over} lines (drop it from the list): {path} {name}")
        bad = 1
    return bad


if __name__ == "__main__":
    sys.exit(main())
