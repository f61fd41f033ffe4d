# Messages of the result tables that the result page shows: the titles of
# the temperature condition and of the negative pressure at the inlets.
M = {
    40612: ("T", "Die Innenwandtemperatur %% an der M\u00fcndung muss mindestens die Grenztemperatur %% erreichen.",
            "The inner wall temperature %% at the outlet must reach at least the limit temperature %%."),
    40614: ("T", "Feuchte Betriebsweise: Die Innenwandtemperatur %% an der M\u00fcndung muss mindestens %% erreichen, damit sich dort kein Eis bildet.",
            "Wet operation: the inner wall temperature %% at the outlet must reach at least %% so that no ice forms there."),
    40630: ("T", "An der Einm\u00fcndung in den Schornstein muss Unterdruck herrschen.",
            "There must be negative pressure at the inlet into the chimney."),
    40632: ("T", "An den Einm\u00fcndungen aller Str\u00e4nge in den Schornstein muss Unterdruck herrschen.",
            "There must be negative pressure at the inlets of all strands into the chimney."),
}
