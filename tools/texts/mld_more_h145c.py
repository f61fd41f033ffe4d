"""A heat generator's pressure loss of nothing: the usual value put in its
place, said with the row's limits."""

M = {
    # lowest, the value put in, lowest, highest.
    98950: ("2", "Ein Druckverlust des W\u00e4rmeerzeugers von %% gilt als nicht angegeben: Eingesetzt wurde der "
                 "\u00fcbliche Wert f\u00fcr Kategorie, Brennstoff und Leistung, %%. Ein eigener Wert liegt \u00fcber "
                 "%% und h\u00f6chstens bei %%.",
            "A pressure loss of the heat generator of %% counts as not given: the usual value for the category, "
            "fuel and output, %%, was put in. A value of your own lies above %% and at most at %%."),
    # The title of a masonry heater's sizing verdict.
98951: ("T", "Auslegung", "Sizing"),
    # Where the values handed over at a breeching stand.
98952: ("T", "(Direkt hinter dem Hosenst\u00fcck)", "(directly behind the breeching)"),
98953: ("T", "(Verbindungsst\u00fcck bis zum Hosenst\u00fcck)", "(connecting piece up to the breeching)"),
}
