"""Messages of the result tables of multiple-occupancy runs, the status lines
of a failed result and the second fan's operating point, the refusals of
installations that cannot be calculated, and the notice of a load case
whose pressure balance does not close."""

M = {
    50612: ("3", "Die Anlage hat %% W\u00e4rmeerzeuger, berechnet werden h\u00f6chstens 30.",
            "The installation has %% heat generators, at most 30 can be calculated."),
    50613: ("T", "Bitte pr\u00fcfen Sie die Eingabe. %%", "Please check the input. %%"),
    50614: ("3", "Der Strang %% hat keinen W\u00e4rmeerzeuger.", "Strand %% has no heat generator."),
    50615: ("T", "Bitte pr\u00fcfen Sie die Eingabe. %%", "Please check the input. %%"),
    50616: ("3", "Der W\u00e4rmeerzeuger %% ist nicht an die Abgasanlage angeschlossen.",
            "Heat generator %% is not connected to the chimney."),
    50617: ("T", "Bitte pr\u00fcfen Sie die Eingabe. %%", "Please check the input. %%"),
    92395: ("N", "Der Lastfall %% (W\u00e4rmeerzeuger in Betrieb: %%) ist nicht berechnet: Die Dr\u00fccke an den "
                 "W\u00e4rmeerzeugern gleichen sich nicht aus, es bleibt eine Abweichung von %%. Die Ergebnisse sind "
                 "nicht g\u00fcltig.",
            "Load case %% (heat generators in operation: %%) was not computed: the pressures at the heat generators "
            "do not balance, a difference of %% remains. The results are not valid."),
    92396: ("N", "W\u00e4rmeerzeuger in Betrieb k\u00f6nnen ihr Abgas nicht abf\u00fchren (Lastfall: W\u00e4rmeerzeuger und die Abweichung des verf\u00fcgbaren vom erforderlichen Zug an seinem Anschluss ohne Abgasstrom): %%. Die Druckbedingung ist nicht erf\u00fcllt.",
            "Heat generators in operation cannot discharge their flue gas (load case: heat generator and the difference between the available and the required draught at its connection with no flue-gas flow): %%. The pressure condition is not met."),
    40612: ("T", "Die Innenwandtemperatur %% am Ende jedes Abschnitts darf nicht unter der Grenztemperatur %% "
                 "liegen.",
            "The inner wall temperature %% at the end of every section must not fall below the limit temperature %%."),
    40614: ("T", "Feuchte Betriebsweise: die Innenwandtemperatur %% an der M\u00fcndung darf die Grenztemperatur %% "
                 "(Gefrierpunkt) nicht unterschreiten.",
            "Wet operation: the inner wall temperature %% at the outlet must not fall below the limit temperature %% "
            "(freezing point)."),
    40630: ("T", "An jeder Abgaseinf\u00fchrung in die Abgasanlage muss Unterdruck herrschen.",
            "There must be negative pressure at every flue inlet into the chimney."),
    40632: ("T", "An jeder Abgaseinf\u00fchrung jedes Strangs der Abgasanlage muss Unterdruck herrschen.",
            "There must be negative pressure at every flue inlet of every strand of the chimney."),
    92102: ("T", "Berechnet nach %%. Die Bedingungen sind nicht erf\u00fcllt.",
            "Calculated according to %%. The conditions are not met."),
    92112: ("T", "Berechnet nach %%. Die Bedingungen sind nicht erf\u00fcllt. Bitte beachten Sie die Hinweise zur "
                 "Berechnungsart.",
            "Calculated according to %%. The conditions are not met. Please observe the notes on the calculation mode."),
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
