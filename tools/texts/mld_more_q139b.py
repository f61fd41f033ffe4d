"""Messages of the chimney, outlet and site pages and of their input check:
a range whose upper end is no real bound, the soot-fire resistance a
solid-fuel appliance needs, the outlet-height page of the German rules."""

M = {
    # A value at or below the lower end of a range that has no upper bound
    # worth naming (a spigot's side): value, lower bound, the value's caption.
    98660: ("3", "Der Wert %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs: Er muss gr\u00f6\u00dfer als %% sein (%%).",
            "The value %% lies outside the admissible range: it must be greater than %% (%%)."),
    98661: ("3", "Ein Wert au\u00dferhalb seines zul\u00e4ssigen Bereichs l\u00e4sst keine Berechnung zu. Bitte geben "
                 "Sie einen Wert innerhalb des Bereichs ein.",
            "A value outside its admissible range allows no calculation. Please enter a value within the range."),
    98662: ("3", "Der Wert %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs: Er muss mindestens %% betragen (%%).",
            "The value %% lies outside the admissible range: it must be at least %% (%%)."),
    98663: ("3", "Ein Wert au\u00dferhalb seines zul\u00e4ssigen Bereichs l\u00e4sst keine Berechnung zu. Bitte geben "
                 "Sie einen Wert innerhalb des Bereichs ein.",
            "A value outside its admissible range allows no calculation. Please enter a value within the range."),
}
