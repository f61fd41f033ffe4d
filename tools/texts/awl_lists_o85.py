# Selection lists of "vbx_AWL" for the surface-temperature pages: the
# materials of the layers of the flue part (16220), the insulation (16420)
# and the building wall (16620), with the thickness (16x30) and
# conductivity (16x40) rows of typical values.
#
# Material rows carry their data from field 11 on: the conductivity in
# W/(m K), and for insulation and wall materials the usual thickness in m,
# which an empty layer takes over when the material is chosen.
from awl_lists import MATERIALS, none_row
from awl_lists_b import fmt, nums

# Conductivity (W/(m K)) and usual thickness (m) of the materials.
DATA = {
    100: (0.9, 0.03), 101: (1.2, 0.01), 110: (0.5, 0.115), 120: (0.6, 0.115), 121: (0.22, 0.002),
    130: (0.35, 0.115), 140: (0.8, 0.115), 150: (0.2, 0.115), 200: (15, 0.001), 210: (50, 0.002),
    211: (50, 0.002), 213: (50, 0.005), 220: (200, 0.001), 230: (380, 0.001), 300: (1, 0.005),
    400: (0.04, 0.05), 411: (0.1, 0.03), 420: (0.07, 0.05), 450: (0.04, 0.05), 500: (0.025, 0.02),
    510: (0.025, 0.02), 700: (0.8, 0.24),
    14404: (15, 0.001), 14435: (15, 0.001), 14539: (15, 0.001), 14571: (15, 0.001),
}
INSULATION = {400, 411, 420, 450, 500, 510}
WALL = {110, 120, 130, 140, 150, 700, 400, 420, 500, 510}


def material_rows(letter, codes, take_thickness, code_set):
    rows = [none_row()]
    for row in MATERIALS:
        code, de, en = row[:3]
        if not isinstance(code, int) or code <= 0 or code not in codes:
            continue
        lam, thick = DATA[code]
        extra = ["", fmt(lam)] + ([fmt(thick)] if take_thickness else [])
        rows.append((code, de, en, {"set": code_set(code), "extra": extra}))
    return rows


def flue_set(code):
    # Insulation and air gaps never form the inner layer of a flue.
    return "N23456" if code in INSULATION else "N123456"


THICKNESSES = nums([0.001, 0.002, 0.005, 0.01, 0.02, 0.03, 0.05, 0.1, 0.115, 0.175, 0.24], "m")
CONDUCTIVITIES = nums([0.04, 0.1, 0.5, 0.8, 1, 15, 50], "W/(mK)")

LISTS = [
    (16220, "Werkstoffe der Abgasleitung", material_rows("N", set(DATA), False, flue_set)),
    (16230, "Schichtdicke der Abgasleitung", THICKNESSES),
    (16240, "W\u00e4rmeleitf\u00e4higkeit der Abgasleitung", CONDUCTIVITIES),
    (16420, "Werkstoffe der D\u00e4mmung", material_rows("D", INSULATION, True, lambda c: "D")),
    (16430, "Schichtdicke der D\u00e4mmung", THICKNESSES),
    (16440, "W\u00e4rmeleitf\u00e4higkeit der D\u00e4mmung", CONDUCTIVITIES),
    (16620, "Werkstoffe der Wand", material_rows("W", WALL, True, lambda c: "W")),
    (16630, "Schichtdicke der Wand", THICKNESSES),
    (16640, "W\u00e4rmeleitf\u00e4higkeit der Wand", CONDUCTIVITIES),
]
