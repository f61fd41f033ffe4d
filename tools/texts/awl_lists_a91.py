# Selection lists of the combustion-air pages (overview and room table).
#
# Rows as in awl_lists.py.

from awl_lists import NONE_DE, NONE_EN

# Links between the rooms of a nine-room network: the values are the link
# codes of the room graph (doors below 30 and above 100, openings 30..100).
# A door code plus 5 is a door standing open, as older projects stored it;
# those codes (set "O") are offered only to a room that has one, the others
# (set "GO") to every room.
_DOORS = [
    (10, "T\u00fcr mit Dichtung", "Sealed door"),
    (20, "T\u00fcr ohne Dichtung", "Unsealed door"),
    (120, "T\u00fcr mit \u00dcberstr\u00f6m\u00f6ffnung", "Door with transfer opening"),
]
_GAPS = [
    (0, "Standardspalt", "standard gap"),
    (1, "Spalt 10 mm", "10 mm gap"),
    (2, "Spalt 15 mm", "15 mm gap"),
]


def _door_rows(offset, set_, suffix_de, suffix_en):
    rows = []
    for base, de, en in _DOORS:
        for g, gde, gen in _GAPS:
            if base == 120 and g == 2:
                continue  # the door with a transfer opening has two gap kinds
            rows.append((base + g + offset, f"{de}, {gde}{suffix_de}", f"{en}, {gen}{suffix_en}", {"set": set_}))
    return rows


LISTS = [
    (11220, "Verbindung zum Nachbarraum", [(-1, NONE_DE, NONE_EN, {"pic": "Aw_Loe", "set": "GO"})]
     + _door_rows(0, "GO", "", "")
     + [
         (30, "\u00d6ffnung 150 cm\u00b2", "Opening 150 cm\u00b2", {"set": "GO"}),
         (31, "\u00d6ffnung 300 cm\u00b2", "Opening 300 cm\u00b2", {"set": "GO"}),
         (40, "\u00d6ffnungen 2 x 150 cm\u00b2", "Openings 2 x 150 cm\u00b2", {"set": "GO"}),
         (50, "Offener Durchgang", "Open passage", {"set": "GO"}),
     ]
     + _door_rows(5, "O", " (offen stehend)", " (standing open)")),
]
