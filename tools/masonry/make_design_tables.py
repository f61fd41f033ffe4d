#!/usr/bin/env python3
"""Writes the sample set of the seven masonry-heater design tables.

The design tables of the masonry-heater guideline are not shipped with the
program. This script writes a sample set in their file layout so that the
module runs out of the box; a licensed user replaces the files in the program
folder with the real tables.

The sample keeps what is known of the real tables: the exact keys, the rows
quoted in the program's documentation (verbatim), the equal rows for 13 m and
14 m in tables 6 and 7, and the cap of 10 Pa in tables 1 to 5. The rows in
between are filled monotonically: a pressure loss falls with the
cross-section (interpolated over 1/A^2, as a dynamic pressure does) and never
falls with the flow; a temperature-drop coefficient falls with the pass length
and never falls with the cross-section.

  data/masonry/vbx_TROL1.TAB .. vbx_TROL7.TAB
  row 0: 0;<column keys>   rows 1..: <row key>;<values>   ";"-separated, CR LF

Run from anywhere: python3 tools/masonry/make_design_tables.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "masonry"))

FLOWS = list(range(10, 41, 5))            # g/s, columns of tables 1-5
SECTIONS = list(range(100, 901, 50))      # cm2, rows of tables 1-5
HEAT_SECTIONS = list(range(100, 901, 100))  # cm2, columns of tables 6-7
LENGTHS = list(range(2, 15))              # m, rows of tables 6-7
CAP = 10.0                                # Pa

NAMES = {
    1: "pressure loss of a straight pass, Pa/m",
    2: "pressure loss of a K90 turn, Pa",
    3: "pressure loss of a B90 turn, Pa",
    4: "pressure loss of a K180 turn, Pa",
    5: "pressure loss of a T90 turn, Pa",
    6: "temperature-drop coefficient, other construction types, g K/(m s)",
    7: "temperature-drop coefficient, construction types 10/20/30, g K/(m s)",
}

# Known rows: cross-section (cm2) -> values for 10..40 g/s.
PRESSURE_ROWS = {
    1: {100: [1.5, 5.1, 8.7, 10, 10, 10, 10], 300: [0.3, 1.2, 2, 2.9, 3.8, 4.7, 5.6],
        600: [0, 0.3, 0.5, 0.7, 1, 1.3, 1.5], 900: [0, 0, 0.1, 0.2, 0.3, 0.3, 0.3]},
    2: {100: [1.1, 2.9, 4.9, 9.2, 10, 10, 10], 300: [0.2, 0.9, 1.7, 3, 4.9, 8, 10],
        600: [0, 0, 0.2, 0.4, 0.8, 1.2, 1.8], 900: [0, 0, 0, 0, 0, 0, 0]},
    3: {100: [0.7, 1.8, 3, 5.7, 9.4, 10, 10], 300: [0.2, 0.5, 1.1, 1.9, 3, 5, 7],
        600: [0, 0, 0.1, 0.2, 0.5, 0.8, 1.1], 900: [0, 0, 0, 0, 0, 0, 0]},
    4: {100: [1.7, 4.4, 7.9, 10, 10, 10, 10], 300: [0.4, 1.4, 2.8, 4.8, 8, 10, 10],
        600: [0, 0.1, 0.3, 0.6, 1.2, 2, 2.9], 900: [0, 0, 0, 0, 0, 0, 0]},
    5: {100: [0.6, 1.7, 2.9, 5.4, 8.9, 10, 10], 300: [0.2, 0.5, 1.1, 1.8, 2.9, 4.7, 6.8],
        600: [0, 0, 0.1, 0.2, 0.4, 0.7, 1.1], 900: [0, 0, 0, 0, 0, 0, 0]},
}

# Known rows: pass length (m) -> values for 100..900 cm2; 13 m equals 14 m.
HEAT_ROWS = {
    6: {2: [940, 950, 950, 960, 980, 1000, 1020, 1060, 1110], 7: [840, 850, 850, 860, 870, 890, 920, 950, 1000],
        14: [800, 810, 810, 820, 830, 850, 870, 900, 950]},
    7: {2: [900, 910, 920, 930, 940, 960, 980, 1020, 1080], 7: [810, 810, 820, 830, 840, 860, 880, 920, 960],
        14: [770, 780, 780, 790, 800, 820, 840, 870, 920]},
}


def fill(keys, known, weight, digits):
    """Every row between two known rows as a blend of them, one weight per row."""
    anchors = sorted(known)
    rows = {}
    for k in keys:
        if k in known:
            rows[k] = list(known[k])
            continue
        lo = max(a for a in anchors if a < k)
        hi = min(a for a in anchors if a > k)
        t = weight(k, lo, hi)
        rows[k] = [round((1 - t) * a + t * b, digits) for a, b in zip(known[lo], known[hi])]
    return rows


def inverse_square(k, lo, hi):
    return (1 / k ** 2 - 1 / lo ** 2) / (1 / hi ** 2 - 1 / lo ** 2)


def linear(k, lo, hi):
    return (k - lo) / (hi - lo)


def number(v):
    s = ("%.1f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def write(n, columns, rows):
    lines = ["# Vorbex sample design table %d: %s." % (n, NAMES[n]),
             "# Not the guideline's table: replace this file with the licensed one.",
             ";".join(["0"] + [number(c) for c in columns])]
    for key in sorted(rows):
        lines.append(";".join([number(key)] + [number(v) for v in rows[key]]))
    path = os.path.join(OUT, "vbx_TROL%d.TAB" % n)
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for n, known in PRESSURE_ROWS.items():
        rows = fill(SECTIONS, known, inverse_square, 1)
        assert all(v <= CAP for r in rows.values() for v in r)
        write(n, FLOWS, rows)
    for n, known in HEAT_ROWS.items():
        rows_known = dict(known)
        rows_known[13] = list(known[14])
        rows = fill(LENGTHS, rows_known, linear, -1)
        write(n, HEAT_SECTIONS, rows)


if __name__ == "__main__":
    main()
