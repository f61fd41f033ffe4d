"""Messages of the results that every reader takes from one place: the load
cases without a result (their notice and the verdict of a table that shows
them) the rule a job computed by, and the errors of the check window that a job's
check leaves out."""

M = {
    96100: ("N", "Nicht berechnet, die Ergebnisse sind nicht g\u00fcltig:%%",
            "Not computed, the results are not valid:%%"),
    96101: ("T", "Berechnet nach %%. Die Bedingungen konnten nicht berechnet werden, nicht berechnete "
                 "Lastf\u00e4lle: %%.",
            "Calculated according to %%. The conditions could not be computed, load cases not computed: %%."),
    96102: ("T", "Berechnet nach dem Entwurf 2013 der DIN EN 13384-2 (Schalter VBXFUNC1 des Auftrags), das Projekt "
                 "selbst ist ohne ihn eingestellt.",
            "Computed by the 2013 draft of DIN EN 13384-2 (switch VBXFUNC1 of the job), the project itself is set "
            "without it."),
    96103: ("T", "Berechnet ohne den Entwurf 2013 der DIN EN 13384-2 (der Auftrag setzt VBXFUNC1 nicht), das Projekt "
                 "selbst ist nach ihm eingestellt.",
            "Computed without the 2013 draft of DIN EN 13384-2 (the job does not set VBXFUNC1), the project itself "
            "is set to it."),
    97111: ("2", "Der Abgasmassenstrom (%%) ist kleiner als der Massenstrom der Verbrennungsluft (%%). Bitte "
                 "pr\u00fcfen Sie den eingegebenen Abgasmassenstrom, etwa nach einer \u00c4nderung der "
                 "Nennw\u00e4rmeleistung.",
            "The flue-gas mass flow (%%) is smaller than the mass flow of the combustion air (%%). Please check the "
            "flue-gas mass flow entered, for instance after the nominal heat output was changed."),
    97112: ("T", "Das Abgas besteht aus der Verbrennungsluft und dem verbrannten Brennstoff, sein Massenstrom ist "
                 "stets gr\u00f6\u00dfer als der der Verbrennungsluft. Geben Sie den Abgasmassenstrom des "
                 "Datenblatts zur eingestellten Nennw\u00e4rmeleistung ein.",
            "The flue gas is the combustion air with the fuel burnt in it, so its mass flow is always larger than "
            "that of the combustion air. Enter the flue-gas mass flow of the data sheet for the nominal heat output "
            "set."),
    # The headless run's first line for a project the input check refused:
    # no case was computed.
    97120: ("T", "Nicht berechnet (%%), die Eingabepr\u00fcfung hat Fehler gefunden: %%",
            "Not computed (%%), the input check found errors: %%"),
    97110: ("T", "Vom Auftrag nicht gepr\u00fcft, die Eingabepr\u00fcfung des Programms meldet hier einen "
                 "Fehler: %%",
            "Not checked by the job, the program's input check reports an error here: %%"),
    # The load case of a multi-inlet "why not met" sentence where not every
    # heat generator runs at its nominal heat output, worded as the title of
    # the table that shows that case.
    98100: ("T", "nur ((Werz1S)) %% bei Nennw\u00e4rmeleistung (c)", "only heat generator %% at nominal heat output (c)"),
    98101: ("T", "nur ((Werz1S)) %% bei kleinster W\u00e4rmeleistung (d)",
            "only heat generator %% at the lowest heat output (d)"),
    98102: ("T", "alle ((Werz2P)) au\u00dfer %% bei Nennw\u00e4rmeleistung",
            "every heat generator but %% at nominal heat output"),
    98103: ("T", "((Werz1S)) %% bei kleinster, die \u00fcbrigen bei Nennw\u00e4rmeleistung (e)",
            "heat generator %% at the lowest, the others at nominal heat output (e)"),
}
