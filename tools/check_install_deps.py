#!/usr/bin/env python3
"""Checks that tools/install-deps.sh installs every package the build uses.

Usage: check_install_deps.py <build folder>  (a Ninja build that has run)

The headers the compiler read (`ninja -t deps`) and the libraries on the
link lines of the programs, test programs and libraries (`ninja -t commands`)
are traced to their Debian packages with `dpkg -S`. Each such package must be
on the install list, or be pulled in by one on it (its Depends and
Pre-Depends, followed through, virtual packages by what provides them). A
package that is there only because something else happened to install it is
named with one of its files, and the check fails. Exit 77 (skipped) where
there is no dpkg or no Ninja build.
"""
import glob
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LIB_DIRS = ["/usr/lib/x86_64-linux-gnu", "/usr/lib", "/lib/x86_64-linux-gnu", "/lib"]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def install_list():
    text = open(os.path.join(HERE, "install-deps.sh"), encoding="utf-8").read()
    m = re.search(r"^pkgs=\((.*?)^\)", text, re.S | re.M)
    if not m:
        sys.exit("install-deps.sh: no pkgs=( ... ) list")
    body = m.group(1)
    # CI's own packages (its compiler), installed only there.
    ci = re.search(r"^ci_pkgs=\((.*?)^\)", text, re.S | re.M)
    if ci:
        body += ci.group(1)
    return set(re.sub(r"#.*", "", body).split())


def used_files(build):
    files = set()
    for line in run("ninja", "-C", build, "-t", "deps").splitlines():
        path = line.strip()
        if path.startswith("/usr/") and not path.endswith(":"):
            files.add(os.path.normpath(path))
    link = re.compile(r" -o \S*(vorbex|test_\w+|bench_\w+|vx_\w+|lib\w+\.(so|a))( |$)")
    for line in run("ninja", "-C", build, "-t", "commands").splitlines():
        if not link.search(line) or (" -c " in line):
            continue
        for tok in line.split():
            if re.match(r"^/usr/\S+\.(so|a)(\.[0-9.]+)?$", tok):
                files.add(tok)
            elif tok.startswith("-l") and len(tok) > 2:
                name = tok[2:]
                for d in LIB_DIRS:
                    hits = [p for p in (f"{d}/lib{name}.so", f"{d}/lib{name}.a") if os.path.exists(p)]
                    if hits:
                        files.add(hits[0])
                        break
    return files


def owners(files):
    """file -> package, for the files dpkg knows (merged /usr tried both ways)."""
    found = {}
    todo = sorted(files)
    for attempt in (lambda f: f, lambda f: re.sub(r"^/usr/lib/", "/lib/", f)):
        asked = {attempt(f): f for f in todo if f not in found}
        for i in range(0, len(asked), 200):
            batch = list(asked)[i:i + 200]
            r = subprocess.run(["dpkg", "-S", *batch], capture_output=True, text=True)
            for line in r.stdout.splitlines():
                pkgs, _, path = line.partition(": ")
                if path in asked:
                    found[asked[path]] = pkgs.split(",")[0].split(":")[0].strip()
    return found


def installed_graph():
    out = run("dpkg-query", "-W", "-f", "${Package}\t${Status}\t${Pre-Depends}, ${Depends}\t${Provides}\n")
    deps, provides = {}, {}
    for line in out.splitlines():
        name, status, dep, prov = (line.split("\t") + ["", "", ""])[:4]
        if "installed" not in status.split():
            continue
        alts = []
        for part in dep.split(","):
            part = part.strip()
            if part:
                alts.append([re.sub(r"[ (:].*", "", a.strip()) for a in part.split("|")])
        deps[name] = alts
        for p in prov.split(","):
            p = re.sub(r"[ (:].*", "", p.strip())
            if p:
                provides.setdefault(p, []).append(name)
    return deps, provides


def closure(roots, deps, provides):
    seen, todo = set(), list(roots)
    while todo:
        p = todo.pop()
        if p in seen:
            continue
        seen.add(p)
        for alts in deps.get(p, []):
            for a in alts:
                for real in [a] + provides.get(a, []):
                    if real in deps and real not in seen:
                        todo.append(real)
    return seen


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    if not shutil.which("dpkg") or not shutil.which("ninja") or not os.path.exists(os.path.join(build, "build.ninja")):
        print("skipped: needs dpkg and a Ninja build")
        return 77
    wanted = install_list()
    deps, provides = installed_graph()
    covered = closure(wanted, deps, provides)
    missing = {}
    for f, pkg in owners(used_files(build)).items():
        if pkg not in covered:
            missing.setdefault(pkg, f)
    for pkg, f in sorted(missing.items()):
        print(f"missing from tools/install-deps.sh: {pkg} (gives {f})")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
