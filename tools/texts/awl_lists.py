# Selection lists of "vbx_AWL": list id, title and rows.
#
# A row is a tuple (value, German, English) or (value, German, English, opts)
# with opts a dict of: "set" the code set (field 2), "pic" the picture
# (field 4), "extra" the fields from 10 (remark) on. Texts that differ between
# the languages go into the language file (entries the program does not read
# by number) and the row refers to them with "$key"; a text equal in both
# languages is written into the row itself.
#
# Codes follow the domain code tables of the core (core/codes): heat-generator
# categories, fuels and their filter letters, chimney categories, cross-section
# shapes, countries, pressure, condensate and corrosion classes, fitting kinds
# of the resistance tables, material and annular-gap codes of the wall tables.

NONE_DE, NONE_EN = "keine Angabe", "not stated"


def none_row():
    return (-1, NONE_DE, NONE_EN, {"pic": "Aw_Loe"})


def other_row():
    return (0, "andere Angabe", "other", {"pic": "Aw_And"})


def counts(lo, hi):
    return [(n, str(n), str(n)) for n in range(lo, hi + 1)]


YES_NO = [(1, "nein", "no"), (2, "ja", "yes")]

# ---- heat generators ---------------------------------------------------------------

# Heat-generator categories. A family differs in the tens digit by fuel: oil
# in the tens 10, 30 and 60, gas in 20, 40 and 70, solid fuel in 50. Rows that
# name a text-table entry ("$S...", no English) show the same wording as the
# category caption of the heat-generator texts.
CATEGORIES = [
    (10, "$S1854", None),
    (16, "$S0620", None),
    (20, "$S0950", None),
    (26, "$S0958", None),
    (30, "$S1860", None),
    (31, "$S1859", None),
    (32, "$S1857", None),
    (33, "$S1855", None),
    (34, "$S1856", None),
    (40, "$S0947", None),
    (41, "$S0961", None),
    (42, "$S0954", None),
    (43, "$S0952", None),
    (44, "$S0953", None),
    (50, "$S0838", None),
    (51, "$S1862", None),
    (52, "$S1294", None),
    (53, "$S1289", None),
    (54, "$S1293", None),
    (57, "$S1917", None),
    (58, "$S1918", None),
    (59, "$S1916", None),
    (60, "$S1853", None),
    (65, "$S1858", None),
    (70, "$S0949", None),
    (71, "$S0035", None),
    (75, "$S0957", None),
    (80, "$S1870", None),
    (90, "Holzheizkessel", "wood boiler"),
    (91, "$S1134", None),
    (99, "sonstige Feuerst\u00e4tte", "other appliance"),
    (100, "$S2403", None),
]

# Fuel codes with their catalogue filter letter as code set.
FUELS = [
    (10, "Heiz\u00f6l EL", "fuel oil EL", "\u00d6"),
    (11, "Dieselkraftstoff", "diesel fuel", "D"),
    (12, "Heiz\u00f6l S", "heavy fuel oil", "W"),
    (13, "Heiz\u00f6l M", "medium fuel oil", "W"),
    (14, "Heiz\u00f6l L", "light heavy oil", "W"),
    (15, "Pflanzen\u00f6l", "vegetable oil", "B"),
    (20, "Erdgas E", "natural gas E", "E"),
    (21, "Erdgas LL", "natural gas LL", "L"),
    (25, "Biomethan", "biomethane", "M"),
    (30, "Stadtgas", "town gas", "S"),
    (31, "Kokereigas", "coke-oven gas", "S"),
    (40, "Fl\u00fcssiggas", "liquefied petroleum gas", "F"),
    (50, "Steinkohle", "hard coal", "K"),
    (60, "Koks", "coke", "T"),
    (70, "Braunkohlebriketts", "lignite briquettes", "R"),
    (80, "Scheitholz", "log wood", "H"),
    (81, "Holzhackschnitzel", "wood chips", "Z"),
    (85, "Holzpellets", "wood pellets", "P"),
    (86, "Getreide", "grain", "G"),
    (90, "sonstiger Brennstoff", "other fuel", "X["),
    (101, "Luft (kein Brennstoff)", "air (no fuel)", "1"),
    (102, "Luft, erw\u00e4rmt (kein Brennstoff)", "heated air (no fuel)", "2"),
]

# ---- flue products ------------------------------------------------------------------

