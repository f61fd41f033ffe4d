"""Messages of the result tables of multiple-occupancy runs, the status lines
of a failed result and the second fan's operating point."""

M = {
    40612: ("T", "Die Innenwandtemperatur %% an der M\u00fcndung darf die Grenztemperatur %% nicht unterschreiten.",
            "The inner wall temperature %% at the outlet must not fall below the limit temperature %%."),
    40614: ("T", "Feuchte Betriebsweise: die Innenwandtemperatur %% an der M\u00fcndung darf die Grenztemperatur %% "
                 "(Gefrierpunkt) nicht unterschreiten.",
            "Wet operation: the inner wall temperature %% at the outlet must not fall below the limit temperature %% "
            "(freezing point)."),
    40630: ("T", "An jeder Abgaseinf\u00fchrung in die Abgasanlage muss Unterdruck herrschen.",
            "There must be negative pressure at every flue inlet into the flue system."),
    40632: ("T", "An jeder Abgaseinf\u00fchrung jedes Strangs der Abgasanlage muss Unterdruck herrschen.",
            "There must be negative pressure at every flue inlet of every strand of the flue system."),
    92102: ("T", "Berechnet nach %%. Die Bedingungen sind nicht erf\u00fcllt.",
            "Calculated to %%. The conditions are not met."),
    92112: ("T", "Berechnet nach %%. Die Bedingungen sind nicht erf\u00fcllt. Bitte beachten Sie die Hinweise zur "
                 "Berechnungsart.",
            "Calculated to %%. The conditions are not met. Please observe the notes on the calculation mode."),
    92340: ("T", "Mindestens eine Feuerst\u00e4tte arbeitet mit \u00dcberdruck: der Unterdruck an den "
                 "Abgaseinf\u00fchrungen wird nicht nachgewiesen.",
            "At least one heat generator works with positive pressure: the negative pressure at the flue inlets "
            "is not verified."),
    92342: ("T", "Der Unterdruck an den Abgaseinf\u00fchrungen wird bei dieser Betriebsweise nicht nachgewiesen.",
            "The negative pressure at the flue inlets is not verified in this mode of operation."),
    92520: ("N", "Der zweite Ventilator arbeitet au\u00dferhalb seines Kennfelds.%%",
            "The second fan runs outside its characteristic map.%%"),
    92522: ("N", "Der zweite Ventilator ist zu klein.%%", "The second fan is too small.%%"),
    92530: ("N", "Der zweite Ventilator arbeitet au\u00dferhalb seines Kennfelds: Volumenstrom %% m\u00b3/h, sein Kennfeld beginnt bei %% m\u00b3/h.",
            "The second fan runs outside its characteristic map: volume flow %% m\u00b3/h, its map begins at %% m\u00b3/h."),
    92532: ("N", "Der zweite Ventilator ist zu klein: Volumenstrom %% m\u00b3/h, sein Kennfeld reicht bis %% m\u00b3/h.",
            "The second fan is too small: volume flow %% m\u00b3/h, its map reaches %% m\u00b3/h."),
}
