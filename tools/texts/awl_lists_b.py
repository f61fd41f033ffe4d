# Selection lists of "vbx_AWL", second part: the lists of the option pages,
# the concept and accessory pages, the outlet rules, the printout layouts and
# the number rows whose drop-downs offer typical values.
#
# Rows as in awl_lists.py. A number row's list holds values in the stored unit
# (lengths in m, temperatures in K, pressures in Pa) and shows them as a
# heating engineer reads them.
from awl_lists import CATEGORIES, YES_NO, counts, none_row, other_row
import awl_lists


def rows_of(list_id):
    for i, _, rows in awl_lists.LISTS:
        if i == list_id:
            return rows
    raise SystemExit(f"list {list_id} missing")


def fmt(x):
    text = ("%.6f" % x).rstrip("0").rstrip(".")
    return text if text != "-0" else "0"


def nums(values, unit=""):
    """Typical values of a number row, written with their unit."""
    out = []
    for v in values:
        t = fmt(v) + (" " + unit if unit else "")
        out.append((fmt(v), t, t))
    return out


def kelvin(celsius):
    """Temperatures stored in K and shown in degrees Celsius."""
    return [(fmt(c + 273.15), fmt(c) + " \u00b0C", fmt(c) + " \u00b0C") for c in celsius]


def wall_layer_materials():
    """The materials of the free-standing flue's wall layers, marked by the
    layers they may form: I the inner (flue-gas) layer, D a middle layer,
    A the outer layer. Air gaps lie only between shells; insulation also
    lines the flue in the module's insulated walls, but never is the skin."""
    rows = []
    for r in rows_of(8512):
        code = r[0]
        if not isinstance(code, int) or code <= 0:
            rows.append(r)
            continue
        group = code // 100 if code < 10000 else 2
        if group == 5:
            layers = "D"
        elif group == 4:
            layers = "ID"
        elif r[3:] and r[3].get("set") == "1":
            layers = "IDA"
        else:
            layers = "DA"
        extra = dict(r[3]) if r[3:] else {}
        extra["set"] = layers
        rows.append((code, r[1], r[2], extra))
    return rows


def percent(fractions):
    return [(fmt(f), fmt(f * 100) + " %", fmt(f * 100) + " %") for f in fractions]




# Lists of option pages whose rows are a plain switch.
SWITCHES = [
    (1160, "Klang beim Programmstart"), (1162, "Klang beim Programmende"), (1164, "Klang beim Klicken"),
    (1230, "Leistungsangabe je W\u00e4rmeerzeuger w\u00e4hlbar"), (1261, "Gutachtermodus"),
    (1268, "freie Wahl der W\u00e4rmeerzeuger-Kategorie"), (1290, "Fenster\u00f6ffnungen addierbar"),
    (1292, "Fenster auch \u00fcber 35 kW"), (1294, "Mindestquerschnitte der Verbrennungsluft"),
    (1313, "Entwurf 2013 der DIN EN 13384-2"), (1342, "Anlagennorm Hausanlagen"),
    (1344, "Anlagennorm Industrieanlagen"), (1420, "Datenunterordner immer verwenden"),
    (1433, "mit Benutzerliste"), (1440, "Textexport schreiben"), (1442, "Textexport formatiert"),
    (1510, "Gruppenwert W\u00e4rmedurchlasswiderstand Verbindungsst\u00fcck"),
    (1512, "Gruppenwert W\u00e4rmedurchlasswiderstand Abgasanlage"),
    (1514, "Projektdateiname gleich Projektbezeichnung"), (1534, "Mindestquerschnitte SZ2"),
    (1536, "Fensterzuluft addierbar"), (1550, "auch Minimallast berechnen"),
    (1552, "auch ohne Nebenluft berechnen"), (1554, "auch vorhandenen Zustand berechnen"),
    (1556, "Mindesttemperatur nach DIN 4705 A1"), (1558, "Mindesttemperatur nach SVA"),
    (1560, "Str\u00f6mungsrauschen anzeigen"), (1565, "tats\u00e4chliche Werte Einfachbelegung"),
    (1566, "tats\u00e4chliche Werte Mehrfachbelegung"), (1570, "Keramikmodul immer anwenden"),
    (1638, "Meldungen automatisch schlie\u00dfen"), (1650, "Unterformular beim Verlassen schlie\u00dfen"),
    (1660, "Unterformulare automatisch \u00f6ffnen"), (1680, "Hersteller auch ohne Typen"),
    (6494, "konstanter Massenstrom der W\u00e4rmeerzeuger"), (17040, "BImSchV 2010"),
]

