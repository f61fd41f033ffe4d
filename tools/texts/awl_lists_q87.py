# Selection lists of the product search pages: the year, the feature markers
# of the heat-generator and flue-product search lists and the pressure classes
# as the search compares them (N, P and H, each taking the better ones).
#
# Rows as in awl_lists.py.
from awl_lists import none_row

YEARS = [1990, 1995, 2000, 2005, 2010, 2012, 2014, 2016, 2018, 2020, 2022, 2024]

LISTS = [
    (8731, "Baujahr ab", [none_row()] + [(y, str(y), str(y)) for y in YEARS]),
    (8732, "Merkmale der W\u00e4rmeerzeuger", [
        none_row(),
        (1, "Emissionsgrenzwerte der 1. BImSchV eingehalten", "emission limits of the 1st BImSchV kept"),
        (2, "Produktdaten aus dem Herstellerportal", "product data from the manufacturer's portal"),
        (4, "raumluftunabh\u00e4ngig", "room-sealed"),
        (8, "mit allgemeiner bauaufsichtlicher Zulassung", "with a general building approval"),
    ]),
    (8733, "Merkmale der Abgasanlagen", [
        none_row(),
        (2, "Produktdaten aus dem Herstellerportal", "product data from the manufacturer's portal"),
        (8, "mit allgemeiner bauaufsichtlicher Zulassung", "with a general building approval"),
        (10, "Portaldaten und Zulassung", "portal data and approval"),
    ]),
    (8734, "Druckklassen der Suche", [
        none_row(),
        (1, "N - Unterdruck (und besser)", "N - negative pressure (and better)"),
        (2, "P - \u00dcberdruck (und besser)", "P - positive pressure (and better)"),
        (3, "H - hoher \u00dcberdruck", "H - high positive pressure"),
    ]),
]