# Category code, picture, German, English.
CHIMNEY_CATEGORIES = [
    (30001, "SKAT_R1", "Abgasleitung einwandig", "single-wall flue pipe"),
    (30002, "SKAT_R2", "Abgasleitung doppelwandig, ged\u00e4mmt", "double-wall flue pipe, insulated"),
    (31001, "SKAT_R1xR1", "Luft-Abgas-System, konzentrisch", "concentric air-flue system"),
    (31002, "SKAT_R1xR2", "Luft-Abgas-System, ged\u00e4mmtes Innenrohr", "air-flue system, insulated inner pipe"),
    (36000, "SKAT_S1", "Schornstein einschalig", "single-wall chimney"),
    (36001, "SKAT_S1xR1", "Abgasleitung im Schacht", "flue pipe in a shaft"),
    (36002, "SKAT_S1xR2", "doppelwandige Abgasleitung im Schacht", "double-wall flue pipe in a shaft"),
    (36100, "SKAT_S1_LS", "Schornstein mit Luftschacht", "chimney with air shaft"),
    (38000, "SKAT_S3", "Schornstein dreischalig", "three-wall chimney"),
    (38100, "SKAT_S3_LS", "Schornstein dreischalig mit Luftschacht", "three-wall chimney with air shaft"),
    (39000, "SKAT_S0", "bestehender Schacht", "existing shaft"),
]
CONNECTOR_CATEGORIES = [c for c in CHIMNEY_CATEGORIES if c[0] in (30001, 30002, 31001, 31002)]


def categories(rows, codes=None):
    return [(c, de, en, {"pic": pic}) for c, pic, de, en in rows if codes is None or c in codes]


SHAPES = [
    (1, "rund", "round"),
    (2, "oval", "oval"),
    (3, "quadratisch", "square"),
    (4, "rechteckig", "rectangular"),
    (5, "elliptisch", "elliptic"),
    (6, "Segmentbogen", "segmental arch"),
    (7, "Korbbogen", "basket arch"),
    (9, "rund (Formstein)", "round (moulded block)"),
    (111, "Ringspalt zwischen zwei Kreisen", "ring between two circles"),
    (113, "rund im Quadrat", "circle in a square"),
    (131, "zweiseitig", "two-sided"),
    (133, "Quadrat im Quadrat", "square in a square"),
]

PRESSURE_CLASSES = [
    (10, "N1 - Unterdruck", "N1 - negative pressure"),
    (11, "N2 - Unterdruck", "N2 - negative pressure"),
    (20, "P1 - \u00dcberdruck bis 200 Pa", "P1 - positive pressure up to 200 Pa"),
    (21, "P2 - \u00dcberdruck bis 200 Pa", "P2 - positive pressure up to 200 Pa"),
    (30, "H1 - \u00dcberdruck bis 5000 Pa", "H1 - positive pressure up to 5000 Pa"),
    (31, "H2 - \u00dcberdruck bis 5000 Pa", "H2 - positive pressure up to 5000 Pa"),
    (32, "H0 - \u00dcberdruck, ohne Leckageklasse", "H0 - positive pressure, no leakage class"),
    (40, "M1 - mittlerer \u00dcberdruck", "M1 - medium positive pressure"),
    (41, "M2 - mittlerer \u00dcberdruck", "M2 - medium positive pressure"),
]

# Wall-layer materials; code set "1" for materials of an inner pipe.
MATERIALS = [
    none_row()[:3] + ({"pic": "Aw_Loe"},),
    (100, "Schamotte", "fireclay", {"set": "1"}),
    (101, "Keramik", "ceramic", {"set": "1"}),
    (110, "Leichtbeton-Formstein", "lightweight-concrete block"),
    (120, "Ziegel-Formstein", "clay block"),
    (121, "PP", "PP", {"set": "1"}),
    (130, "Bimsbeton", "pumice concrete"),
    (140, "Vollziegel-Mauerwerk", "solid brick masonry"),
    (150, "Porenbeton", "aerated concrete"),
    (200, "Edelstahl", "stainless steel", {"set": "1"}),
    (210, "Stahl", "steel", {"set": "1"}),
    (211, "Stahl verzinkt", "galvanised steel"),
    (213, "Gusseisen", "cast iron", {"set": "1"}),
    (220, "Aluminium", "aluminium", {"set": "1"}),
    (230, "Kupfer", "copper"),
    # The 300 group are the clay and ceramic liners of system chimneys
    # (conductivity about 1 W/(m K), roughness 1.5 mm).
    (300, "Keramik-Innenrohr", "ceramic liner", {"set": "1"}),
    (400, "Mineralwolle", "mineral wool"),
    (411, "Keramikfaser", "ceramic fibre"),
    (420, "Kalziumsilikat", "calcium silicate"),
    (450, "D\u00e4mmschale", "insulating shell"),
    (500, "Luftspalt, ruhend", "still air gap"),
    (510, "Luftspalt, hinterl\u00fcftet", "ventilated air gap"),
    (700, "Mauerwerk", "masonry"),
    (14404, "Edelstahl 1.4404", "stainless steel 1.4404", {"set": "1"}),
    (14435, "Edelstahl 1.4435", "stainless steel 1.4435", {"set": "1"}),
    (14539, "Edelstahl 1.4539", "stainless steel 1.4539", {"set": "1"}),
    (14571, "Edelstahl 1.4571", "stainless steel 1.4571", {"set": "1"}),
]

# Inner-wall roughness (m) of each material, after the material groups of
# the wall calculation. A material row carries it after the remark field, so
# that choosing the inner material of a product also sets its roughness.
ROUGHNESS = {121: 0.005, 211: 0.002, 300: 0.0015, 400: 0.003, 411: 0.003, 420: 0.003, 450: 0.003, 500: 0,
             510: 0, 700: 0.005}


