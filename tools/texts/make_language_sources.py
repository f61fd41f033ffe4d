#!/usr/bin/env python3
"""Writes the language file and message catalogue sources of data/texts/.

The wording lives in lng_part1.py, lng_part2.py (text table entries) and
mld_texts.py (messages); this script lays them out in the positional source
format of the data-file compiler, code page 1252 with CR LF line ends:

  vbx_LNG.CSV  ;key;entry number;;;German;English      (2794 entries, 0..2793)
  vbx_MLD.CSV  ;id;sound codes;kind;German;English;... (all 23 language columns)

Entries without wording hold their key word as text, so that every later
entry keeps its position. Run from anywhere: python3 tools/texts/make_language_sources.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import lng_part1  # noqa: E402
import lng_part2  # noqa: E402
import mld_texts  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "data", "texts")
COUNT = 2794
LANGUAGES = 23


def check(text, where):
    for bad in (";", '"', "\r", "\n"):
        if bad in text:
            raise SystemExit(f"{where}: text holds {bad!r}: {text!r}")
    text.encode("cp1252")


def key_of(n):
    return "S%04d" % n


def write(name, lines):
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    texts = dict(lng_part1.T)
    texts.update(lng_part2.T)
    lines = ["Schluessel;Nr;;;Deutsch;English"]
    for n in range(COUNT):
        de, en = texts.get(n, (key_of(n), key_of(n)))
        check(de, f"entry {n}")
        check(en, f"entry {n}")
        lines.append(f";{key_of(n)};{n};;;{de};{en}")
    assert texts[COUNT - 1] == ("ZZZ", "ZZZ")
    write("vbx_LNG.CSV", lines)

    lines = ["Id;Klang;Art;Deutsch;English"]
    for i in sorted(mld_texts.M):
        kind, de, en = mld_texts.M[i]
        check(de, f"message {i}")
        check(en, f"message {i}")
        cols = [de, en] + [""] * (LANGUAGES - 2)
        lines.append(f";{i};;{kind};" + ";".join(cols))
    write("vbx_MLD.CSV", lines)


if __name__ == "__main__":
    main()