# Outlet fittings that are no catalogue product; the picture of a fitting is
# "B_Mue" and its six-digit code.
OUTLETS = [(c, de, en, "B_Mue%06d" % c) for c, de, en in [
    (90, "offene M\u00fcndung", "open outlet"),
    (91, "Abdeckplatte \u00fcber der M\u00fcndung", "cover plate above the outlet"),
    (92, "Abdeckhaube \u00fcber der M\u00fcndung", "cover hood above the outlet"),
    (94, "Deflektor", "deflector"),
    (95, "Regenhaube", "rain cap"),
    (101, "Schutzgitter", "protective grille"),
]]


# The fields a chosen outlet fitting fills: its shape value (plates and hoods
# 0.5, the others none) and its resistance coefficient, which the program
# derives from the kind ("*").
def outlet_fields(code):
    return ["", "0.5" if code in (91, 92) else "0", "*"]


# Print settings: target x 100 + layout; targets 1 printer, 2 clipboard,
# 3 text window, 4 report.
PRINT_TARGETS = [(100 + n, f"Drucker, Layout {n}", f"printer, layout {n}", {"set": "ABCD"}) for n in (1, 2, 3)] + [
    (201, "Zwischenablage", "clipboard", {"set": "ABCD"}), (301, "Textfenster", "text window", {"set": "ABCD"})]

MAKER_LISTS = [(1, "Favoriten", "favourites"),
               (2, "alle Hersteller des Katalogs", "all manufacturers of the catalogue")]

# The start page: the project addresses, the site or the concept.
PAGES = [(1, "Adressen des Projekts", "addresses of the project"), (2, "Standort", "site"),
         (3, "Konzept der Abgasanlage", "concept of the chimney")]

