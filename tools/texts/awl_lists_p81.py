# Selection lists of the fitting rows of chimney items: the plural lists
# (list id + 1) that a fitting row offers once its count is 2 or more, worded
# from the singular lists of awl_lists.py.
from awl_lists import ENDS, FITTINGS, SECTION_CHANGES, none_row

# Head nouns, longest first so that a compound is replaced before its part.
GERMAN = [
    ("Segmentbogen", "Segmentb\u00f6gen"),
    ("Bogen", "B\u00f6gen"),
    ("Knick", "Knicke"),
    ("Abzweig", "Abzweige"),
    ("Querschnitts\u00e4nderung", "Querschnitts\u00e4nderungen"),
    ("offenes Ende", "offene Enden"),
]
ENGLISH = [
    ("segmented bend", "segmented bends"),
    ("mitred bend", "mitred bends"),
    ("bend", "bends"),
    ("branch", "branches"),
    ("change of section", "changes of section"),
    ("open end", "open ends"),
    ("protective grille", "protective grilles"),
    ("louvred grille", "louvred grilles"),
]


def plural(text, table):
    for one, many in table:
        if text.startswith(one):
            return many + text[len(one):]
    return text


def plural_rows(rows):
    out = []
    for row in rows:
        code, de, en = row[0], row[1], row[2]
        out.append((code, plural(de, GERMAN), plural(en, ENGLISH)) + tuple(row[3:]))
    return out


LISTS = [
    (8631, "Formst\u00fccke, mehrere", [none_row()] + plural_rows(FITTINGS)),
    (8633, "Formst\u00fccke, Enden, mehrere", [none_row()] + plural_rows(ENDS)),
    (8635, "\u00dcbergangsst\u00fccke, mehrere", plural_rows(SECTION_CHANGES)),
    (38631, "Formst\u00fccke (Herstellerkatalog), mehrere", [none_row()] + plural_rows(FITTINGS)),
    (38635, "\u00dcbergangsst\u00fccke (Ausgabe 90), mehrere", plural_rows(SECTION_CHANGES)),
]
