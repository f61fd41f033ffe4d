#!/usr/bin/env python3
"""Writes the sample set of the seven ceramic-liner mass-flow tables.

The real tables belong to the expert opinion on ceramic flue liners and are
not shipped with the program. This script writes stand-ins on the exact key
grids, orders and zero runs the program checks when it loads them, so that
the module can be run and tested. Where the expert opinion's values are
known from its documentation they are written verbatim; every other value is
a monotone fill that only has the right shape.

One file per table in data/tessmar/, one row per line, the integers of the
row separated by ";":
  wide rows   (largest flows):  strands;ratio;conn1;conn2;draught;temperature;height;dimension;value
  narrow rows (smallest flows): height;temperature;dimension;value
Values are in mg/s, heights in mm. The first line marks the file as sample data.

Run from anywhere: python3 tools/tessmar/make_sample_tables.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "tessmar"))

TEMPS = (150, 190, 240, 300)
PAIRS = ((130, 100), (150, 120))
HEIGHTS_1 = (3500, 4000, 5000, 6000, 8000, 10000, 12000, 16000)
HEIGHTS_23 = (4000, 5000, 6000, 8000, 10000, 12000)
DIMS_1 = (140, 160, 180, 200, 250)
DIMS_23 = (160, 180, 200)

# Known rows: key tuple -> values by height.
WIDE_KNOWN = {
    ("MaxFlow1", 11, 130, 100, 9, 150, 140): (0, 0, 0, 0, 7522, 8224, 8679, 9170),
    ("MaxFlow1", 15, 150, 120, 15, 300, 250): (0, 0, 0, 20113, 27476, 32817, 37102, 43900),
    ("MaxFlow2", 13, 130, 100, 6, 150, 160): (5093, 6356, 7303, 8564, 9266, 9712),
    ("MaxFlow3", 13, 130, 100, 6, 150, 160): (0, 0, 4392, 5178, 5588, 5834),
}
# Narrow rows: the first and last values of a group are known, some of the
# first heights as well; the heights between are filled.
NARROW_KNOWN = {
    ("MinFlowWet1", 150, 140): {4000: 3686, 5000: 3753, 6000: 3815, 16000: 4167},
    ("MinFlowDry1", 150, 140): {3500: 4556, 4000: 4895, 5000: 5541, 16000: 11845},
    ("MinFlowWet23", 150, 160): {4000: 4680, 12000: 5112},
    ("MinFlowDry23", 150, 160): {4000: 4767, 12000: 9909},
}


def wide_fill(strands, ratio, pair, draught, temp, dim, heights):
    """A monotone stand-in: more flow for a larger flue, more draught reserve
    and a higher stack; low stacks with little draught are not permitted."""
    area = math.pi * dim * dim / 4.0
    base = area * (0.22 + 0.02 * (ratio - 11)) * (1.0 + 0.03 * (pair[0] - 130) / 20.0)
    base *= (1.0 - 0.06 * (draught - 6) / 3.0) * (1.0 + 0.0012 * (temp - 150)) / strands
    zeros = max(0, (draught - 6) // 3 + (1 if temp == 150 else 0) - (dim - 140) // 60)
    values = []
    for i, h in enumerate(heights):
        if i < zeros:
            values.append(0)
        else:
            values.append(int(base * math.sqrt(h / 4000.0)))
    # Never decreasing with height, never above the largest value of the tables.
    for i in range(1, len(values)):
        values[i] = max(values[i], values[i - 1])
    return [min(v, 47091) for v in values]


def narrow_fill(kind, temp, dim, heights):
    dry = "Dry" in kind
    base = 3000.0 + 8.0 * (dim - 140) + (2.0 if dry else 1.0) * (temp - 150)
    slope = 0.55 if dry else 0.012
    return [int(base * (1.0 + slope * (h - 3500) / 1000.0)) for h in heights]


def merge_known(values, heights, known):
    """Puts the known values in and keeps the fill between them monotone."""
    out = list(values)
    for i, h in enumerate(heights):
        if h in known:
            out[i] = known[h]
    # Unknown heights between two known ones: a straight line between them.
    idx = [i for i, h in enumerate(heights) if h in known]
    for a, b in zip(idx, idx[1:]):
        for i in range(a + 1, b):
            y0, y1 = out[a], out[b]
            out[i] = y0 + (y1 - y0) * (heights[i] - heights[a]) // (heights[b] - heights[a])
    # After the last known height: never below it.
    if idx:
        for i in range(idx[-1] + 1, len(out)):
            out[i] = max(out[i], out[i - 1] + 1)
    return out


def wide_table(name, strands, ratios, draughts, dims, heights, zero_groups):
    rows = []
    for ratio in ratios:
        for pair in PAIRS:
            for draught in draughts:
                for dim in dims:
                    for temp in TEMPS:
                        key = (name, ratio, pair[0], pair[1], draught, temp, dim)
                        if key in WIDE_KNOWN:
                            values = WIDE_KNOWN[key]
                        elif (draught, temp) in zero_groups:
                            values = [0] * len(heights)
                        else:
                            values = wide_fill(strands, ratio, pair, draught, temp, dim, heights)
                        for h, v in zip(heights, values):
                            rows.append((strands, ratio, pair[0], pair[1], draught, temp, h, dim, v))
    return rows


def narrow_table(name, dims, heights, absent=()):
    rows = []
    for dim in dims:
        for temp in TEMPS:
            values = narrow_fill(name, temp, dim, heights)
            known = NARROW_KNOWN.get((name, temp, dim))
            if known:
                values = merge_known(values, heights, known)
            for h, v in zip(heights, values):
                if (h, temp, dim) in absent:
                    continue
                rows.append((h, temp, dim, v))
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = {
        "MaxFlow1": wide_table("MaxFlow1", 1, (11, 13, 15), (9, 12, 15), DIMS_1, HEIGHTS_1, {(15, 150)}),
        "MinFlowWet1": narrow_table("MinFlowWet1", DIMS_1, HEIGHTS_1, absent={(3500, 150, 140)}),
        "MinFlowDry1": narrow_table("MinFlowDry1", DIMS_1, HEIGHTS_1),
        "MaxFlow2": wide_table("MaxFlow2", 2, (13, 15), (6, 9, 12), DIMS_23, HEIGHTS_23, set()),
        "MinFlowWet23": narrow_table("MinFlowWet23", DIMS_23, HEIGHTS_23),
        "MinFlowDry23": narrow_table("MinFlowDry23", DIMS_23, HEIGHTS_23),
        "MaxFlow3": wide_table("MaxFlow3", 3, (13, 15), (6, 9, 12), DIMS_23, HEIGHTS_23, {(12, 150)}),
    }
    # The file names carry the table number where the program's names do:
    # TessmarMaxFlowTable1, TessmarMinFlowWetTable23 ...
    for name, rows in tables.items():
        base = name.rstrip("0123456789")
        number = name[len(base):]
        path_name = base + "Table" + number
        with open(os.path.join(OUT, "Tessmar" + path_name + ".tab"), "w", newline="") as f:
            f.write("# SAMPLE DATA, not the values of the expert opinion: replace this file by the real table\r\n")
            for r in rows:
                f.write(";".join(str(v) for v in r) + "\r\n")
        print("Tessmar%s.tab: %d rows" % (path_name, len(rows)))


if __name__ == "__main__":
    main()
