#!/usr/bin/env python3
"""The committed language files are what the wording files generate.

Runs tools/texts/make_language_sources.py and tools/texts/info_texts_i95.py
(the help texts) into a scratch folder and compares each file they write with
the committed one byte for byte. On a difference it
names the file, the line and the entry (message id, entry key or list), with
both versions of the line, and fails: the text was changed in the CSV alone
and its wording file still holds the old one (or the other way round).

  language_sources_in_step.py --root SOURCE_TREE --scratch FOLDER
  language_sources_in_step.py --root SOURCE_TREE --generated FOLDER

With --generated, the files an earlier run wrote into FOLDER (its --scratch)
are compared again without generating them anew: what the wording files
generate does not change when only the committed files do.
"""
import argparse
import os
import shutil
import subprocess
import sys

FILES = [("texts", "vbx_LNG.CSV"), ("texts", "vbx_MLD.CSV"), ("lists", "vbx_AWL.CSV"),
         ("info", "vbx_INF_DEU.RTF"), ("info", "vbx_INF_ENG.RTF"), ("info", "vbx_XUPDX.RTF")]


def entry_name(lines, index):
    """What a reader looks for: the list a row belongs to, the line's key, or
    the help block ("##id") a line of a help-text file belongs to."""
    for back in range(index, -1, -1):
        if lines[back].startswith(b"##"):
            return "help block " + lines[back][2:].decode("cp1252")
    fields = lines[index].split(b";")
    if lines[index].startswith(b"#;"):
        return "list " + fields[1].decode("cp1252")
    for back in range(index, -1, -1):
        if lines[back].startswith(b"#;"):
            value = fields[1].decode("cp1252") if len(fields) > 1 else ""
            return "list %s, value %s" % (lines[back].split(b";")[1].decode("cp1252"), value)
    if len(fields) > 1 and fields[1]:
        return "entry " + fields[1].decode("cp1252")
    return "line %d" % (index + 1)


def first_difference(committed, generated):
    """(line number, entry name, committed line, generated line) or None."""
    if committed == generated:
        return None
    a = committed.split(b"\r\n")
    b = generated.split(b"\r\n")
    for i in range(max(len(a), len(b))):
        left = a[i] if i < len(a) else None
        right = b[i] if i < len(b) else None
        if left != right:
            name = entry_name(a if left is not None else b, i)
            return i + 1, name, left, right
    return 1, "line ends", committed[:80], generated[:80]


def show(line):
    return "(none)" if line is None else line.decode("cp1252")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--scratch")
    where.add_argument("--generated")
    args = parser.parse_args()
    if args.generated:
        return compare(args.root, args.generated)
    shutil.rmtree(args.scratch, ignore_errors=True)
    os.makedirs(args.scratch)
    generator = os.path.join(args.root, "tools", "texts", "make_language_sources.py")
    run = subprocess.run([sys.executable, "-B", generator, "--out", args.scratch])
    if run.returncode != 0:
        print("make_language_sources.py failed (exit %d)" % run.returncode)
        return 1
    os.makedirs(os.path.join(args.scratch, "info"))
    help_texts = os.path.join(args.root, "tools", "texts", "info_texts_i95.py")
    run = subprocess.run([sys.executable, "-B", help_texts, os.path.join(args.scratch, "info")])
    if run.returncode != 0:
        print("info_texts_i95.py failed (exit %d)" % run.returncode)
        return 1
    return compare(args.root, args.scratch)


def compare(root, generated_folder):
    failed = False
    for folder, name in FILES:
        with open(os.path.join(root, "data", folder, name), "rb") as f:
            committed = f.read()
        with open(os.path.join(generated_folder, folder, name), "rb") as f:
            generated = f.read()
        diff = first_difference(committed, generated)
        if diff is None:
            continue
        failed = True
        line, entry, left, right = diff
        print("data/%s/%s differs from what tools/texts generates, first at line %d (%s):" % (folder, name, line, entry))
        print("  committed: " + show(left))
        print("  generated: " + show(right))
    if failed:
        print("Change the text in its wording file under tools/texts and run "
              "python3 tools/texts/make_language_sources.py (help texts: "
              "python3 tools/texts/info_texts_i95.py data/info); never edit the CSV or RTF alone.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