def with_roughness(rows):
    out = []
    for row in rows:
        code = row[0]
        if not isinstance(code, int) or code < 0:
            out.append(row)
            continue
        opts = dict(row[3]) if len(row) > 3 else {}
        opts["extra"] = ["", "%g" % ROUGHNESS.get(code, 0.001)]
        out.append(row[:3] + (opts,))
    return out


ANNULAR_GAPS = [
    (400, "mit D\u00e4mmstoff gef\u00fcllt (Mineralwolle)", "filled with insulation (mineral wool)"),
    (430, "mit Sch\u00fcttung gef\u00fcllt (Bl\u00e4hton)", "filled with loose fill (expanded clay)"),
    (500, "Luftspalt, ruhend", "still air gap"),
    (501, "Luftspalt ohne W\u00e4rmewirkung", "air gap without thermal effect"),
    (510, "Luftspalt, hinterl\u00fcftet", "ventilated air gap"),
    (520, "Luftspalt, hinterl\u00fcftet (Gleichstrom)", "ventilated air gap (co-current)"),
    (530, "Luftspalt, hinterl\u00fcftet (Gegenstrom)", "ventilated air gap (counter-current)"),
]

# Thermal-resistance designations of one-shell walls: code = R x 100 + 100.
RESISTANCE_GROUPS = [
    (100, "ohne W\u00e4rmed\u00e4mmung", "without insulation"),
    (112, "W\u00e4rmedurchlasswiderstand 0,12 m\u00b2K/W", "thermal resistance 0.12 m\u00b2K/W"),
    (122, "W\u00e4rmedurchlasswiderstand 0,22 m\u00b2K/W", "thermal resistance 0.22 m\u00b2K/W"),
    (140, "W\u00e4rmedurchlasswiderstand 0,40 m\u00b2K/W", "thermal resistance 0.40 m\u00b2K/W"),
    (165, "W\u00e4rmedurchlasswiderstand 0,65 m\u00b2K/W", "thermal resistance 0.65 m\u00b2K/W"),
]

# Fitting kinds of the resistance tables.
# Bends and segmented bends: tight, medium and wide radius, each with its
# coefficient per 90 degrees; junction pictures go by the branch angle.
RADII = [("eng", "tight"), ("mittel", "medium"), ("weit", "wide")]
# The last columns of a fitting row: its angle in degrees (0 for a fitting
# without one) and "*"; a fitting row brings its angle from them.
ANGLE_90 = ["", "90", "*"]
ANGLE_NONE = ["", "0", "*"]
BENDS = [
    (code, f"Bogen, {RADII[i][0]} (Zeta {k.replace('.', ',')})", f"bend, {RADII[i][1]} (zeta {k})", {"pic": "W_Bog90", "extra": ANGLE_90})
    for i, (code, k) in enumerate([(1, "0.5"), (2, "0.3"), (3, "0.2")])
] + [(11, "Knick", "mitred bend", {"pic": "W_Knick90", "extra": ANGLE_90})] + [
    (code, f"Segmentbogen, {n} Segmente, {RADII[i % 3][0]} (Zeta {k.replace('.', ',')})",
     f"segmented bend, {n} segments, {RADII[i % 3][1]} (zeta {k})", {"pic": f"W_SegBog{n}", "extra": ANGLE_90})
    for i, (code, n, k) in enumerate([(21, 2, "0.4"), (22, 2, "0.3"), (23, 2, "0.3"), (24, 3, "0.25"), (25, 3, "0.18"),
                                      (26, 3, "0.17"), (27, 4, "0.17"), (28, 4, "0.13"), (29, 4, "0.12")])
]
TEES = [(45 + i, f"Abzweig {w}\u00b0", f"branch {w}\u00b0", {"pic": f"W_T{w}", "extra": ["", str(w), "*"]})
        for i, w in enumerate((30, 45, 60, 87, 90))]
