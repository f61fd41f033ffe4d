"""Messages of the heat generator's input check."""

M = {
    # A check line on an empty CO2 field says where the value comes from.
    98180: ("T", "Bitte tragen Sie den CO2-Gehalt in Prozent aus dem Datenblatt oder vom Typschild des "
                 "W\u00e4rmeerzeugers ein.",
            "Please enter the CO2 content in percent from the heat generator's data sheet or type plate."),
    # The outlet page's line for a missing nominal heat output while the
    # heat generators could give it.
    98181: ("T", "Die Nennw\u00e4rmeleistung fehlt. Tragen Sie sie oben ein, oder setzen Sie den Haken "
                 "\u201eMit Bezugsw\u00e4rmeerzeuger\u201c: Dann \u00fcbernimmt die Seite Brennstoffgruppe, "
                 "Nennw\u00e4rmeleistung und Nennw\u00e4rmebelastung der W\u00e4rmeerzeuger.",
            "The nominal heat output is missing. Enter it above, or tick \u201cWith reference heat generator\u201d: "
            "the page then takes the fuel group, nominal heat output and heat input from the heat generators."),
}
