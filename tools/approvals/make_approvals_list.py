#!/usr/bin/env python3
"""Writes the bundled approvals list data/lists/vbx_ZUL.TXT.

The list the program ships is an invented one: the makers, their towns'
pairing, the approval numbers and the products are made up (no real maker or
product is named). It has the size and the layout of a full national list so
that the approval search, its document marks and the details sheet work on it
as on the real list, which a licensed installation puts in its place.

One line per approved product, ";"-separated:
   1 running number        2 (empty)             3 "00"
   4 list picture (empty)  5, 6 (empty)          7 approval number
   8, 9 (empty)           10 product description
  11 maker                12 maker's town       13 issued on
  14 valid until          15 former approval number
  16 superseding number (set: the line is no longer listed)
  17 federal state        18, 19 (empty)
  20 material codes, caret-enclosed ("^ES,PPS^")
  21 component and mounting codes ("^SYS-S,DI^")
  22 kind of approval     23 subject
The first line is the block head "#;1;Zulassungen". Code page 1252, CR LF.

Run from anywhere: python3 tools/approvals/make_approvals_list.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "lists", "vbx_ZUL.TXT"))
LINES = 3000
SEED = 1856

FIRST = ["Arvel", "Brennwald", "Corvin", "Dellmar", "Ebsfeld", "Falkrin", "Gerwald", "Holmtal", "Isenbrück",
         "Jarnholt", "Kelvard", "Lindmoor", "Morvath", "Norrbeck", "Osterfeld", "Pallwitz", "Quendel",
         "Rastmoor", "Selvin", "Torvald", "Ulmbrecht", "Varnhold", "Wendrin", "Xantel", "Yllmar",
         "Zellhoff", "Aldrup", "Birkenau", "Carrow", "Dornfeld"]
SECOND = ["Abgastechnik", "Schornsteinbau", "Kamintechnik", "Abgassysteme", "Keramikwerk", "Edelstahlbau",
          "Rohrsysteme", "Feuerungstechnik"]
FORM = ["GmbH", "GmbH & Co. KG", "AG", "KG", "GmbH"]
TOWNS = [("Kassel", "Hessen"), ("Fulda", "Hessen"), ("Bielefeld", "Nordrhein-Westfalen"),
         ("Hamm", "Nordrhein-Westfalen"), ("Siegen", "Nordrhein-Westfalen"), ("Ulm", "Baden-W\u00fcrttemberg"),
         ("Heilbronn", "Baden-W\u00fcrttemberg"), ("Passau", "Bayern"), ("Bamberg", "Bayern"),
         ("Landshut", "Bayern"), ("Magdeburg", "Sachsen-Anhalt"), ("Halle", "Sachsen-Anhalt"),
         ("Zwickau", "Sachsen"), ("Plauen", "Sachsen"), ("Cottbus", "Brandenburg"), ("Rostock",
         "Mecklenburg-Vorpommern"), ("Kiel", "Schleswig-Holstein"), ("Oldenburg", "Niedersachsen"),
         ("Celle", "Niedersachsen"), ("Trier", "Rheinland-Pfalz"), ("Saarlouis", "Saarland"),
         ("Erfurt", "Th\u00fcringen"), ("Gera", "Th\u00fcringen"), ("Bremerhaven", "Bremen")]

# Product families: series, description, material codes, component codes,
# subject.
FAMILIES = [
    (1, "Schornstein aus Formsteinen mit Keramik-Innenrohr", "^LB,ST^", "^SCHO,FS^", "Schornstein"),
    (1, "Dreischaliger Schornstein mit D\u00e4mmschicht", "^LB,ST,MF^", "^SCHO,FS,DS^", "Schornstein"),
    (2, "Abgasanlage aus Edelstahl, doppelwandig", "^ES^", "^SYS-A,DI,FS^", "Abgasanlage"),
    (2, "Abgasleitung aus Edelstahl, einwandig", "^ES^", "^SYS-S,DI,RV^", "Abgasleitung"),
    (2, "Abgasleitung aus Aluminium", "^ALU^", "^SYS-S,DI^", "Abgasleitung"),
    (3, "Abgasleitung aus Kunststoff", "^PPS^", "^SYS-S,DI,FS^", "Abgasleitung"),
    (3, "Flexible Abgasleitung aus Kunststoff", "^PVDF^", "^MON-S,DI,VM^", "Abgasleitung"),
    (3, "Abgasleitung aus Kunststoff mit Schutzrohr", "^PFA,ES^", "^SYS-X,DI^", "Abgasleitung"),
    (4, "Keramik-Innenrohr im D\u00e4mmschacht", "^ST,LB^", "^SCHO,DS^", "Schornstein"),
    (4, "Abgasanlage aus Schamotte-Formsteinen", "^FS,NB^", "^SCHO,SF^", "Abgasanlage"),
    (5, "Luft-Abgas-System aus Edelstahl", "^ES,ALU^", "^LAS,SYS-A,DI^", "Luft-Abgas-System"),
    (5, "Luft-Abgas-Schornstein mit Keramik-Innenrohr", "^ST,LB^", "^LAS,SCHO^", "Luft-Abgas-System"),
    (2, "Verbindungsst\u00fcck aus emailliertem Stahl", "^S,GE^", "^MON-X,RV^", "Verbindungsst\u00fcck"),
    (2, "Abgasleitung aus Borosilikatglas", "^BSG^", "^SYS-S,DI,QV^", "Abgasleitung"),
    (1, "Au\u00dfenwand-Schornstein aus Leichtbeton", "^LB,AZ^", "^MON-A,SCHO^", "Schornstein"),
    (2, "Zertifizierte Abgasleitung ohne Zusatzangaben", "^X^", "^Z_1856^", "Abgasleitung"),
]
CLASSES = ["T120 P1 W 1 O00", "T160 H1 W 1 O00", "T200 P1 W 1 O20", "T400 N1 D 3 G50", "T450 N1 D 3 G50",
           "T600 N1 D 3 G50", "T250 H1 W 1 O30", "T120 P1 W 2 O10"]
KINDS = [("Allgemeine bauaufsichtliche Zulassung", 6), ("Allgemeine Bauartgenehmigung", 3),
         ("Allgemeine bauaufsichtliche Zulassung und Bauartgenehmigung", 1)]


def makers(rnd):
    names = set()
    out = []
    while len(out) < 120:
        name = "%s %s %s" % (rnd.choice(FIRST), rnd.choice(SECOND), rnd.choice(FORM))
        if name in names:
            continue
        names.add(name)
        out.append((name, rnd.choice(TOWNS)))
    return out


def date(rnd, first_year, last_year):
    return "%02d.%02d.%d" % (rnd.randint(1, 28), rnd.randint(1, 12), rnd.randint(first_year, last_year))


def main():
    rnd = random.Random(SEED)
    makers_ = makers(rnd)
    used = set()
    lines = ["#;1;Zulassungen"]
    n = 0
    while n < LINES:
        # A few large makers hold many approvals, most makers a handful.
        maker, (town, state) = makers_[rnd.randrange(12) if rnd.random() < 0.35 else rnd.randrange(len(makers_))]
        series, text, materials, components, subject = rnd.choice(FAMILIES)
        if rnd.random() < 0.04:
            number = "\u00d6TZ-%d/%03d/%d" % (rnd.randint(1995, 2022), rnd.randint(1, 299), rnd.randint(1, 9))
        else:
            number = "Z-7.%d-%04d" % (series, rnd.randint(1, 3999))
        if number in used:
            continue
        used.add(number)
        kind = rnd.choices([k for k, _ in KINDS], [w for _, w in KINDS])[0]
        year = rnd.randint(2008, 2025)
        issued, valid = date(rnd, year, year), date(rnd, year + 5, year + 5)
        former = "Z-7.%d-%04d" % (series, rnd.randint(1, 3999)) if rnd.random() < 0.15 else ""
        superseded = "Z-7.%d-%04d" % (series, rnd.randint(4000, 4999)) if rnd.random() < 0.02 else ""
        # Each approval covers one to three products of the family.
        for variant in range(rnd.choice([1, 1, 1, 2, 3])):
            if n >= LINES:
                break
            n += 1
            klass = rnd.choice(CLASSES)
            description = "%s, %s" % (text, klass) if variant == 0 else "%s, Variante %d, %s" % (text, variant + 1, klass)
            fields = [str(n), "", "00", "", "", "", number, "", "", description, maker, town,
                      issued, valid, former, superseded, state,
                      "", "", materials, components, kind, subject]
            lines.append(";".join(fields))
    with open(OUT, "w", encoding="cp1252", newline="") as f:
        for line in lines:
            f.write(line + "\r\n")


if __name__ == "__main__":
    main()