SECTION_CHANGES = [
    (50, "Querschnitts\u00e4nderung, scharfkantig", "change of section, sharp-edged", {"extra": ANGLE_NONE}),
    (51, "Querschnitts\u00e4nderung, gerundet", "change of section, rounded", {"extra": ANGLE_NONE}),
    (53, "Querschnitts\u00e4nderung, kegelig 30\u00b0", "change of section, conical 30\u00b0", {"extra": ANGLE_NONE}),
    (56, "Querschnitts\u00e4nderung, kegelig 60\u00b0", "change of section, conical 60\u00b0", {"extra": ANGLE_NONE}),
    (59, "Querschnitts\u00e4nderung, kegelig 90\u00b0", "change of section, conical 90\u00b0", {"extra": ANGLE_NONE}),
]
ENDS = [
    (70, "offenes Ende", "open end", {"extra": ANGLE_NONE}),
    (71, "Schutzgitter", "protective grille", {"extra": ANGLE_NONE}),
    (72, "Schutzgitter, engmaschig", "protective grille, fine mesh", {"extra": ANGLE_NONE}),
    (73, "Lamellengitter", "louvred grille", {"extra": ANGLE_NONE}),
    (80, "offenes Ende, Luftseite", "open end, air side", {"extra": ANGLE_NONE}),
    (81, "Schutzgitter, Luftseite", "protective grille, air side", {"extra": ANGLE_NONE}),
    (82, "Schutzgitter engmaschig, Luftseite", "protective grille fine mesh, air side", {"extra": ANGLE_NONE}),
    (83, "Lamellengitter, Luftseite", "louvred grille, air side", {"extra": ANGLE_NONE}),
]
FITTINGS = BENDS + TEES + SECTION_CHANGES + ENDS
# A bend at a junction takes no angle columns: its angle is the branch's
# own. A T-piece brings the angle its name says, as on the fitting rows.
JUNCTIONS = [(code, de, en, {"pic": opts["pic"]}) for code, de, en, opts in BENDS if code in (1, 2, 3, 11)] + TEES
BREECHINGS = [
    (61, "Hosenst\u00fcck 90\u00b0", "breeching 90\u00b0"),
    (63, "Hosenst\u00fcck 45\u00b0", "breeching 45\u00b0"),
    (68, "Hosenst\u00fcck 30\u00b0", "breeching 30\u00b0"),
]

# ---- site -------------------------------------------------------------------------------

# Country code, German, English, postcode digits, flag picture.
COUNTRIES = [
    (10, "Deutschland", "Germany", 5, "flag_d0"),
    (11, "\u00d6sterreich", "Austria", 4, "flag_a"),
    (12, "Schweiz", "Switzerland", 4, "flag_ch"),
    (20, "Gro\u00dfbritannien", "Great Britain", 7, "flag_gb"),
    (30, "Frankreich", "France", 5, "flag_f"),
    (40, "Italien", "Italy", 5, "flag_i"),
    (50, "Spanien", "Spain", 5, "flag_e"),
    (60, "Portugal", "Portugal", 7, "flag_p"),
    (70, "Niederlande", "Netherlands", 6, "flag_nl"),
    (80, "D\u00e4nemark", "Denmark", 4, "flag_dk"),
    (90, "Schweden", "Sweden", 5, "flag_s"),
    (100, "Norwegen", "Norway", 4, "flag_n"),
    (110, "Griechenland", "Greece", 5, "flag_gr"),
    (120, "Ungarn", "Hungary", 4, "flag_h"),
    (130, "Polen", "Poland", 5, "flag_pl"),
    (140, "T\u00fcrkei", "Turkey", 5, "flag_tr"),
    (150, "Russland", "Russia", 6, "flag_rus"),
    (160, "Slowakei", "Slovakia", 5, "flag_slk"),
    (170, "Slowenien", "Slovenia", 4, "flag_slo"),
    (180, "Tschechien", "Czech Republic", 5, "flag_cz"),
    (190, "Bulgarien", "Bulgaria", 4, "flag_bg"),
    (220, "Finnland", "Finland", 5, "flag_fin"),
]

LANGUAGES = [
    ("Deutsch", "German", "flag_d0"), ("Englisch", "English", "flag_gb"),
    ("Franz\u00f6sisch", "French", "flag_f"), ("Italienisch", "Italian", "flag_i"),
    ("Spanisch", "Spanish", "flag_e"), ("Portugiesisch", "Portuguese", "flag_p"),
    ("Niederl\u00e4ndisch", "Dutch", "flag_nl"), ("D\u00e4nisch", "Danish", "flag_dk"),
    ("Schwedisch", "Swedish", "flag_s"), ("Norwegisch", "Norwegian", "flag_n"),
    ("Griechisch", "Greek", "flag_gr"), ("Ungarisch", "Hungarian", "flag_h"),
    ("Polnisch", "Polish", "flag_pl"), ("T\u00fcrkisch", "Turkish", "flag_tr"),
    ("Russisch", "Russian", "flag_rus"), ("Slowakisch", "Slovak", "flag_slk"),
    ("Slowenisch", "Slovenian", "flag_slo"), ("Tschechisch", "Czech", "flag_cz"),
    ("Bulgarisch", "Bulgarian", "flag_bg"), ("Kroatisch", "Croatian", "flag_hr"),
    ("Rum\u00e4nisch", "Romanian", "flag_ro"), ("Finnisch", "Finnish", "flag_fin"),
    ("Europ\u00e4isch (mehrsprachig)", "European (multilingual)", "flag_eu"),
]

# ---- air routing --------------------------------------------------------------------------

