"""Messages of the heat generator's input check."""

M = {
    # A check line on an empty CO2 field says where the value comes from.
    98180: ("T", "Bitte tragen Sie den CO2-Gehalt in Prozent aus dem Datenblatt oder vom Typschild des "
                 "W\u00e4rmeerzeugers ein.",
            "Please enter the CO2 content in percent from the heat generator's data sheet or type plate."),
}
