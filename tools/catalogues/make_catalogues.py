#!/usr/bin/env python3
"""Writes the product catalogues of data/catalogues/ from one table per family.

Every product belongs to one maker, "Allgemein" ("Generic", maker number 5),
and is a generic product of its kind: the values are typical figures of the
appliance or product class, not the data of any maker's product. Sources of
the values are named per family in data/README.md.

Layout of a catalogue line (fields separated by ";"):
  1 value (the maker or type number), 2 code set, 3 "00", 4-6 pictures,
  7-9 the three texts, 10 the remark, 11 and further: the data text that a
  chosen line spreads over the fields its selection row governs, in the order
  of that row's field list. "~" marks a field the product does not give, "*"
  a number the program derives, "code|text" a selection with its own text.

Texts that differ by language are "$S<entry>" references into the language
file (uncited entries from 2700 on, worded in tools/texts/lng_entries_b.py).

Run from anywhere: python3 tools/catalogues/make_catalogues.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "data", "catalogues")

MAKER = 5
MAKER_TEXT = "$S2700"  # Allgemein / Generic

# Flue-gas mass-flow coefficients of the fuels (EN 13384-1, table B.1, as the
# engine holds them): m = (e / CO2 + d) x QF / 1000 kg/s, QF in kW, CO2 as a
# fraction.
FUEL_MASS_FLOW = {10: (0.0494, 0.046), 20: (0.0375, 0.053), 80: (0.0689, 0.076), 85: (0.0666, 0.06)}
# The fuels an appliance is approved for, by their letters (the program's
# fuel letters: "\u00d6" heating oil, "E" natural gas, "H" log wood, "P"
# wood pellets): the first letter names the fuel the catalogue's values were
# measured with, and the program scales them when the user burns another.
FUEL_LETTERS = {10: "\u00d6", 20: "E", 80: "H", 85: "P"}


def num(v):
    """A number as the catalogue writes it: plain decimal, no trailing zeros."""
    if isinstance(v, str):
        return v
    s = ("%.6f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def mass_flow(fuel, qn, eta, co2):
    e, d = FUEL_MASS_FLOW[fuel]
    return round((e / co2 + d) * qn / eta / 1000.0, 4)


def line(value, texts, data, codes=""):
    """One catalogue line: value, code set, "00", three empty pictures, three
    texts, an empty remark, then the data fields."""
    t = list(texts) + [""] * (3 - len(texts))
    fields = [str(value), codes, "00", "", "", ""] + t + [""] + [num(x) for x in data]
    for f in fields:
        if ";" in f or "\r" in f or "\n" in f:
            raise SystemExit("field holds a separator: %r" % f)
    return ";".join(fields)


def ordered(names, values):
    unknown = set(values) - set(names)
    if unknown:
        raise SystemExit("unknown fields: %s" % sorted(unknown))
    return [values.get(n, "~") for n in names]


# ---- chimney and flue products (vbx_SCH, types 100001 + 10 x maker) ----------------

# The governed fields of a flue product's type row, for the flue section
# ("part") and, in a two-section product, the outer section ("part2").
SCH_FIELDS = [
    "Kategorie", "KlassifizFuer", "Klassifiz", "KlassifizTeil", "Tmax", "NPH", "FU", "Korr", "RussB",
    "XC", "XTR", "XL", "XV", "XLMat", "XLDicke", "XOrt", "XBrand", "XAussen", "FUPellets", "(free)",
    "PortalOrdner", "QForm", "Dmin", "Dmax", "EckenRadius", "DANr", "IWRauh", "MArt",
    "Mantel.Bez", "Mantel.Dicke", "Mantel.Wdw", "S1.Mat", "S1.Dicke", "S1.Wlz", "S2.Mat", "S2.Dicke", "S2.Wlz",
    "iGeoDicke", "iMufDicke", "RiSpaMatE", "RiSpaWLZ", "Zulassungen", "ZulGegenstand", "ZulGueltigBis",
    "ZulassungenX", "ZulassungenXX", "DownLE1", "DownLE2", "DownCE", "DownZ1", "DownZ2", "SpezWidANr",
    "TessmarQV",
    "QS2.QForm", "QS2.QX", "QS2.QY", "QS2.EckenRadius", "IWRauh2", "MArt2", "Mantel2.Bez", "Mantel2.Dicke",
    "Mantel2.Wdw", "S21.Mat", "S21.Dicke", "S21.Wlz", "S22.Mat", "S22.Dicke", "S22.Wlz", "S23.Mat",
    "S23.Dicke", "S23.Wlz", "XXL", "XXZulassung", "XXZulGegenstand", "XXZulGueltigBis",
    "KlassifizVorspann",
]
assert len(SCH_FIELDS) == 76

# Values: roughness from EN 13384-1, table B.4 (metal and plastic 1.0 mm,
# ceramic 1.5 mm, brick masonry 5.0 mm); conductivities of stainless steel and
# mineral wool derived by the program ("*"), PP 0.22 W/(m K); thermal
# resistance of a three-wall ceramic chimney 0.65 m2K/W and of solid brick
# masonry one brick thick, 240 mm at 0.81 W/(m K), 0.30 m2K/W. Classes after EN 1856-1/-2,
# EN 13063-1, EN 14471 and DIN V 18160-1.
SCH_FAMILIES = [
    # Single-wall stainless-steel liner and connecting pipe (EN 1856-2).
    (1, "$S2706", "EN 1856-2 - T200 P1 W V2 L50060 O50", dict(
        Kategorie=30001, Tmax=473, NPH=20, FU=2, Korr=2, RussB=1, XC=50, XV=2, XLMat=50, XLDicke=60,
        QForm=1, Dmin=0.08, Dmax=0.3, IWRauh=0.001, MArt=1, **{"S1.Mat": 200, "S1.Dicke": 0.0006, "S1.Wlz": "*"},
        Zulassungen="EN 1856-2) T200 P1 W V2 L50060 O50", SpezWidANr=0, KlassifizVorspann="EN 1856-2")),
    # Double-wall stainless-steel system chimney, 30 mm mineral wool (EN 1856-1).
    (2, "$S2707", "EN 1856-1 - T600 N1 W V2 L50050 G50", dict(
        Kategorie=30002, Tmax=873, NPH=10, FU=2, FUPellets=2, Korr=12, RussB=3, XC=50, XV=2, XLMat=50,
        XLDicke=50, QForm=1, Dmin=0.08, Dmax=0.35, IWRauh=0.001, MArt=1,
        **{"S1.Mat": 200, "S1.Dicke": 0.0005, "S1.Wlz": "*", "S2.Mat": 400, "S2.Dicke": 0.03, "S2.Wlz": "*"},
        Zulassungen="EN 1856-1) T600 N1 W V2 L50050 G50", SpezWidANr=0, KlassifizVorspann="EN 1856-1")),
    # Ceramic liner in an insulated shaft, three-wall system chimney
    # (EN 13063-1; liner after EN 1457-1 class A1N1).
    (3, "$S2709", "EN 13063-1 - T400 N1 D 3 G50 L90", dict(
        Kategorie=38000, Tmax=673, NPH=10, FU=1, FUPellets=1, Korr=3, RussB=3, XC=50, XL="90|90",
        QForm=1, Dmin=0.12, Dmax=0.25, IWRauh=0.0015, MArt=2,
        **{"Mantel.Bez": 165, "Mantel.Dicke": 0.1, "Mantel.Wdw": 0.65, "S1.Mat": 101, "S1.Dicke": 0.01,
           "S1.Wlz": "*"},
        Zulassungen="EN 13063-1) T400 N1 D 3 G50 L90", ZulassungenX="EN 1457-1 A1N1", SpezWidANr=0,
        KlassifizVorspann="EN 13063-1")),
    # Masonry chimney of solid brick, one brick (240 mm) thick.
    (4, "$S2710", "DIN V 18160-1 - T400 N1 D 3 G50", dict(
        Kategorie=36000, Tmax=673, NPH=10, FU=1, FUPellets=1, Korr=3, RussB=3, XC=50,
        QForm=3, Dmin=0.135, Dmax=0.25, IWRauh=0.005, MArt=2,
        **{"Mantel.Bez": 122, "Mantel.Dicke": 0.24, "Mantel.Wdw": 0.3, "S1.Mat": 700},
        Zulassungen="DIN V 18160-1) T400 N1 D 3 G50", SpezWidANr=0, KlassifizVorspann="DIN V 18160-1")),
    # Plastic (PP) flue pipe for condensing appliances (EN 14471).
    (5, "$S2711", "EN 14471 - T120 P1 O W 2 O00 I E", dict(
        Kategorie=30001, Tmax=393, NPH=20, FU=2, FUPellets=2, Korr=2, RussB=1, XC=0, XOrt=1, XBrand=50,
        QForm=1, Dmin=0.06, Dmax=0.2, IWRauh=0.001, MArt=1, **{"S1.Mat": 121, "S1.Dicke": 0.002, "S1.Wlz": 0.22},
        Zulassungen="EN 14471) T120 P1 O W 2 O00 I E", SpezWidANr=0, KlassifizVorspann="EN 14471")),
]


def concentric(value, d, d_air):
    """Concentric air-flue system: PP flue inside a galvanised steel air pipe;
    the combustion air flows counter to the flue gas (EN 14471)."""
    return (value, "$S2712 %d/%d" % (round(d * 1000), round(d_air * 1000)), "EN 14471 - T120 P1 O W 2 O00 I E", dict(
        Kategorie=31001, Tmax=393, NPH=20, FU=2, FUPellets=2, Korr=2, RussB=1, XC=0, XOrt=1, XBrand=50,
        QForm=1, Dmin=d, Dmax=d, IWRauh=0.001, MArt=1, **{"S1.Mat": 121, "S1.Dicke": 0.002, "S1.Wlz": 0.22},
        RiSpaMatE=530, Zulassungen="EN 14471) T120 P1 O W 2 O00 I E", SpezWidANr=0,
        **{"QS2.QForm": 1, "QS2.QX": d_air, "IWRauh2": 0.001, "MArt2": 1, "S21.Mat": 211, "S21.Dicke": 0.0006,
           "S21.Wlz": "*"},
        KlassifizVorspann="EN 14471"))


SCH_FAMILIES += [concentric(6, 0.06, 0.1), concentric(7, 0.08, 0.125), concentric(8, 0.11, 0.16)]


# The code set of a flue product: the letters of the product rows that offer
# it (the category's filter letters of its flue-carrying part: J one
# pipe, B two pipes; the shafts A, C, E and F are left out), V where it
# serves as a connecting piece, 1 where that connecting piece carries
# combustion air in its annular gap. A line without letters is offered under
# every category: a concentric air-flue system was offered under a
# three-wall chimney.
SCH_LETTERS = {31001: "JBV1"}


def sch_lines():
    out = ["Nr;Code;Kz;Bild;;;Hersteller;Typ;Bauart;Bemerkung",
           "Hersteller aller Produktkataloge (Daten: Produktgruppe des Herstellers)",
           "#100000",
           line(MAKER, [MAKER_TEXT], [MAKER]),
           "Abgasanlagen des Herstellers (Text 3: Bezeichnung)",
           "#%d" % (100001 + 10 * MAKER)]
    for value, text, designation, values in SCH_FAMILIES:
        out.append(line(value, [text, "", designation], ordered(SCH_FIELDS, values),
                        SCH_LETTERS.get(values["Kategorie"], "")))
    return out


# ---- heat generators (vbx_WRZ, types 200000 + 100 x maker + category) -------------

WRZ_FIELDS = [
    "Kategorie", "Brennstoff", "ZulBstS",
    "QN2", "Eta2", "Co2W2", "mW2", "TW2", "PW2", "HGV2", "QNminAngegeben",
    "QN1", "Eta1", "Co2W1", "mW1", "TW1", "PW1", "HGV1",
    "QSAuto", "QS1.QForm", "QS1.QX", "QS1.QY", "WLALage", "QS2.QForm", "QS2.QX", "QS2.QY",
    "OKSeiten", "OKOeForm", "OKBoForm", "OKBoA", "OKOeH", "OKBoB",
    "MitGeblaese", "PWGeregelt", "BetriebOffen", "RSSVorh", "RSSOptional",
    "AufnDatumS", "AktuDatumS", "SerieS", "LandS", "ArtS", "SWS", "GGGS", "AWGS", "PortalOrdner", "HKIFeu",
    "Vaillant",
    "BIVStaub", "BIVStaubDatum", "BIVCO", "BIVCODatum", "BIVNOx", "BIVNOxDatum", "BIVCnHm", "BIVCnHmDatum",
    "BIVEta", "BIVEtaDatum", "BIVQuelle", "BIVBem", "ZulArt", "ZulNr", "ZulGegenstand", "ZulGueltigBis",
    "DownHE1", "DownHE2", "VbrLuft2", "VbrLuft1", "mVbrLuft2", "mVbrLuft1",
]
assert len(WRZ_FIELDS) == 70


class Family:
    """One heat-generator family: one category and fuel, a row per output.

    Per output: value, QN kW, outlet diameter m; the family gives efficiency,
    CO2 (fraction), flue-gas temperature K and draught need Pa (negative: the
    appliance delivers that positive pressure) at nominal load and, where the
    appliance modulates, the same at its least load (a fraction of QN)."""

    def __init__(self, key, title, category, fuel, text, rows, nominal, least=None, fan=1, regulated=1,
                 diverter=1, standard="", emissions=None, opening=None, air_ring=None):
        self.key, self.title, self.category, self.fuel, self.text = key, title, category, fuel, text
        self.rows, self.nominal, self.least = rows, nominal, least
        self.fan, self.regulated, self.diverter, self.standard = fan, regulated, diverter, standard
        self.emissions = emissions or {}
        # Open fireplaces: per row value the fire opening (open sides,
        # opening and hearth shape, hearth sides a and b, opening height, m).
        self.opening = opening or {}
        # Room-sealed appliances: the outer diameter (m) of the concentric
        # combustion-air spigot around each outlet diameter.
        self.air_ring = air_ring or {}

    def block(self):
        return 200000 + 100 * MAKER + self.category

    def values(self, qn, d):
        eta, co2, tw, pw = self.nominal(qn)
        v = dict(Kategorie=self.category, Brennstoff=self.fuel, ZulBstS=FUEL_LETTERS[self.fuel],
                 QN2=qn, Eta2=eta, Co2W2=co2, mW2=mass_flow(self.fuel, qn, eta, co2), TW2=tw, PW2=pw,
                 QSAuto=2, **{"QS1.QForm": 1, "QS1.QX": d}, WLALage=-1,
                 MitGeblaese=self.fan, PWGeregelt=self.regulated, BetriebOffen=1, RSSVorh=self.diverter,
                 RSSOptional=1, LandS="D", ZulArt="CE", ZulNr=self.standard, BIVQuelle=-1, **self.emissions)
        if d in self.air_ring:
            v.update(WLALage=1, **{"QS2.QForm": 1, "QS2.QX": self.air_ring[d]})
        if qn in self.opening:
            sides, shape, hearth, a, h, b = self.opening[qn]
            v.update(OKSeiten=sides, OKOeForm=shape, OKBoForm=hearth, OKBoA=a, OKOeH=h, OKBoB=b)
        if self.least is None:
            # Without a stated least load the program takes 60 % of the output.
            v.update(QNminAngegeben=1, QN1="*", Eta1="*", Co2W1="*", mW1="*", TW1="*", PW1="*", HGV1="*")
        else:
            share, eta1, co21, tw1, pw1 = self.least(qn)
            qn1 = round(qn * share, 1)
            v.update(QNminAngegeben=2, QN1=qn1, Eta1=eta1, Co2W1=co21, mW1=mass_flow(self.fuel, qn1, eta1, co21),
                     TW1=tw1, PW1=pw1)
        return v

    def lines(self):
        out = ["#%d %s" % (self.block(), self.title)]
        for value, qn, d in self.rows:
            out.append(line(value, ["%s %s kW" % (self.text, num(qn))],
                            ordered(WRZ_FIELDS, self.values(qn, d))))
        return out


# The concentric air-flue spigots of room-sealed condensing boilers: 80/125
# and 100/150 mm.
CONCENTRIC_SPIGOTS = {0.08: 0.125, 0.1: 0.15}

SOLID_EMISSIONS_BOILER = dict(BIVStaub=0.015, BIVCO=0.25, BIVEta=85)
SOLID_EMISSIONS_PELLET_BOILER = dict(BIVStaub=0.015, BIVCO=0.1, BIVEta=91)
SOLID_EMISSIONS_STOVE = dict(BIVStaub=0.03, BIVCO=1.0, BIVEta=78)
SOLID_EMISSIONS_PELLET_STOVE = dict(BIVStaub=0.02, BIVCO=0.2, BIVEta=90)

# Typical values of the appliance classes (DIN EN 13384-1 annex B defaults and
# the ranges of the product standards' test reports): condensing appliances
# 65 degC flue gas at 80/60 and 35 degC at 50/30, modulating 1:5; fan-burner
# boilers 160 degC; atmospheric gas boilers behind their draught diverter
# 110 degC at 5.5 % CO2; log-wood boilers 180-200 degC at 13 % CO2; stoves
# 290 degC at 10 % CO2 and the test draught of EN 13240, 12 Pa.
WRZ_FAMILIES = [
    Family("gas-condensing", "Gas-Brennwertkessel", 70, 20, "$S2731",
           [(1, 15, 0.08), (2, 24, 0.08), (3, 35, 0.08), (4, 49, 0.1)],
           lambda qn: (0.97, 0.09, 338, -45 if qn <= 24 else -60),
           lambda qn: (0.2, 0.98, 0.085, 308, -8),
           fan=2, regulated=2, standard="EN 15502-2-1", air_ring=CONCENTRIC_SPIGOTS),
    Family("gas-fan", "Gas-Heizkessel mit Geblaesebrenner", 20, 20, "$S2733",
           [(1, 30, 0.13), (2, 45, 0.15), (3, 60, 0.15), (4, 90, 0.18)],
           lambda qn: (0.92, 0.095, 433, 5),
           lambda qn: (0.6, 0.93, 0.09, 403, 2),
           fan=2, standard="EN 15502-2-1"),
    Family("gas-pressure", "Gas-Heizkessel mit Geblaese, Ueberdruck", 20, 20, "$S2744",
           [(11, 45, 0.13), (12, 60, 0.15), (13, 80, 0.15), (14, 100, 0.18)],
           lambda qn: (0.93, 0.095, 423, -50),
           lambda qn: (0.5, 0.94, 0.09, 393, -15),
           fan=2, regulated=2, standard="EN 15502-2-1"),
    Family("gas-atmospheric", "Gas-Heizkessel ohne Geblaese", 40, 20, "$S2735",
           [(1, 11, 0.11), (2, 18, 0.11), (3, 24, 0.13), (4, 28, 0.13)],
           lambda qn: (0.91, 0.055, 383, 3),
           diverter=2, standard="EN 15502-2-1"),
    Family("oil-condensing", "Oel-Brennwertkessel", 60, 10, "$S2737",
           [(1, 15, 0.08), (2, 20, 0.08), (3, 25, 0.1), (4, 30, 0.1)],
           lambda qn: (0.97, 0.13, 343, -30),
           lambda qn: (0.6, 0.98, 0.125, 318, -12),
           fan=2, standard="EN 15034", air_ring=CONCENTRIC_SPIGOTS),
    Family("oil", "Oel-Heizkessel", 10, 10, "$S2738",
           [(1, 18, 0.13), (2, 22, 0.13), (3, 27, 0.13), (4, 35, 0.15)],
           lambda qn: (0.92, 0.125, 433, 5),
           fan=2, standard="EN 303-1"),
    Family("pellet-boiler", "Pelletkessel", 59, 85, "$S2739",
           [(1, 10, 0.13), (2, 15, 0.13), (3, 20, 0.13), (4, 30, 0.15)],
           lambda qn: (0.92, 0.12, 423, 5),
           lambda qn: (0.3, 0.9, 0.09, 363, 3),
           fan=2, regulated=2, standard="EN 303-5", emissions=SOLID_EMISSIONS_PELLET_BOILER),
    Family("log-wood-boiler", "Scheitholzkessel", 50, 80, "$S2740",
           [(1, 20, 0.15), (2, 25, 0.15), (3, 30, 0.18), (4, 40, 0.18)],
           lambda qn: (0.9 if qn <= 25 else 0.91, 0.13, 473 if qn <= 25 else 453, 10 if qn <= 25 else 12),
           standard="EN 303-5", emissions=SOLID_EMISSIONS_BOILER),
    Family("wood-stove", "Kaminofen", 51, 80, "$S2742",
           [(1, 5, 0.15), (2, 6, 0.15), (3, 8, 0.15), (4, 10, 0.15)],
           lambda qn: (0.78, 0.1, 563, 12),
           standard="EN 13240", emissions=SOLID_EMISSIONS_STOVE),
    # Open fireplaces burn with much excess air: low CO2 and efficiency; the
    # opening decides their air demand. Keyed by output: one open side 0.8 m
    # wide and 0.6 m high, and a corner fireplace open on two sides.
    Family("open-fireplace", "Offener Kamin", 80, 80, "$S1870",
           [(1, 6, 0.25), (2, 8, 0.3)],
           lambda qn: (0.2, 0.03, 473, 10),
           standard="EN 13229",
           opening={6: (1, 4, 4, 0.8, 0.6, 0.5), 8: (2, 4, 4, 0.9, 0.65, 0.6)}),
    Family("pellet-stove", "Pelletofen", 57, 85, "$S2743",
           [(1, 6, 0.08), (2, 8, 0.08), (3, 10, 0.08)],
           lambda qn: (0.91, 0.09, 433, 3),
           lambda qn: (0.3, 0.9, 0.055, 343, 2),
           fan=2, regulated=2, standard="EN 14785", emissions=SOLID_EMISSIONS_PELLET_STOVE),
]


# An appliance the catalogue does not know: one line in the block of every
# category that asks for a type, named "Own appliance (<category>)". It gives
# no value ("~" everywhere but the category), so choosing it keeps what the
# user typed; the program keeps the type name typed before it (heaters/pages).
# Open fireplaces need no type, masonry heaters take their values from the
# masonry-heater module and category 100 has no block of its own (200000 +
# 100 x maker + category is a block of the next maker): none gets the line.
# Its number is OWN_TYPE + the category, so that the lines of a category
# group (10 and 16, 50 to 59 ...) stay apart in one list.
OWN_TYPE = 9000
OWN_TYPE_TEXT = "$S2792"  # Eigenes Ger\u00e4t / Own appliance
OWN_CATEGORIES = [10, 16, 20, 26, 30, 31, 32, 33, 34, 40, 41, 42, 43, 44, 50, 51, 52, 53, 54, 57, 58, 59, 60,
                  65, 70, 71, 75]
# The category names of the selection list of the heat-generator categories.
CATEGORY_LIST = 6010
CATEGORY_TITLE = {10: "Oel-Heizkessel", 20: "Gas-Heizkessel mit Geblaesebrenner", 40: "Gas-Heizkessel ohne Geblaese",
                  50: "Scheitholzkessel", 51: "Kaminofen", 57: "Pelletofen", 59: "Pelletkessel",
                  60: "Oel-Brennwertkessel", 70: "Gas-Brennwertkessel"}


def category_texts():
    """The text reference of every category in the category list."""
    texts, inside = {}, False
    with open(os.path.join(ROOT, "data", "lists", "vbx_AWL.CSV"), "rb") as f:
        for raw in f.read().decode("cp1252").split("\r\n"):
            if raw.startswith("#;"):
                inside = raw.split(";")[1] == str(CATEGORY_LIST)
            elif inside and raw.startswith(";"):
                fields = raw.split(";")
                texts[int(fields[1])] = fields[7]
    return texts


def own_line(category, texts):
    values = ["~"] * len(WRZ_FIELDS)
    values[WRZ_FIELDS.index("Kategorie")] = category
    # Nothing to take over automatically: the user types the outlet.
    values[WRZ_FIELDS.index("QSAuto")] = 1
    return line(OWN_TYPE + category, ["%s (%s)" % (OWN_TYPE_TEXT, texts[category])], values)


def wrz_lines():
    out = ["Nr;Code;Kz;Bild;;;Hersteller;Typ;Brennstoff;Bemerkung",
           "#200000 Hersteller",
           line(MAKER, [MAKER_TEXT], [MAKER])]
    # Families of one category share the block of that category.
    blocks = {}
    for family in WRZ_FAMILIES:
        blocks.setdefault(family.block(), []).append(family)
    texts = category_texts()
    for category in OWN_CATEGORIES:
        blocks.setdefault(200000 + 100 * MAKER + category, [])
    for block in sorted(blocks):
        category = block - 200000 - 100 * MAKER
        if blocks[block]:
            for i, family in enumerate(blocks[block]):
                out += family.lines()[(1 if i else 0):]
        else:
            out.append("#%d %s" % (block, CATEGORY_TITLE.get(category, "Kategorie %d" % category)))
        if category in OWN_CATEGORIES:
            out.append(own_line(category, texts))
    return out


# ---- accessories -----------------------------------------------------------------------

def accessory(header, base, rows, fields):
    out = [header, "#%d" % (base + MAKER)]
    for value, text, codes, values in rows:
        out.append(line(value, [text], ordered(fields, values), codes))
    return out


# Flue-gas dampers (type row fills Zeta[2] firing, Zeta[1] at rest).
AKL_FIELDS = ["Zeta2", "Zeta1"]
AKL_ROWS = [(d, "%s DN %d" % (t, d), "", dict(Zeta2=z2, Zeta1=50)) for t, z2, ds in (
    ("$S2748", 0.3, (130, 150, 180)), ("$S2749", 1.0, (110, 130))) for d in ds]
AKL_ROWS = [(i + 1,) + r[1:] for i, r in enumerate(AKL_ROWS)]

# Flue-gas heat exchangers behind an appliance.
WTS_FIELDS = ["AlterZetaDP", "Zeta", "dP2", "QX_Werz", "QS1.QX", "QNGrenz2", "QNGrenz1", "T1Grenz2", "T1Grenz1",
              "T2Grenz2", "T2Grenz1", "T22"]
WTS_ROWS = [(i + 1, "$S2750 DN %d" % d, "",
             dict(AlterZetaDP=2, dP2=dp, QX_Werz=d / 1000.0, **{"QS1.QX": d / 1000.0}, QNGrenz2=qmax, QNGrenz1=qmin,
                  T1Grenz2=723, T1Grenz1=423, T2Grenz2=473, T2Grenz1=373, T22=t2))
            for i, (d, dp, qmax, qmin, t2) in enumerate(((130, 6, 20, 4, 403), (150, 8, 30, 6, 413),
                                                         (180, 8, 45, 9, 413)))]

# Draught stabilisers: p = a1 m + a2 m^2 (m kg/s air), set range 10..40 Pa;
# fully open at about 40 Pa with 200, 300 and 450 m3/h.
NLV_FIELDS = ["Gruppe", "a1", "a2", "PNLmin", "PNLmax"]
NLV_ROWS = [(i + 1, "$S2753 DN %d" % d, "VS", dict(a1=0, a2=a2, PNLmin=10, PNLmax=40))
            for i, (d, a2) in enumerate(((130, 9000), (150, 4000), (180, 1800)))]

# Flue-gas and air silencers: absorption silencers of 1 m, loss of a straight
# pipe plus a small entry/exit coefficient; the extension adds 0.5 m.
ASD_FIELDS = ["AlterZetaDP", "Zeta", "dP", "Rauhigkeit", "D", "L", "QNmin", "QNmax", "Daempfung", "Dvon", "Dbis",
              "ErweiterungVorh", "(placeholder)"]


def silencer_rows(text, codes):
    rows = [(i + 1, "%s DN %d" % (text, round(d * 1000)), codes,
             dict(AlterZetaDP=1, Zeta=0.4, Rauhigkeit=0.001, D=d, L=1.0, QNmin=qmin, QNmax=qmax, Daempfung=db,
                  Dvon=d, Dbis=d, ErweiterungVorh=1))
            for i, (d, qmin, qmax, db) in enumerate(((0.13, 10, 50, 15), (0.15, 20, 80, 15), (0.18, 40, 150, 12)))]
    return rows


ASD_ROWS = silencer_rows("$S2759", "VS") + [
    (11, "$S2761 DN 150", "E", dict(AlterZetaDP=1, Zeta=0.2, Daempfung=6))]
LSD_ROWS = silencer_rows("$S2764", "")

# Fans: p = a0 + a1 (V/1000) + a2 (V/1000)^2 Pa with V in m3/h at the
# reference speed and 1.2 kg/m3; chimney-top fans ("K") and flue fans in the
# connecting piece ("Q").
SKV_FIELDS = ["Art", "a0", "a1", "a2", "a3", "a4", "DichteAbhaengig", "Vmin0", "Vmax0", "D", "Regelbar",
              "DrehzahlBezug", "Drehzahl0", "DrehzahlMin", "DrehzahlMax", "DCheck", "Lp", "Omega"]


def fan(value, text, codes, p0, vmax, d, lp):
    return (value, text, codes, dict(a0=p0, a1=0, a2=round(-p0 / (vmax / 1000.0) ** 2, 1), a3=0, a4=0,
                                     DichteAbhaengig=2, Vmin0=round(vmax * 0.1), Vmax0=vmax, D=d, Regelbar=2,
                                     DrehzahlBezug=1400, Drehzahl0=1400, DrehzahlMin=500, DrehzahlMax=1400,
                                     DCheck=2, Lp=lp))


SKV_ROWS = [fan(1, "$S2774 DN 200", "K", 150, 600, 0.2, 45), fan(2, "$S2774 DN 250", "K", 250, 1000, 0.25, 48),
            fan(11, "$S2784 DN 150", "Q", 120, 500, 0.15, 50)]

# Draught diverters: p = a2 x^2 with the flow x in m3/s, a resistance
# coefficient of 2 at 150 degC.
RSS_FIELDS = ["AlterZetaDP", "Zeta", "dP", "a0", "a1", "a2", "a3", "a4", "a5", "a6"]
RSS_ROWS = [(i + 1, "$S2787 DN %d" % d, "", dict(AlterZetaDP=3, Zeta=2, a0=0, a1=0, a2=a2, a3=0, a4=0, a5=0, a6=0))
            for i, (d, a2) in enumerate(((110, 9900), (130, 5100), (150, 2900)))]

# Outside-air inlets of the combustion-air network: air flow at 4 Pa.
ALD_FIELDS = ["ALDVol"]
ALD_ROWS = [(1, "$S2788", "", dict(ALDVol=6)), (2, "$S0167 DN 100", "", dict(ALDVol=25)),
            (3, "$S0167 DN 125", "", dict(ALDVol=40)), (4, "$S0167 DN 160", "", dict(ALDVol=65))]

HEAD = "Nr;Code;Kz;Bild;;;Typ;;;Bemerkung"
CATALOGUES = {
    "vbx_SCH.TXT": sch_lines,
    "vbx_WRZ.TXT": wrz_lines,
    "vbx_AKL.CSV": lambda: accessory(HEAD, 300000, AKL_ROWS, AKL_FIELDS),
    "vbx_WTS.CSV": lambda: accessory(HEAD, 400000, WTS_ROWS, WTS_FIELDS),
    "vbx_NLV.CSV": lambda: accessory(HEAD, 500000, NLV_ROWS, NLV_FIELDS),
    "vbx_ASD.CSV": lambda: accessory(HEAD, 600000, ASD_ROWS, ASD_FIELDS),
    "vbx_LSD.CSV": lambda: accessory(HEAD, 700000, LSD_ROWS, ASD_FIELDS),
    "vbx_SKV.CSV": lambda: accessory(HEAD, 800000, SKV_ROWS, SKV_FIELDS),
    "vbx_RSS.CSV": lambda: accessory(HEAD, 900000, RSS_ROWS, RSS_FIELDS),
    "vbx_ALD.CSV": lambda: accessory(HEAD, 1000000, ALD_ROWS, ALD_FIELDS),
}


def main():
    for name, make in CATALOGUES.items():
        data = ("\r\n".join(make()) + "\r\n").encode("cp1252")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