AIR_ROUTING = [
    (11, "raumluftabh\u00e4ngig", "room-air dependent"),
    (12, "raumluftabh\u00e4ngig, Luft \u00fcber Zuluftleitung in den Aufstellraum",
     "room-air dependent, air through a duct into the installation room"),
    # The vertical part is named as the project names it ("Schornstein",
    # "Abgasleitung" in a gas or oil project of several heat generators).
    (21, "raumluftunabh\u00e4ngig, Ringspalt von Verbindungsst\u00fcck und ((SchornX3S))",
     "room-sealed, annular gap of connecting piece and chimney"),
    (22, "raumluftunabh\u00e4ngig, Luft im Ringspalt des Verbindungsst\u00fccks",
     "room-sealed, air in the annular gap of the connecting piece"),
    (23, "raumluftunabh\u00e4ngig, Luft \u00fcber getrennten Luftschacht",
     "room-sealed, air through a separate air shaft"),
    (24, "raumluftunabh\u00e4ngig, Luft \u00fcber die Au\u00dfenwand",
     "room-sealed, air through the outer wall"),
    (25, "raumluftunabh\u00e4ngig, Luft \u00fcber eigene Luftleitung",
     "room-sealed, air through its own air duct"),
    (26, "raumluftunabh\u00e4ngig, Luft im Ringspalt ((SchornX2S,,des))",
     "room-sealed, air in the annular gap of the chimney"),
]

