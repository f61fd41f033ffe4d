#!/usr/bin/env python3
"""Writes the language file, message catalogue and selection-list sources.

The wording lives in lng_entries*.py (text table entries), mld_texts.py and
mld_more_*.py (messages) and awl_lists*.py (selection lists); this script lays
them out in the source formats of the data-file compiler, code page 1252 with
CR LF line ends:

  texts/vbx_LNG.CSV  ;key;entry number;;;German;English      (2794 entries, 0..2793)
  texts/vbx_MLD.CSV  ;id;sound codes;kind;German;English;... (all 23 language columns)
  lists/vbx_AWL.CSV  #;list id;title, then ;value;code set;00;picture;;;text;;;remark...

A list text that differs between German and English takes an entry of the
language file from list_text_pool.py and the row refers to it as "$S<entry>";
the same text in both languages is written into the row.

Entries without wording hold their key word as text, so that every later
entry keeps its position; pool entries that no list text takes are empty.

Once the language file exists it is worded in place: the script then keeps
every entry line as it stands and rewrites only the entries of the list-text
pool. Run from anywhere: python3 tools/texts/make_language_sources.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import glob  # noqa: E402
import importlib  # noqa: E402

import list_text_pool  # noqa: E402
import mld_texts  # noqa: E402


def modules(pattern):
    """The wording tables whose file names match pattern, in name order.

    Each page area keeps its wording in a file of its own (awl_lists_air.py,
    mld_more_print.py, ...), so that areas worded side by side never edit the
    same table."""
    names = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(HERE, pattern)))
    return [importlib.import_module(n) for n in names]


LIST_TABLES = modules("awl_lists*.py")
ENTRY_TABLES = modules("lng_entries*.py")
MESSAGE_TABLES = modules("mld_more_*.py")

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "data", "texts")
OUT_LISTS = os.path.join(ROOT, "data", "lists")
COUNT = 2794
LANGUAGES = 23


def check(text, where):
    for bad in (";", '"', "\r", "\n"):
        if bad in text:
            raise SystemExit(f"{where}: text holds {bad!r}: {text!r}")
    text.encode("cp1252")


def key_of(n):
    return "S%04d" % n


# Where the files are written: the data folder of the tree, or with
# "--out DIR" DIR/texts and DIR/lists (the wording in place is still read
# from the tree), so that a test can compare the result with what is committed.
WRITE_TO = {OUT: OUT, OUT_LISTS: OUT_LISTS}


def write(name, lines, folder=OUT):
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    with open(os.path.join(WRITE_TO[folder], name), "wb") as f:
        f.write(data)


def current_list_texts(numbers):
    """The texts that pool entries hold in the language file written last.

    A list text keeps the entry it has, so that adding or rewording one list
    leaves the entries of every other list where they are."""
    held = {}
    try:
        with open(os.path.join(OUT, "vbx_LNG.CSV"), encoding="cp1252") as f:
            for line in f:
                fields = line.rstrip("\r\n").split(";")
                if len(fields) > 6 and line.startswith(";") and fields[2].isdigit():
                    n = int(fields[2])
                    if n in numbers and fields[5] and fields[5] != key_of(n):
                        held.setdefault((fields[5], fields[6]), n)
    except FileNotFoundError:
        pass
    return held


def selection_lists(taken):
    """The vbx_AWL lines and the language-file entries of their texts."""
    numbers = [n for n in list_text_pool.entries() if n not in taken]
    by_pair = current_list_texts(set(numbers))
    held = set(by_pair.values())
    pool = (n for n in numbers if n not in held)
    entries = {}

    def ref(de, en):
        # A row may name an entry of the table directly ("$S1854", English
        # None): the entry's own wording serves every language.
        if en is None:
            if not (de.startswith("$S") and de[2:].isdigit()):
                raise SystemExit(f"list text without English: {de!r}")
            return de
        # List rows start with a capital in every language; callers that
        # embed a row text in a sentence lower its first letter.
        de, en = de[:1].upper() + de[1:], en[:1].upper() + en[1:]
        check(de, "list text")
        check(en, "list text")
        # A German row may name the project's term ("((SchornX3S))": the
        # chimney, or the flue of a gas project), which the list expands where
        # it shows the row; English has one word for each part.
        for bad in ("$", "|", "//", "((", "[["):
            if (bad in de and bad != "((") or bad in en:
                raise SystemExit(f"list text holds {bad!r}: {de!r} / {en!r}")
        if de == en:
            return de
        if (de, en) not in by_pair:
            n = next(pool, None)
            if n is None:
                raise SystemExit("list_text_pool.py: no free entry left")
            by_pair[(de, en)] = n
        n = by_pair[(de, en)]
        entries[n] = (de, en)
        return "$" + key_of(n)

    blocks = {}
    for list_id, title, rows in [x for t in LIST_TABLES for x in t.LISTS]:
        if list_id in blocks:
            raise SystemExit(f"list {list_id} twice")
        check(title, f"title of list {list_id}")
        lines = blocks[list_id] = [f"#;{list_id};{title}"]
        values = set()
        for row in rows:
            value, de, en = row[:3]
            opts = row[3] if len(row) > 3 else {}
            if value in values:
                raise SystemExit(f"list {list_id}: value {value} twice")
            values.add(value)
            fields = [str(value), opts.get("set", ""), "00", opts.get("pic", ""), "", "", ref(de, en), "", ""]
            fields += opts.get("extra", [])
            lines.append(";" + ";".join(fields))
    lines = ["Liste;Wert;Codes;Kz;Bild;;;Text 1;Text 2;Text 3;Bemerkung"]
    for list_id in sorted(blocks):
        lines += blocks[list_id]
    unused = [n for n in numbers if n not in entries]
    return lines, entries, unused


def current_language_file():
    """The header and the entry lines of the language file, or None."""
    try:
        with open(os.path.join(OUT, "vbx_LNG.CSV"), encoding="cp1252", newline="") as f:
            lines = f.read().split("\r\n")
    except FileNotFoundError:
        return None
    if lines and lines[-1] == "":
        lines.pop()
    entries = [line for line in lines if line.startswith(";")]
    if len(entries) != COUNT:
        raise SystemExit(f"vbx_LNG.CSV holds {len(entries)} entries, not {COUNT}")
    return lines


def main():
    texts = {}
    for table in ENTRY_TABLES:
        texts.update(table.T)
    awl, list_entries, unused = selection_lists(set(texts))
    pool = dict(list_entries)
    pool.update({n: ("", "") for n in unused})
    current = current_language_file()
    if current is None:
        texts.update(pool)
        lines = ["Schluessel;Nr;;;Deutsch;English"]
        for n in range(COUNT):
            de, en = texts.get(n, (key_of(n), key_of(n)))
            check(de, f"entry {n}")
            check(en, f"entry {n}")
            lines.append(f";{key_of(n)};{n};;;{de};{en}")
        assert texts[COUNT - 1] == ("ZZZ", "ZZZ")
    else:
        lines = []
        n = 0
        for line in current:
            if line.startswith(";"):
                if n in pool:
                    de, en = pool[n]
                    line = f";{key_of(n)};{n};;;{de};{en}"
                n += 1
            lines.append(line)
    write("vbx_LNG.CSV", lines)

    messages = dict(mld_texts.M)
    for table in MESSAGE_TABLES:
        for i, entry in table.M.items():
            if i in messages and messages[i] != entry:
                raise SystemExit(f"{table.__name__}: message {i} worded twice")
            messages[i] = entry
            if entry[0] == "N":
                # Engine jobs export each notice under a title of its own.
                messages.setdefault(i + 1000000, ("T", "Hinweis", "Note"))
    lines = ["Id;Klang;Art;Deutsch;English"]
    for i in sorted(messages):
        kind, de, en = messages[i]
        check(de, f"message {i}")
        check(en, f"message {i}")
        cols = [de, en] + [""] * (LANGUAGES - 2)
        lines.append(f";{i};;{kind};" + ";".join(cols))
    write("vbx_MLD.CSV", lines)
    write("vbx_AWL.CSV", awl, OUT_LISTS)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--out":
        WRITE_TO[OUT] = os.path.join(sys.argv[2], "texts")
        WRITE_TO[OUT_LISTS] = os.path.join(sys.argv[2], "lists")
        for folder in WRITE_TO.values():
            os.makedirs(folder, exist_ok=True)
    elif len(sys.argv) != 1:
        raise SystemExit("usage: make_language_sources.py [--out DIR]")
    main()
