# Selection lists of "vbx_AWL": the districts of the countries whose place
# lists are divided by district (list 3200 + the number the site pages take
# from the country). Rows as in awl_lists.py.

LISTS = [
    (3203, "Bezirke Frankreich", [
        (1, "\u00cele-de-France", "\u00cele-de-France"),
        (2, "Auvergne-Rh\u00f4ne-Alpes", "Auvergne-Rh\u00f4ne-Alpes"),
        (3, "Provence-Alpes-C\u00f4te d'Azur", "Provence-Alpes-C\u00f4te d'Azur"),
    ]),
    (3204, "Bezirke Italien", [
        (1, "Lombardei", "Lombardy"),
        (2, "Venetien", "Veneto"),
        (3, "Latium", "Lazio"),
    ]),
    (3205, "Bezirke T\u00fcrkei", [
        (1, "Marmararegion", "Marmara Region"),
        (2, "\u00c4g\u00e4isregion", "Aegean Region"),
        (3, "Zentralanatolien", "Central Anatolia"),
    ]),
]