LISTS = [
    (104, "Anzahl Teilst\u00fccke", counts(1, 3)),
    # The cross-section text asks for the shape combined with the number of
    # flues (code + count x 10000); one flue reads as the plain shape.
    (200, "Querschnittsformen", SHAPES + [(10000 + v, de, en) for v, de, en in SHAPES]),
    (1110, "Sprachen", [(i + 1, de, en, {"pic": pic}) for i, (de, en, pic) in enumerate(LANGUAGES)]),
    (1210, "Eingabegrenzen", [
        (1, "Standardgrenzen", "standard limits"),
        (2, "erweiterte Grenzen", "extended limits"),
        (999999, "ohne Bereichspr\u00fcfung", "no range checks"),
    ]),
    (1240, "W\u00e4rmeerzeuger: Leistungsangabe", [
        (1, "Feuerungsw\u00e4rmeleistung eingeben", "enter the heat input"),
        (2, "Wirkungsgrad eingeben", "enter the efficiency"),
    ]),
    (1242, "W\u00e4rmeerzeuger: CO2 oder O2", [
        (1, "CO2-Gehalt eingeben", "enter the CO2 content"),
        (2, "O2-Gehalt eingeben", "enter the O2 content"),
    ]),
    (1246, "W\u00e4rmeerzeuger: Abgasmassenstrom", [
        (1, "Abgasmassenstrom berechnen", "compute the flue-gas mass flow"),
        (2, "Abgasmassenstrom eingeben", "enter the flue-gas mass flow"),
    ]),
    (1248, "W\u00e4rmeerzeuger: Verbrennungsluftmassenstrom", [
        (1, "Verbrennungsluftmassenstrom berechnen", "compute the combustion-air mass flow"),
        (2, "Verbrennungsluftmassenstrom eingeben", "enter the combustion-air mass flow"),
    ]),
    (1265, "gr\u00f6\u00dfter Betriebsdruck", [
        none_row(),
        (1, "nach Druckklasse des Produkts", "by the pressure class of the product"),
        (2, "200 Pa", "200 Pa", {"extra": ["", "200"]}),
        (3, "5000 Pa", "5000 Pa", {"extra": ["", "5000"]}),
    ]),
    (1311, "Norm Einfachbelegung", [
        (111, "DIN 4705-1", "DIN 4705-1"),
        (211, "DIN EN 13384-1", "DIN EN 13384-1"),
    ]),
    (1312, "Norm Mehrfachbelegung", [
        (112, "DIN 4705-3", "DIN 4705-3"),
        (212, "DIN EN 13384-2", "DIN EN 13384-2"),
    ]),
    (1321, "Norm Einfachbelegung Industrie", [
        (121, "DIN 4705-1 (Industrieanlagen)", "DIN 4705-1 (industrial installations)"),
        (221, "DIN EN 13384-1 (Industrieanlagen)", "DIN EN 13384-1 (industrial installations)"),
    ]),
    (1322, "Norm Mehrfachbelegung Industrie", [
        (122, "DIN 4705-3 (Industrieanlagen)", "DIN 4705-3 (industrial installations)"),
        (222, "DIN EN 13384-2 (Industrieanlagen)", "DIN EN 13384-2 (industrial installations)"),
    ]),
    (1330, "Verbrennungsluftnachweis Raumverbund", [
        (1, "nach Feuerungsverordnung", "by the firing ordinance"),
        (2, "nach Technischer Regel Gasinstallation", "by the technical rule for gas installations"),
    ]),
    (1331, "Verbrennungsluft\u00f6ffnungen", [
        (1, "nach Feuerungsverordnung", "by the firing ordinance"),
        (2, "nach Technischer Regel Gasinstallation", "by the technical rule for gas installations"),
    ]),
    (1332, "Verbrennungsluftleitungen", [
        (1, "nach Feuerungsverordnung", "by the firing ordinance"),
        (2, "nach Technischer Regel Gasinstallation", "by the technical rule for gas installations"),
    ]),
    (1431, "Speicherort der Adressen", [
        (1, "im Projekt", "in the project"),
        (2, "in der Adressdatei", "in the address file"),
        (3, "im Projekt und in der Adressdatei", "in the project and in the address file"),
    ]),
    (1631, "Anzahl Luftdurchl\u00e4sse", [(-1, "keine", "none", {"pic": "Aw_Loe"})] + counts(1, 10)),
    (3140, "L\u00e4nder", [(c, de, en, {"pic": pic, "extra": ["", str(digits), "0"]})
                          for c, de, en, digits, pic in COUNTRIES]),
    (4030, "Betriebsweise Druck", [
        (1, "Unterdruck", "negative pressure"),
        (2, "\u00dcberdruck", "positive pressure"),
        (11, "Unterdruck (automatisch)", "negative pressure (automatic)"),
        (12, "\u00dcberdruck (automatisch)", "positive pressure (automatic)"),
    ]),
    (4032, "Betriebsweise Feuchte", [
        (1, "trocken", "dry"),
        (2, "feucht", "wet"),
        (11, "trocken (automatisch)", "dry (automatic)"),
        (12, "feucht (automatisch)", "wet (automatic)"),
    ]),
    (4051, "Lage und Verlauf der Abgasanlage", [
        (1, "im Geb\u00e4ude", "inside the building"),
        (2, "an der Au\u00dfenwand", "on the outer wall"),
        (3, "teilweise im Geb\u00e4ude", "partly inside the building"),
        (4, "direkt \u00fcber dem W\u00e4rmeerzeuger", "directly above the heat generator"),
    ]),
    # Each air routing shows its pictogram "Aw_Luft" and the two-digit code.
    (4142, "Luftf\u00fchrung", [r + ({"pic": "Aw_Luft%02d" % r[0]},) for r in AIR_ROUTING]),
    (4143, "Luftf\u00fchrung (nur Gas)", [r + ({"pic": "Aw_Luft%02d" % r[0]},) for r in AIR_ROUTING if r[0] != 12]),
    (6010, "W\u00e4rmeerzeuger-Kategorien", [none_row()] + CATEGORIES),
    (6020, "W\u00e4rmeerzeuger-Kategorien im Raum", [none_row()] + [(c, de, en, {"set": "R"}) for c, de, en in CATEGORIES]),
    (6050, "Brennstoffe", [(c, de, en, {"set": s}) for c, de, en, s in FUELS]),
    (6200, "offene Seiten der Feuer\u00f6ffnung", [
        (1, "eine Seite offen", "open on one side"),
        (2, "zwei Seiten offen", "open on two sides"),
        (3, "drei Seiten offen", "open on three sides"),
        (4, "vier Seiten offen", "open on four sides"),
    ]),
    (6201, "Form der Feuerraumsohle", [
        (1, "rechteckig", "rectangular"),
        (2, "trapezf\u00f6rmig", "trapezoidal"),
        (3, "halbrund", "semicircular"),
        (4, "quadratisch", "square"),
    ]),
    (6202, "Form der Feuer\u00f6ffnung", [
        (1, "Segmentbogen", "segmental arch"),
        (2, "Korbbogen", "basket arch"),
        (3, "rechteckig, hochkant", "rectangular, upright"),
        (4, "rechteckig", "rectangular"),
    ]),
    (8012, "Kategorien Verbindungsst\u00fcck", categories(CONNECTOR_CATEGORIES)),
    (8013, "Kategorien Verbindungsst\u00fcck (Keramik)", categories(CONNECTOR_CATEGORIES, (30001, 30002))),
    (8014, "Kategorien Abgasanlage", categories(CHIMNEY_CATEGORIES)),
    (8016, "Kategorien Abgasanlage (Industrie)", categories(CHIMNEY_CATEGORIES, (30001, 30002, 36000, 36001, 36002, 38000))),
    (8130, "Druckklassen", PRESSURE_CLASSES),
    (8152, "Kondensatbest\u00e4ndigkeit", [
        (1, "D - trocken", "D - dry"),
        (2, "W - feucht", "W - wet"),
    ]),
    (8170, "Korrosionsbest\u00e4ndigkeit", [
        (1, "1 - Gas", "1 - gas"),
        (2, "2 - Gas, \u00d6l, Holz", "2 - gas, oil, wood"),
        (3, "3 - alle Brennstoffe", "3 - all fuels"),
        (12, "2 - Gas, \u00d6l, Holz und Pellets", "2 - gas, oil, wood and pellets"),
    ]),
    (8500, "Art der Wandbeschreibung", [
        none_row(),
        (1, "in Schichten", "in layers"),
        (2, "als Ganzes", "as a whole"),
    ]),
    (8510, "Mantelbezeichnungen Verbindungsst\u00fcck", [none_row()] + RESISTANCE_GROUPS),
    (8511, "Mantelbezeichnungen Abgasanlage", [none_row()] + RESISTANCE_GROUPS),
    (8512, "Werkstoffe", with_roughness(MATERIALS)),
    (8540, "Ringspalt", ANNULAR_GAPS),
    (8630, "Formst\u00fccke", [none_row()] + FITTINGS),
    (8632, "Formst\u00fccke, Enden", [none_row()] + ENDS),
    (8634, "\u00dcbergangsst\u00fccke", [none_row()] + SECTION_CHANGES),
    (8636, "Formst\u00fccke an Knoten", JUNCTIONS),
    (8680, "Lage des Hosenst\u00fccks", [
        (1, "seitlich", "at the side"),
        (2, "symmetrisch", "symmetrical"),
    ]),
    (8681, "Standardwiderstand Hosenst\u00fcck", [none_row()] + BREECHINGS),
    (8682, "Art des Hosenst\u00fccks", BREECHINGS),
    # The go-to row's targets (fields 11 on): action, page, element,
    # opening, room, the row to focus.
    (9270, "Gehe zu", [
        (1, "\u00dcbersicht", "overview", {"extra": ["", "0", "101", "-1", "-1", "-1", "0"]}),
        (2, "Abgasanlage", "chimney", {"extra": ["", "0", "103", "1", "-1", "-1", "0"]}),
        (3, "W\u00e4rmeerzeuger", "heat generators", {"extra": ["", "0", "61", "1", "-1", "-1", "0"]}),
        (4, "Verbindungsst\u00fcck", "connecting piece", {"extra": ["", "0", "87", "1", "-1", "-1", "0"]}),
        (5, "Verbrennungsluft", "combustion air", {"extra": ["", "0", "128", "-1", "-1", "-1", "0"]}),
        (6, "Druckbilanz", "pressure balance", {"extra": ["", "0", "126", "-1", "-1", "-1", "0"]}),
    ]),
    (11010, "Kategorie Verbrennungsluftverbund", [
        (1, "ein Aufstellraum", "one installation room"),
        (2, "Aufstellraum mit Nebenraum", "installation room with an adjoining room"),
        (3, "Raumverbund (bis neun R\u00e4ume)", "network of rooms (up to nine)"),
    ]),
    (11020, "Nutzungseinheit", [
        (100, "Wohnung", "flat"),
        (200, "Einfamilienhaus", "detached house"),
        (300, "Gewerbeeinheit", "business unit"),
        (400, "sonstige Nutzungseinheit", "other unit"),
    ]),
    (11040, "Raumbezeichnungen", [none_row()] + [(c, de, en, {"set": "A"}) for c, de, en in [
        (1, "Wohnzimmer", "living room"),
        (2, "K\u00fcche", "kitchen"),
        (3, "Bad", "bathroom"),
        (4, "Flur", "hall"),
        (5, "Keller", "cellar"),
        (6, "Heizraum", "boiler room"),
        (7, "Schlafzimmer", "bedroom"),
        (8, "Abstellraum", "store room"),
        (9, "Hauswirtschaftsraum", "utility room"),
    ]]),
    (11080, "Nutzung des Geb\u00e4udes", [
        (100, "Wohngeb\u00e4ude", "residential building"),
        (200, "B\u00fcrogeb\u00e4ude", "office building"),
        (300, "Werkstatt oder Gewerbe", "workshop or business"),
        (400, "Versammlungsst\u00e4tte", "place of assembly"),
    ]),
    (11090, "Haustyp", [
        (1, "freistehend, eingeschossig", "detached, one storey"),
        (2, "freistehend, zweigeschossig", "detached, two storeys"),
        (3, "Doppelhaush\u00e4lfte", "semi-detached house"),
        (4, "Reihenendhaus", "end-of-terrace house"),
        (5, "Reihenmittelhaus", "mid-terrace house"),
        (6, "Mehrfamilienhaus bis drei Geschosse", "apartment building up to three storeys"),
        (7, "Mehrfamilienhaus \u00fcber drei Geschosse", "apartment building above three storeys"),
    ]),
    # Way codes: the last digit is the device (2 an opening to the outside,
    # 3 a combustion-air duct, 4 a fan), the tens digit the variant; the
    # exhaust ducts 13 and 23 end at a window or door and at an outside-wall
    # window.
    (11110, "Zuluft des Raums", [
        (-1, NONE_DE, NONE_EN, {"pic": "Aw_Loe"}),
        (1, "keine Zuluft\u00f6ffnung", "no supply opening"),
        (2, "\u00d6ffnung ins Freie", "opening to the outside"),
        (3, "Verbrennungsluftleitung", "combustion-air duct", {"set": "1"}),
        (13, "Verbrennungsluftleitung mit Abschnitten", "combustion-air duct in sections", {"set": "1"}),
        (4, "Zuluftventilator", "supply-air fan", {"set": "1"}),
    ]),
    (11140, "Abluft des Raums", [
        (-1, NONE_DE, NONE_EN, {"pic": "Aw_Loe"}),
        (1, "keine Abluft", "no exhaust air", {"set": "A123456789"}),
        (2, "Abluft\u00f6ffnung ins Freie", "exhaust-air opening to the outside", {"set": "A123456789"}),
        (13, "Abluftleitung zu Fenster oder T\u00fcr", "exhaust-air duct to a window or door", {"set": "A"}),
        (23, "Abluftleitung zum Au\u00dfenwandfenster", "exhaust-air duct to an outside-wall window", {"set": "A"}),
        (4, "Abluftventilator", "exhaust-air fan", {"set": "A123456789"}),
    ]),
    # 11220 (links between rooms) is in awl_lists_a91.py: its values are the
    # link codes of the room graph.
    # Exhaust appliances: the tens digit is the family whose letter filters
    # the product list 11420 (1 D cooker hoods, 2 W dryers, 3 A extract
    # systems, 4 K small room fans, 5 S others).
    (11410, "weitere Abluftger\u00e4te", [none_row(), other_row()] + [(c, de, en, {"set": "R"}) for c, de, en in [
        (11, "Dunstabzugshaube", "cooker hood"),
        (21, "Abluft-W\u00e4schetrockner", "vented tumble dryer"),
        (23, "W\u00e4schetrockner mit Zusatzabluft", "tumble dryer with extra exhaust"),
        (31, "zentrale Abluftanlage", "central extract system"),
        (41, "Kleinraumventilator (Bad, WC)", "small-room fan (bathroom, toilet)"),
        (51, "sonstiges Abluftger\u00e4t", "other exhaust appliance"),
    ]]),
    (12000, "Ergebnisansicht", [
        (1, "Kurzfassung", "summary"),
        (2, "ausf\u00fchrlich", "detailed"),
    ]),
    (13320, "Eingabepr\u00fcfung", [
        (1, "Pr\u00fcfmeldungen anzeigen", "show the check messages"),
    ]),
    (16605, "Lage der Wand", [
        (1, "im Geb\u00e4ude", "inside the building"),
        (2, "im Freien", "outdoors"),
    ]),
    (17023, "Dachneigung", [(1000, "Flachdach", "flat roof")] +
     [(1000 + n, "%d\u00b0" % n, "%d\u00b0" % n) for n in range(1, 76)]),
    (17030, "Berechnungsweg Dachneigung", [
        (1234, "gegeben: hs und S", "given: hs and S"),
        (1324, "gegeben: hs und d", "given: hs and d"),
        (1423, "gegeben: hs und a", "given: hs and a"),
        (2413, "gegeben: S und a", "given: S and a"),
    ]),
    (17050, "Berechnungsweg BImSchV 2021", [
        (1, "At", "At"),
        (2, "Af", "Af"),
        (3, "A", "A"),
        (4, "h1", "h1"),
    ]),
    (20100, "Formst\u00fccke an Knoten (Systemkombination)", JUNCTIONS),
    (38012, "Kategorien Verbindungsst\u00fcck (Ausgabe 90)", categories(CONNECTOR_CATEGORIES, (30001, 30002))),
    (38014, "Kategorien Abgasanlage (Ausgabe 90)", categories(CHIMNEY_CATEGORIES, (30001, 30002, 36000, 36001, 36002))),
    (38630, "Formst\u00fccke (Herstellerkatalog)", [none_row()] + FITTINGS),
    (38634, "\u00dcbergangsst\u00fccke (Ausgabe 90)", [none_row()] + SECTION_CHANGES),
    (38636, "Formst\u00fccke an Knoten (Ausgabe 90)", JUNCTIONS),
    (78012, "Kategorien Verbindungsst\u00fcck (Ausgabe 100)", categories(CONNECTOR_CATEGORIES)),
    (78014, "Kategorien Abgasanlage (Ausgabe 100)", categories(CHIMNEY_CATEGORIES, (30001, 30002, 31001, 31002, 36001, 36002))),
    (88012, "Kategorien Abgasanlage (Ausgabe 150)", categories(CHIMNEY_CATEGORIES, (36000, 36001, 36100, 38000, 38100))),
    (88014, "Kategorien Abgasanlage (Ausgaben 110, 120)", categories(CHIMNEY_CATEGORIES, (30001, 30002, 31001, 36001, 36002, 36100))),
    (1430, "Art der Adress\u00fcbernahme", [
        (1, "Zwischenablage", "clipboard"),
        (2, "Zwischenablage, f\u00fcnf Zeilen", "clipboard, five lines"),
        (3, "Zwischenablage aus dem Mailprogramm", "clipboard from the mail program"),
        (4, "Austauschdatei", "exchange file"),
        (5, "Zwischenablage aus dem Adressbuch", "clipboard from the address book"),
        (6, "Austauschdatei mit Bauherr und Betreiber", "exchange file with owner and operator"),
        (7, "Adress\u00fcbergabe des Partnerprogramms", "address transfer of the partner program"),
        (8, "Austausch mit dem Angebotsprogramm", "exchange with the quotation program"),
    ]),
    (4100, "Ja/Nein", [none_row()] + YES_NO),
    (2220, "E-Mail: Anlage", [
        (-1, "keine Anlage", "no attachment"),
        (1, "das aktuelle Projekt", "the current project"),
        (2, "der Fehlerbericht", "the error report"),
    ]),
    (2230, "E-Mail: Betreff", [
        (0, "anderer Betreff", "other subject", {"pic": "Aw_And"}),
        (200, "Frage zum Programm", "Question about the program"),
    ]),
]
