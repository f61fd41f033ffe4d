# Messages of the heat-generator pages for what a new user meets there: a
# character typed into a row that only shows its value, F5 on a draught row
# whose sign switch waits, and the efficiency the program assumes for an
# appliance of one's own: id -> (kind, German, English), kinds as in
# mld_texts.py.
M = {
    # A window row takes no typing: its caption, and the page that holds
    # the value.
98560: ("T", "\u201e%%\u201c zeigt den Wert nur an. Eingegeben wird er auf der Seite \u201e%%\u201c: Sie \u00f6ffnet sich mit der "
             "Schaltfl\u00e4che neben dem Feld, mit einem Doppelklick auf das Feld oder mit F2.",
        "'%%' only shows the value. It is entered on the page '%%': the button beside the field, a double click on "
        "the field or F2 opens it."),
98561: ("T", "\u201e%%\u201c zeigt den Wert nur an. Eingegeben wird er dort, wohin die Schaltfl\u00e4che neben dem Feld "
             "f\u00fchrt (auch F2).",
        "'%%' only shows the value. It is entered where the button beside the field leads (F2 as well)."),
    # F5 on the draught row of a heat generator whose sign switch is withheld.
98562: ("T", "F5 wechselt in dieser Zeile zwischen F\u00f6rderdruck und \u00dcberdruck, aber erst, wenn der Wert "
             "freigegeben ist: Dr\u00fccken Sie zuerst F4 (Wert freigeben), dann F5.",
        "F5 switches this row between draught and positive pressure, but only once the value is unlocked: "
        "press F4 (unlock the value) first, then F5."),
98563: ("T", "F5 wechselt in dieser Zeile zwischen F\u00f6rderdruck und \u00dcberdruck, sobald ein Wert eingetragen ist: "
             "Tragen Sie zuerst den Betrag ein, dann F5.",
        "F5 switches this row between draught and positive pressure once a value is entered: enter its amount "
        "first, then F5."),
    # The efficiency of an appliance of one's own where neither it nor the
    # heat input is given.
98564: ("T", "Ohne Angabe setzt das Programm f\u00fcr den Wirkungsgrad den Vorgabewert der Kategorie und des Brennstoffs "
             "bei dieser Leistung ein (bei Holz, Pellets oder Getreide in einem Kessel rund 74 % bei 15 kW). Er liegt auf der sicheren Seite und meist unter dem Wert eines neuen Ger\u00e4ts: Tragen Sie den "
             "Wirkungsgrad aus den Unterlagen des Herstellers ein.",
        "Where none is given, the program takes for the efficiency the default of the category and the fuel at "
        "this output (for wood, pellets or grain in a boiler about 74 % at 15 kW). It is on the safe side and "
        "mostly below the value of a new appliance: enter the efficiency from the manufacturer's documents."),
}