LISTS = [
    # ---- counts and sections ------------------------------------------------------
    (100, "Anzahl Formst\u00fccke", [(-1, "keine", "none", {"pic": "Aw_Loe"})] + counts(1, 20)),
    (112, "Abschnittsnummer", counts(1, 30)),
    (4010, "Anzahl Str\u00e4nge", counts(1, 30)),
    # The row's caption names the heat generators by the project's own German
    # term (Feuerst\u00e4tten or W\u00e4rmeerzeuger, "((Werz1P)) am Strang %%"),
    # which a list row cannot carry: the rows give the count and how they
    # join, with no noun and no word whose gender follows that term.
    (4020, "W\u00e4rmeerzeuger je Strang",
     [(101, "1, seitlich angeschlossen", "1, joining from the side")] +
     [(100 + n, f"{n}, alle seitlich angeschlossen", f"{n}, all joining from the side") for n in range(2, 11)] +
     [(201, "1, gerade angeschlossen", "1, joining straight")] +
     [(200 + n, f"{n}, davon {n - 1} seitlich und zuletzt 1 gerade angeschlossen",
       f"{n}, {n - 1} joining from the side and the last straight") for n in range(2, 11)]),
    # The masonry-heater counts of turns and baffles: "none" stands for a
    # count not given.
    (6770, "Anzahl", [none_row()] + counts(0, 20)),
    (6760, "Anzahl Z\u00fcge", counts(0, 20)),
    (9050, "Anzahl Kopien", counts(1, 10)),
    (1630, "Anzahl gesicherter Sitzungen", counts(1, 10)),

    # ---- option pages ---------------------------------------------------------------
    (1120, "Regionale Begriffe", [
        (1, "Deutschland (Schornstein)", "Germany (Schornstein)"),
        (2, "\u00d6sterreich (Rauchfang)", "Austria (Rauchfang)"),
        (3, "Schweiz (Kamin)", "Switzerland (Kamin)"),
    ]),
    (1140, "Farbsatz", [
        (1, "klassisch", "classic"), (2, "hell", "light"), (3, "kontrastreich", "high contrast"),
    ]),
    (1142, "Hervorhebung", [
        # The code is how much the field is lightened.
        (-1, "keine", "none", {"pic": "Aw_Loe"}), (10, "schwach", "slight"), (20, "mittel", "medium"),
        (40, "stark", "strong"),
    ]),
    # The row text is the name of the file the addresses are read from.
    (1432, "Datei der Adress\u00fcbernahme", [(1, "Adressen.txt", "Adressen.txt"), (2, "Adressen.csv", "Adressen.csv")]),
    (1610, "Eingabetaste", [
        (1, "nach einer Auswahl im Feld bleiben", "stay in the field after a choice"),
        (2, "zum n\u00e4chsten Eingabefeld", "to the next input field"),
    ]),
    # Click modes: act on a double click, on a second click or on the first.
    (1612, "Aktion beim Mausklick", [
        (1, "Doppelklick", "double click"), (2, "zweiter Klick", "second click"), (3, "einfacher Klick", "single click"),
    ]),
    (1614, "Aktion beim Mausklick in Listen", [
        (1, "Doppelklick", "double click"), (2, "zweiter Klick", "second click"), (3, "einfacher Klick", "single click"),
    ]),
    (1620, "Startseite", PAGES),
    (1622, "Bl\u00e4tterfolge", [
        (1, "Reihenfolge der Eingabe", "order of input"), (2, "Reihenfolge der Seitenliste", "order of the page list"),
    ]),
    (1634, "Abstand der Aktualisierungspr\u00fcfung", [
        (-1, "nie", "never", {"pic": "Aw_Loe"}), (1, "t\u00e4glich", "daily"), (7, "w\u00f6chentlich", "weekly"),
        (30, "monatlich", "monthly"),
    ]),
    (1640, "Detailstufe", [
        (5, "Grundlagen", "basic"), (9, "Standard", "standard"), (13, "alle Angaben", "all details"),
    ]),
    # Delay and duration count the ticks of the graphics window.
    (1662, "Verz\u00f6gerung Unterformular", nums([1, 2, 3, 5, 10, 20])),
    (2210, "E-Mail: Adresse", [
        (1, "Kundendienst", "customer service"), (2, "Vertrieb", "sales"),
    ]),
    (17045, "Regeln der BImSchV", [
        (1, "BImSchV bis 2021", "BImSchV until 2021"), (2, "BImSchV ab 2022", "BImSchV from 2022"),
    ]),
    (1266, "gr\u00f6\u00dfter Betriebsdruck", nums([200, 1500, 5000], "Pa")),

    # ---- site ---------------------------------------------------------------------------
    (3010, "Sicherheitsbeiwert Str\u00f6mung", nums([1.2, 1.5])),
    (3020, "Korrekturfaktor Temperaturinstabilit\u00e4t", nums([0.5, 1])),
    (3100, "Ortsliste", [
        (1, "keine Ortsliste", "no place list"), (2, "Ortsliste des Programms", "place list of the program", {"set": "B"}),
        (3, "eigene Ortsliste", "own place list", {"set": "B"}),
    ]),
    (3110, "H\u00f6he \u00fcber Meeresspiegel", nums([0, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500], "m")),
    (3152, "Adressliste", [(1, "erste Adresse", "first address")]),
    (3170, "Sortierspalte der Ortsliste", [
        (1, "Postleitzahl", "postcode", {"set": "B"}), (2, "Ort", "place", {"set": "B"}),
        (3, "H\u00f6he", "height", {"set": "B"})]),
    (3200, "Bezirke", [(64, "ohne Bezirk", "no district")]),
    (3300, "Umgebungstemperatur", kelvin([-15, -10, -5, 0, 5, 10, 15, 20])),

    # ---- concept ------------------------------------------------------------------------
    (4045, "Haus- oder Industrieanlage", [
        (1, "Hausanlage", "domestic installation"), (2, "Industrieanlage", "industrial installation"),
    ]),
    (4050, "Lage und Verlauf der Abgasanlage", rows_of(4051)),
    (4120, "Verbrennungsluftversorgung", [
        (1, "raumluftabh\u00e4ngig, Verbrennungsluft aus dem Aufstellraum",
         "room-air dependent, combustion air from the installation room"),
        (2, "raumluftunabh\u00e4ngig, Verbrennungsluft von au\u00dfen",
         "room-sealed, combustion air from outside"),
    ]),
    (4370, "M\u00fcndungshersteller", [(1, "ohne Hersteller", "no manufacturer")]),
    (4380, "M\u00fcndungsformst\u00fccke", [(c, de, en, {"pic": pic, "extra": outlet_fields(c)}) for c, de, en, pic in OUTLETS]),
    (44380, "M\u00fcndungsformst\u00fccke des Herstellers",
     [(c, de, en, {"pic": pic, "extra": outlet_fields(c)}) for c, de, en, pic in OUTLETS]),
    (84380, "M\u00fcndungsformst\u00fccke (Katalog)",
     [(c, de, en, {"pic": pic, "extra": outlet_fields(c)}) for c, de, en, pic in OUTLETS]),
    (4382, "Winkel am M\u00fcndungsformst\u00fcck", nums([0, 5, 10])),
    (4560, "Einbauort Schalld\u00e4mpfer", [
        (1, "im Verbindungsst\u00fcck", "in the connecting piece"), (2, "in der Abgasanlage", "in the chimney"),
    ]),
    # A group brings its characteristic (a1 in Pa s/kg, a2 in Pa s2/kg2) and
    # the range of its set pressure (Pa). The row beside the caption "Gruppe"
    # is a number's width: the group shows as its number.
    (4620, "Ger\u00e4tegruppe Nebenluftvorrichtung", [
        (1, "1", "1", {"extra": ["", "0", "9000", "10", "40"]}),
        (2, "2", "2", {"extra": ["", "0", "4000", "10", "40"]}),
        (3, "3", "3", {"extra": ["", "0", "1800", "10", "40"]}),
        (4, "4", "4", {"extra": ["", "0", "1000", "10", "50"]}),
    ]),
    (4660, "Einbauort Nebenluftvorrichtung", [
        (1, "im Verbindungsst\u00fcck", "in the connecting piece", {"set": "VOUE"}),
        (2, "in der Abgasanlage", "in the chimney", {"set": "SO"}),
        (12, "im Anschlussst\u00fcck der Abgasanlage", "in the base of the chimney", {"set": "VSU"}),
    ]),
    (4814, "Klimaregion der M\u00fcndung", [
        (1, "Region 1", "region 1"), (2, "Region 2", "region 2"),
    ]),
    (8825, "Kontakt zum Geb\u00e4ude", [
        (100, "frei stehend, ohne Kontakt", "free-standing, no contact", {"set": "AF"}),
        (125, "an einer Seite (25 %)", "on one side (25 %)", {"set": "A"}),
        (150, "an zwei Seiten (50 %)", "on two sides (50 %)", {"set": "A"}),
        (175, "an drei Seiten (75 %)", "on three sides (75 %)", {"set": "A"}),
        (200, "allseitig (100 %)", "on all sides (100 %)", {"set": "I"}),
    ]),

    # ---- accessories --------------------------------------------------------------------
    (4430, "Kennlinie a0", nums([-100, 0, 100])),
    (4431, "Kennlinie a1", nums([-100, 0, 100])),
    (4432, "Kennlinie a2", nums([-100, 0, 100])),
    (4433, "Kennlinie a3", nums([-100, 0, 100])),
    (4434, "Kennlinie a4", nums([-100, 0, 100])),
    (4440, "Volumenstrom Ventilator", nums([50, 100, 200, 500, 1000], "m\u00b3/h")),
    (4450, "Drehzahl", nums([1000, 1500, 2000, 2500, 3000], "1/min")),
    (4630, "Nebenluft a1", nums([50, 97, 200, 500])),
    (4632, "Nebenluft a2", nums([1000, 5000, 10000, 50000])),
    (4730, "D\u00fcsenverh\u00e4ltnis", nums([0.5, 0.7, 1])),
    (4816, "Winddruck an der M\u00fcndung", nums([0, 5, 10, 20, 40], "Pa")),

    # ---- outlet rules -------------------------------------------------------------------
    (4830, "H\u00f6he der M\u00fcndung", nums([0.4, 0.5, 1, 1.5, 2], "m")),
    (4832, "Abstand", nums([0.5, 1, 1.5, 2, 3, 5], "m")),
    (4834, "Dachneigung", nums([0, 15, 20, 25, 30, 35, 40, 45, 50, 60], "\u00b0")),
    (4836, "M\u00fcndung im Firstbereich", YES_NO),
    (4840, "L\u00e4nge", nums([1, 2, 5, 10, 20, 50, 100], "m")),
    (4842, "Abstand s0", nums([1, 2, 5, 10], "m")),
    (4844, "Abstand s1", nums([1, 2, 5, 10], "m")),
    (4846, "Abstand s2", nums([1, 2, 5, 10], "m")),
    (17002, "Brennstoffgruppe", [
        # Group 1 is the solid fuels: the outlet rules and the take-over from
        # the heat generators count it so.
        (1, "feste Brennstoffe", "solid fuels", {"set": "N"}),
        (2, "fl\u00fcssige und gasf\u00f6rmige Brennstoffe", "liquid and gaseous fuels", {"set": "N"}),
    ]),
    (17025, "Dachneigung", [(1000, "Flachdach", "flat roof", {"set": "AN"})] +
     [(1000 + p, f"{p}\u00b0", f"{p}\u00b0", {"set": "AN"}) for p in (10, 15, 20, 25, 30, 35, 40, 45, 50, 60)]),
    (17060, "Abstand", nums([1, 2, 5, 10, 15], "m")),
    (17070, "Berechnete H\u00f6he", nums([0.4, 1, 2], "m")),
    (17071, "Berechneter senkrechter Abstand", nums([0.4, 1, 2], "m")),
    (17072, "Berechneter waagerechter Abstand", nums([1, 2.3, 5], "m")),
    (17073, "Berechnete Neigung", nums([20, 30, 45], "\u00b0")),

    # ---- heat generators -----------------------------------------------------------------
    (6012, "W\u00e4rmeerzeuger-Kategorien (Ausgabe 160)", [none_row()] + CATEGORIES),
    (36010, "W\u00e4rmeerzeuger-Kategorien (Ausgabe 90)", [none_row()] + CATEGORIES),
    (6032, "Filterart", [
        (-1, "kein Filter", "no filter", {"pic": "Aw_Loe"}), (1, "nach Kategorie", "by category"),
        (2, "nach Nennw\u00e4rmeleistung", "by nominal heat output"),
    ]),
    (6040, "Herstellerliste", MAKER_LISTS),
    (8040, "Herstellerliste", MAKER_LISTS),
    (6206, "Ma\u00dfe der Feuer\u00f6ffnung", nums([0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.5], "m")),
    (6210, "W\u00e4rmeleistung", nums([5, 10, 15, 20, 25, 30, 50, 100], "kW")),
    (6211, "Gesamtw\u00e4rmeleistung", nums([50, 100, 400, 1000], "kW")),
    (6212, "Wirkungsgrad", percent([0.8, 0.85, 0.9, 0.95, 1])),
    (6230, "CO2-Gehalt", percent([0.06, 0.08, 0.09, 0.1, 0.12, 0.13])),
    (6232, "O2-Gehalt", percent([0.03, 0.05, 0.08, 0.1, 0.12])),
    (6240, "Abgasmassenstrom", nums([0.005, 0.01, 0.02, 0.05], "kg/s")),
    (6242, "Abgasvolumenstrom", nums([0.005, 0.01, 0.02, 0.05], "m\u00b3/s")),
    (6250, "Abgastemperatur", [(v, t, t, {"set": "A"}) for v, t, _ in kelvin([40, 60, 80, 100, 120, 160, 200, 250, 300])]),
    (6260, "F\u00f6rderdruck", nums([0, 5, 10, 15, 20, 50, 100], "Pa")),
    (6282, "Dampfmenge", nums([100, 500, 1000, 5000], "kg/h")),
    (6284, "Dampfdruck", nums([1, 5, 10, 16, 25], "bar")),
    (6286, "Speisewassertemperatur", kelvin([20, 60, 80, 100, 105])),
    (6410, "Anteil", percent([0, 0.25, 0.5, 0.75, 1])),
    (6462, "Diagrammgrenze", nums([50, 100, 200], "Pa")),
    (6510, "Kennlinie", [
        (11, "Kennlinie mit Nennlast", "characteristic at nominal load", {"set": "V"}),
        (12, "Kennlinie mit Nenn- und Minimallast", "characteristic at nominal and minimal load", {"set": "TV"}),
    ]),
    (6520, "Kennlinie x-Werte", nums([-100, 0, 100])),
    (6530, "Kennlinie y-Werte", nums([-100, 0, 100])),
    (6640, "W\u00e4rmeleistung des W\u00e4rmetauschers", nums([1, 5, 10, 50], "kW")),
    (6655, "Kondensatmenge", nums([0, 0.5, 1, 2], "kg/h")),
    (6810, "Lage des Verbrennungsluftanschlusses", [
        (1, "konzentrisch um den Abgasstutzen", "concentric around the flue spigot", {"set": "W"}),
        (2, "getrennt neben dem Abgasstutzen", "separate, beside the flue spigot", {"set": "W"}),
    ]),
    (6850, "Stufe der BImSchV", [none_row(), (1, "Stufe 1", "stage 1"), (2, "Stufe 2", "stage 2")]),
    (6852, "Feuerst\u00e4ttenart der BImSchV", [
        none_row(),
        (1, "Raumheizer mit Flachfeuerung", "room heater with flat firing", {"set": "H"}),
        (2, "Raumheizer mit F\u00fcllfeuerung", "room heater with filling firing", {"set": "H"}),
        (3, "Kachelofeneinsatz", "tiled-stove insert", {"set": "K"}),
        (4, "Herd f\u00fcr feste Brennstoffe", "solid-fuel cooker", {"set": "C"}),
        (5, "Kamineinsatz", "fireplace insert", {"set": "E"}),
        (6, "Pelletofen", "pellet stove", {"set": "P"}),
        (7, "Feuerst\u00e4tte f\u00fcr feste Brennstoffe", "solid-fuel appliance", {"set": "F"}),
    ]),
    (6861, "CO-Grenzwert", nums([0.25, 1.25, 1.5, 2, 2.5], "g/m\u00b3")),
    (6862, "Staubgrenzwert", nums([0.02, 0.04, 0.075, 0.1], "g/m\u00b3")),
    (6864, "CnHm-Grenzwert", nums([0.05, 0.1, 0.12], "g/m\u00b3")),
    (6963, "NOx-Grenzwert", nums([0.1, 0.2], "g/m\u00b3")),
    # The construction codes select the storage time (5, 8, 12 h) and every
    # other constant of the masonry-heater rules.
    (6695, "Bauart des Grundofens", [
        (10, "Grundofen, leichte Bauart", "masonry heater, light construction"),
        (20, "Grundofen, mittelschwere Bauart", "masonry heater, medium construction"),
        (30, "Grundofen, schwere Bauart", "masonry heater, heavy construction"),
    ]),
    (6696, "Abstand zur Verkleidung", nums([0, 0.02, 0.05, 0.1], "m")),
    (6697, "Aktive Oberfl\u00e4che", nums([2, 4, 6, 8, 10], "m\u00b2")),
    (6698, "Speicherdauer", nums([4, 8, 12, 24], "h")),
    (6699, "Spezifische W\u00e4rmeleistung", nums([0.5, 0.8, 1, 1.5], "kW/m\u00b2")),
    (6700, "Heizfl\u00e4chentemperatur", kelvin([40, 60, 80, 100])),
    # The air-supply codes select the air ratio of the fire chamber; the
    # entries name it for wood and for coal.
    (6712, "Verbrennungsluftzufuhr", [
        (10, "Luftzahl 2,4 (Holz) / 1,5 (Kohle)", "air ratio 2.4 (wood) / 1.5 (coal)"),
        (21, "Luftzahl 2,5 (Holz) / 1,7 (Kohle)", "air ratio 2.5 (wood) / 1.7 (coal)"),
        (25, "Luftzahl 2,8 (Holz) / 2,0 (Kohle)", "air ratio 2.8 (wood) / 2.0 (coal)"),
        (29, "Luftzahl 3,1 (Holz) / 2,3 (Kohle)", "air ratio 3.1 (wood) / 2.3 (coal)"),
        (30, "Luftzahl 3,2", "air ratio 3.2"),
    ]),
    (6765, "Wanddicke des Zugs", nums([0.05, 0.065, 0.1, 0.12, 0.24], "m")),
    (6768, "Umlenkung am Zugende", [
        none_row(), (1, "Umlenkung 90\u00b0", "90\u00b0 turn"), (2, "Umlenkung 180\u00b0", "180\u00b0 turn"),
    ]),
    (6780, "Anteil der w\u00e4rmeabgebenden Oberfl\u00e4che", [(p, f"{p} %", f"{p} %") for p in range(10, 101, 10)]),

    # ---- cross-sections, walls, products ------------------------------------------------
    (202, "Querschnittsformen", rows_of(200)[:12]),
    (220, "Fl\u00e4che", nums([0.01, 0.02, 0.04, 0.1], "m\u00b2")),
    (230, "Seitenverh\u00e4ltnis", nums([1, 1.5, 2, 3])),
    (8052, "Filter der Produktliste", [
        (-1, "kein Filter", "no filter", {"pic": "Aw_Loe"}), (1, "nach Kategorie", "by category"),
        (2, "nach Druckklasse", "by pressure class"),
    ]),
    (8056, "Dritte Spalte der Typenliste", [
        (1, "Bemerkung", "remark"), (2, "Druckklasse", "pressure class"),
    ]),
    (8120, "Klassifizierung f\u00fcr", [
        (1, "f\u00fcr das Innenrohr", "for the inner pipe"), (2, "f\u00fcr das ganze Produkt", "for the whole product"),
    ]),
    (8131, "Druckklassen", rows_of(8130)),
    (8150, "Temperaturklassen", [(t + 273, f"T{t}", f"T{t}") for t in (80, 100, 120, 140, 160, 200, 250, 300, 400, 450, 600)]),
    (8151, "Temperaturklassen", [(t + 273, f"T{t}", f"T{t}") for t in (80, 100, 120, 140, 160, 200, 250, 300, 400, 450, 600)]),
    (8153, "Kondensatbest\u00e4ndigkeit", rows_of(8152)),
    (8174, "Ru\u00dfbrandbest\u00e4ndigkeit", [
        (1, "O - nicht ru\u00dfbrandbest\u00e4ndig", "O - not soot-fire resistant"),
        (2, "G - ru\u00dfbrandbest\u00e4ndig", "G - soot-fire resistant"),
        (3, "G - ru\u00dfbrandbest\u00e4ndig, mit Abstand", "G - soot-fire resistant, with distance"),
    ]),
    (8176, "Abstand zu brennbaren Baustoffen", [none_row()] + nums([0, 20, 50, 75, 100, 200], "mm")),
    (8178, "Bezeichnung", [none_row(), (1090, "nach Zulassung", "by approval")]),
    (8182, "Verwendung", [none_row(), (1, "Verbindungsst\u00fcck", "connecting piece"), (2, "Abgasanlage", "chimney")]),
    (8184, "Werkstoff", [none_row()] + [(c, de, en) for c, de, en, *_ in
                                        [r for r in rows_of(8512) if isinstance(r[0], int) and r[0] > 0][:21]]),
    (8186, "Wanddicke", [none_row()] + nums([0.4, 0.5, 0.6, 0.8, 1, 1.5, 2], "mm")),
    (8187, "Einbauklasse", [none_row(), (1, "I - innen", "I - internal"), (2, "E - au\u00dfen", "E - external"),
                           (3, "B - innen und au\u00dfen", "B - internal and external")]),
    (8188, "Brandverhalten", [none_row()] + [(c, k, k) for c, k in
                                            [(11, "A1"), (12, "A2"), (20, "B"), (30, "C"), (40, "D"), (50, "E"), (60, "F")]]),
    (8189, "Abstandsklasse", [none_row(), (10, "L0", "L0"), (20, "L", "L"), (30, "L1", "L1")]),
    (8270, "Eckenradius", nums([0, 0.01, 0.02, 0.05], "m")),
    (8514, "Werkstoffe der Wandschichten", wall_layer_materials()),
    (8520, "Dicke des Mantels", nums([0.02, 0.03, 0.05, 0.1], "m")),
    (8522, "Dicke der Schicht", nums([0.001, 0.002, 0.02, 0.03, 0.05, 0.1, 0.115, 0.175, 0.24], "m")),
    (8531, "W\u00e4rmedurchlasswiderstand des Mantels", nums([0.12, 0.22, 0.4, 0.65], "m\u00b2K/W")),
    (8532, "W\u00e4rmeleitf\u00e4higkeit", nums([0.04, 0.1, 0.5, 1, 1.5, 15, 50], "W/(mK)")),
    (8550, "Rauigkeit", nums([0.0001, 0.001, 0.0015, 0.002, 0.005], "m")),
    (8622, "Winkel", nums([0, 15, 30, 45, 60, 87, 90], "\u00b0")),
    (8624, "Widerstandsbeiwert", nums([0.1, 0.3, 0.5, 1, 1.5, 2])),
    (8683, "Art des Hosenst\u00fccks", rows_of(8682)),
    (8700, "L\u00e4nge", nums([0.25, 0.5, 1, 2, 3, 5, 10], "m")),
    (8710, "Anteil", percent([0, 0.25, 0.5, 0.75, 1])),
    (8992, "Zulassungsnummer", [(1, "Zulassungsnummer eingeben", "enter the approval number")]),

    # ---- printout ------------------------------------------------------------------------
    (9010, "Ausgabeziel", PRINT_TARGETS + [(400, "Bericht", "report", {"set": "ABD"})]),
    (9012, "Ausgabeziel", PRINT_TARGETS),
    (9020, "Ausdruckart", [(c, de, en, {"set": "ABCD"}) for c, de, en in [
        (1, "Kurzausdruck", "short printout"), (2, "normaler Ausdruck", "normal printout"),
        (3, "erweiterter Ausdruck", "extended printout"), (8, "nur Anlagen", "attachments only"),
        (9, "Testseite", "test page"),
    ]]),
    (9052, "Faxnummer", [(1, "Faxnummer des Projekts", "fax number of the project", {"set": "CD"})]),
    (9112, "Schriftstil", [
        (1, "normal", "regular", {"set": "ABCD"}), (2, "kursiv", "italic", {"set": "ABCD"}),
    ]),
    (9120, "Schriftgrad", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([8, 9, 10, 11, 12, 14], "pt")]),
    (9130, "Durchschuss", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([0, 1, 2, 4], "pt")]),
    (9140, "Rand", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([0, 0.01, 0.02, 0.025, 0.03], "m")]),
    (9150, "Position", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([0.03, 0.045, 0.05, 0.06], "m")]),
    (9160, "Titelgestaltung", [
        (21, "wei\u00dfes Band", "white band", {"set": "ABCD"}), (22, "graues Band", "grey band", {"set": "ABCD"}),
    ]),
    (9166, "Druck der Piktogramme", [
        (1, "farbig", "in colour"), (2, "schwarz-wei\u00df", "black and white"),
    ]),
    (9176, "Logo", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([0, 0.01, 0.02, 0.03, 0.05], "m")]),
    (9220, "Projektsuchbegriff", [(0, "freier Text", "free text"), (1, "Projektbezeichnung", "project designation"),
                                  (2, "Ort", "place")]),
    (9450, "Position Telefonzeile", [(v, t, t, {"set": "ABCD"}) for v, t, _ in nums([0.05, 0.08, 0.1, 0.12], "m")]),

    # ---- combustion-air network -------------------------------------------------------
    (11041, "Raumbezeichnungen (Kurzform)", [r for r in rows_of(11040)]),
    (11095, "Luftwechsel n50", nums([1, 1.5, 3, 4, 6, 10], "1/h")),
    (11144, "Art der Luftleitung", [
        (1, "Zuluftleitung", "supply-air duct"), (2, "Abluftleitung", "exhaust-air duct"),
    ]),
    (11180, "Druckdifferenz", nums([0, 2, 4, 8], "Pa")),
    (11210, "Raumma\u00df", nums([2, 3, 4, 5, 6, 8, 10], "m")),
    (11214, "Raumh\u00f6he", nums([2.2, 2.4, 2.5, 2.75, 3], "m")),
    (11216, "Raumfl\u00e4che", nums([6, 10, 15, 20, 30, 50], "m\u00b2")),
    (11218, "Raumvolumen", nums([15, 25, 40, 60, 100, 150], "m\u00b3")),
    (11219, "Luftvolumenstrom", nums([15, 30, 60, 90, 120], "m\u00b3/h")),
    (11300, "Luftvolumenstrom", nums([30, 60, 100, 200, 400], "m\u00b3/h")),
    # Exhaust appliances by family letter (list 11410); the extra field is
    # the exhaust air flow in m3/h the type row takes over.
    (11420, "Hersteller und Typ", [none_row(), other_row()] + [
        (c, de, en, {"set": s, "extra": ["", v]}) for c, s, de, en, v in [
            (101, "D", "Dunstabzugshaube, Wandmontage", "cooker hood, wall-mounted", "400"),
            (102, "D", "Dunstabzugshaube, Inselmontage", "cooker hood, island", "600"),
            (201, "W", "Ablufttrockner 7 kg", "vented dryer 7 kg", "180"),
            (202, "W", "Ablufttrockner 9 kg", "vented dryer 9 kg", "220"),
            (301, "A", "Wohnungsl\u00fcftung, Abluft", "flat ventilation, extract", "120"),
            (401, "K", "Kleinraumventilator 60", "small-room fan 60", "60"),
            (402, "K", "Kleinraumventilator 100", "small-room fan 100", "100"),
            (501, "S", "Absaugung, allgemein", "extraction, general", "150"),
        ]]),
    (11430, "Luftvolumenstrom", nums([30, 60, 100, 200, 400], "m\u00b3/h")),
    (11460, "Verbrennungsluftstrom", nums([10, 20, 40, 100], "m\u00b3/h")),
    (11464, "Fenstergr\u00f6\u00dfe", nums([0.5, 0.8, 1, 1.2, 1.5], "m")),
    (11466, "Kippspalt", nums([0.05, 0.1, 0.15], "m")),
    (11470, "Brennstoffdurchsatz", nums([1, 2, 5, 10], "kg/h")),
    (11702, "\u00d6ffnungsberechnung", [
        none_row(), (1, "gekipptes Fenster", "tilted window"),
    ]),

    # ---- thermal calculation of the masonry heater and the liner -----------------------------------
    (15220, "Temperatur", kelvin([100, 200, 300, 400, 500, 800, 1000])),
    (15240, "Dauer", nums([10, 30, 60, 120, 180], "min")),
    (15250, "W\u00e4rme\u00fcbergangskoeffizient", nums([8, 10, 20, 50, 100], "W/(m\u00b2K)")),
    (15410, "Tabelle", [(10, "\u00dcbersicht", "overview"), (11, "Zeitverlauf", "course over time")]),
    (15510, "Chemische Belastung", [
        (1, "gering", "low"), (2, "mittel", "medium"), (3, "hoch", "high"),
    ]),
    (15520, "Entwurfslebensdauer", nums([10, 25, 50], "a")),
    # The designation after EN 13084-7 reads the product's pressure class
    # from these codes and the operating temperature class in degC.
    (15704, "Produkt", [(11, "Druckklasse H0", "pressure class H0"), (21, "Druckklasse H1", "pressure class H1"),
                        (22, "Druckklasse P1", "pressure class P1"), (23, "Druckklasse M1", "pressure class M1")]),
    (15706, "Betriebstemperatur", [(c, "%d \u00b0C" % c, "%d \u00b0C" % c) for c in [200, 400, 600, 750, 900, 1000]]),
] + [(i, title, YES_NO) for i, title in SWITCHES] + [
    # The categories of further fireplaces in a room, by the room's class.
    (6020 + n, f"W\u00e4rmeerzeuger-Kategorien im Raum (Klasse {n})", rows_of(6020)) for n in (1, 2, 3)
]
