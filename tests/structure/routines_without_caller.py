#!/usr/bin/env python3
"""Lists the f_/P_/PA_ routines of the program that no program code calls.

A routine counts as defined where a .cpp file of the program (every folder
but tests/, bench/, tools/ and build/) gives its body; it counts as called
where its name appears in program code anywhere but in its own definitions
and declarations (a call, its address taken, a context field of that name).
Comments and string literals are left out of the count.

    routines_without_caller.py [--root DIR] [-v] [--kept FILE]

Prints one line per routine without a caller: name, then the file of its
definition. With --kept, a routine listed in FILE (first word of a line,
'#' starts a remark) is an interface that stays; the script then fails
(exit 1) when a routine without a caller is not listed or a listed one is
no longer defined; a listed routine that gained a caller is named only. A
reason that keeps a routine for a table or a hook ("table", "hook" in the
reason) must name the file of that table or hook (a path from the root),
and that file must hold the routine's name: a table that does not reference
the routine keeps nothing.
"""
import argparse
import os
import re
import sys

NOT_PROGRAM = {"tests", "bench", "tools", "build", "data", "docs", "packaging", "cmake"}
ROUTINE = re.compile(r"^(?:f|P|PA)_\w+$")
KEYWORDS = {
    "return", "else", "case", "throw", "new", "delete", "sizeof", "co_return", "co_yield",
    "do", "goto", "not", "and", "or", "typeid", "alignof", "decltype",
}
DIRECTIVE = re.compile(r"^[ \t]*#[ \t]*(?:include|pragma|if|ifdef|ifndef|elif|else|endif)\b[^\n]*", re.M)
TOKEN = re.compile(
    r"""//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|"""
    r"""[A-Za-z_]\w*|::|->|[0-9][\w.']*|\S""",
    re.S,
)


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


def tokens(text):
    out = []
    for m in TOKEN.finditer(text):
        t = m.group(0)
        if t.startswith(("//", "/*")) or t[0] in "\"'" or t.startswith('R"'):
            continue
        out.append(t)
    return out


def scan(root):
    """Returns (uses, definitions): name -> count of uses outside definitions
    and declarations; name -> files defining a body."""
    uses = {}
    defined = {}
    for path in program_files(root):
        with open(path, encoding="latin-1") as f:
            text = DIRECTIVE.sub("", f.read())
        toks = tokens(text)
        depth = 0  # parenthesis depth
        for i, t in enumerate(toks):
            if t == "(":
                depth += 1
            elif t == ")":
                depth = max(0, depth - 1)
            if not ROUTINE.match(t):
                continue
            uses.setdefault(t, 0)
            nxt = toks[i + 1] if i + 1 < len(toks) else ""
            # a declaration or definition: the name follows its return type
            # at the start of a statement ("static inline T<U>* ns::f_X(")
            j = i - 1
            while j >= 1 and toks[j] == "::":
                j -= 2
            typed = False
            while j >= 0 and (toks[j] in ("::", "*", "&", "&&", "<", ">", ",")
                              or (re.match(r"^[A-Za-z_]\w*$", toks[j]) and toks[j] not in KEYWORDS)):
                typed = typed or re.match(r"^[A-Za-z_]\w*$", toks[j]) is not None
                j -= 1
            boundary = j < 0 or toks[j] in (";", "{", "}", ":", "]")
            declares = nxt == "(" and depth == 0 and typed and boundary
            if not declares:
                uses[t] += 1
                continue
            # a body follows the closing parenthesis of the parameter list
            k, d = i + 1, 0
            while k < len(toks):
                if toks[k] == "(":
                    d += 1
                elif toks[k] == ")":
                    d -= 1
                    if d == 0:
                        break
                k += 1
            k += 1
            while k < len(toks) and toks[k] in ("const", "noexcept", "override", "final"):
                k += 1
            if k < len(toks) and toks[k] == "{" and path.endswith(".cpp"):
                defined.setdefault(t, set()).add(os.path.relpath(path, root))
    return uses, defined


TABLE_REASON = re.compile(r"\b(?:table|hook)s?\b", re.I)
PATH_WORD = re.compile(r"[\w.-]+(?:/[\w.-]+)+")


def names_referencing_file(root, reason, name):
    """True when a path the reason names (relative to the root) is a file
    that holds the name as a word."""
    word = re.compile(r"(?<![\w])" + re.escape(name) + r"(?![\w])")
    for rel in PATH_WORD.findall(reason):
        path = os.path.join(root, rel)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="latin-1") as f:
            if word.search(f.read()):
                return True
    return False


def read_kept(path):
    kept = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                kept[line.split()[0]] = line
    return kept


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    ap.add_argument("--kept")
    ap.add_argument("-v", action="store_true", help="print every routine without a caller")
    args = ap.parse_args()

    uses, defined = scan(args.root)
    lonely = sorted(n for n in defined if uses.get(n, 0) == 0)
    if args.v or not args.kept:
        for n in lonely:
            print(f"{n} {' '.join(sorted(defined[n]))}")
    print(f"routines defined: {len(defined)}, without a caller in program code: {len(lonely)}")
    if not args.kept:
        return 0
    kept = read_kept(args.kept)
    bad = 0
    for n in lonely:
        if n not in kept:
            print(f"no caller and not a listed interface: {n} ({' '.join(sorted(defined[n]))})")
            bad += 1
    for n in sorted(kept):
        # "name  folder: why it stays"; a name alone, or a folder without
        # its reason, leaves the decision open.
        reason = kept[n].split(None, 1)[1] if len(kept[n].split(None, 1)) > 1 else ""
        if not reason.partition(":")[2].strip():
            print(f"listed without the reason it stays: {n}")
            bad += 1
        if TABLE_REASON.search(reason) and not names_referencing_file(args.root, reason, n):
            print(f"kept for a table or hook that names no file referencing it: {n}")
            bad += 1
        if n not in defined:
            print(f"listed but not defined: {n}")
            bad += 1
        elif uses.get(n, 0) > 0:
            # A note only: a caller may come with another change first.
            print(f"listed but called in the program (drop it from the list): {n}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
