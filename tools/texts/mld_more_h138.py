"""Messages of the reasons why a run has no valid results: the load case,
the section or heat generator and the quantity without a valid value, and
what would let a heat generator discharge its flue gas; the result page, the
check page, the proof, the headless output and the job answer word them
alike. Each finding has its explanation beside it (id + 1), which the check
page shows with the finding's first three values."""

M = {
    96200: ("3", "Lastfall %%, %%: Die Berechnung ergab keinen g\u00fcltigen Wert f\u00fcr %%. Bitte pr\u00fcfen Sie "
                 "Querschnitt, Wand und H\u00f6he dieses Abschnitts.",
            "Load case %%, %%: the calculation gave no valid value of %%. Please check the cross-section, wall and "
            "height of this section."),
    96201: ("T", "Im Lastfall %% ergab die Berechnung im Abschnitt \u00bb%%\u00ab keinen g\u00fcltigen Wert f\u00fcr "
                 "%%. Meist fehlt ein Wert der Wand, oder der Querschnitt passt nicht zum Abgasstrom. Bitte pr\u00fcfen "
                 "Sie die Eingaben dieses Abschnitts und berechnen Sie das Projekt erneut.",
            "In load case %% the calculation gave no valid value in the section \u00bb%%\u00ab for %%. Mostly a value "
            "of the wall is missing, or the cross-section does not suit the flue-gas flow. Please check the input of "
            "this section and calculate the project again."),
    96202: ("3", "Lastfall %%, %%: Die Berechnung ergab keinen Wert f\u00fcr die %%. Bitte pr\u00fcfen Sie "
                 "Querschnitt, Wand und H\u00f6he dieses Abschnitts.",
            "Load case %%, %%: the calculation gave no value of the %%. Please check the cross-section, wall and "
            "height of this section."),
    96203: ("T", "Im Lastfall %% ergab die Berechnung im Abschnitt \u00bb%%\u00ab keinen Wert f\u00fcr die %%. Bitte "
                 "pr\u00fcfen Sie die Eingaben dieses Abschnitts und berechnen Sie das Projekt erneut.",
            "In load case %% the calculation gave no value in the section \u00bb%%\u00ab for the %%. Please check the "
            "input of this section and calculate the project again."),
    96204: ("3", "Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%): W\u00e4rmeerzeuger %% kann sein Abgas nicht abf\u00fchren, der "
                 "Druckausgleich schlie\u00dft nicht (es bleibt eine Abweichung von %%). Ein gr\u00f6\u00dferer "
                 "Querschnitt der Abgasanlage oder ein k\u00fcrzeres oder weiteres Verbindungsst\u00fcck lie\u00dfe "
                 "ihn sein Abgas abf\u00fchren.",
            "Load case %% (heat generators in operation: %%): heat generator %% cannot discharge its flue gas, the pressure balance "
            "does not close (a difference of %% remains). A larger cross-section of the chimney or a shorter or "
            "wider connecting piece would let it discharge its flue gas."),
    96205: ("T", "Im Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%) kann W\u00e4rmeerzeuger %% sein Abgas nicht abf\u00fchren: der Zug "
                 "an seinem Anschluss reicht nicht f\u00fcr seinen Abgasstrom. Ein gr\u00f6\u00dferer Querschnitt der "
                 "Abgasanlage oder ein k\u00fcrzeres oder weiteres Verbindungsst\u00fcck l\u00e4sst ihn sein Abgas "
                 "abf\u00fchren.",
            "In load case %% (heat generators in operation: %%) heat generator %% cannot discharge its flue gas: the draught at its "
            "connection does not suffice for its flue-gas flow. A larger cross-section of the chimney or a "
            "shorter or wider connecting piece lets it discharge its flue gas."),
    96206: ("3", "Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%): Der Druckausgleich der W\u00e4rmeerzeuger "
                 "schlie\u00dft nicht, es bleibt eine Abweichung von %%. Bitte pr\u00fcfen Sie die Querschnitte der "
                 "Abgasanlage und der Verbindungsst\u00fccke.",
            "Load case %% (heat generators in operation: %%): the pressure balance of the heat generators does not "
            "close, a difference of %% remains. Please check the cross-sections of the chimney and of the "
            "connecting pieces."),
    96207: ("T", "Im Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%) schlie\u00dft der Druckausgleich der "
                 "W\u00e4rmeerzeuger nicht (Abweichung %%). Bitte pr\u00fcfen Sie die Querschnitte der Abgasanlage "
                 "und der Verbindungsst\u00fccke und berechnen Sie das Projekt erneut.",
            "In load case %% (heat generators in operation: %%) the pressure balance of the heat generators does not "
            "close (difference %%). Please check the cross-sections of the chimney and of the connecting pieces "
            "and calculate the project again."),
    96208: ("T", "Die Ergebnisse sind nicht g\u00fcltig. %% Die Ergebnisseite und die Eingabepr\u00fcfung f\u00fchren zu "
                 "den Eingaben, die zu \u00e4ndern sind.",
            "The results are not valid. %% The result page and the input check lead to the inputs to change."),
    96209: ("T", "Weitere Lastf\u00e4lle ohne g\u00fcltiges Ergebnis: %%.", "Further load cases without a valid result: %%."),
    96210: ("T", "Zur Eingabe: %%", "To the input: %%"),
    96212: ("T", "den W\u00e4rmedurchlasswiderstand der Wand", "the thermal resistance of the wall"),
    96213: ("T", "die Abgastemperatur", "the flue-gas temperature"),
    96216: ("T", "den W\u00e4rmedurchgangskoeffizienten", "the heat transmission coefficient"),
    96214: ("T", "die Dichte und Geschwindigkeit des Abgases", "the density and velocity of the flue gas"),
    96215: ("T", "den Zug und den Druckverlust", "the draught and the pressure loss"),
    # The cross-section variants (F7): a variant without valid results, and
    # why a series found no variant at all.
    96230: ("T", "keine g\u00fcltigen Ergebnisse", "no valid results"),
    96231: ("T", "Es wurden keine Varianten berechnet: Die Abgasanlage hat kein Produkt eines Schornsteins, dessen "
                 "Querschnitt sich durchgehen lie\u00dfe.",
            "No variants were calculated: the chimney has no chimney product whose cross-section could be "
            "stepped through."),
    96232: ("T", "Es wurden keine Varianten berechnet: Das Produkt des Schornsteins bietet innerhalb seiner Grenzen "
                 "keine Ma\u00dfe zur Auswahl an. Varianten gibt es f\u00fcr ein Produkt aus dem Katalog "
                 "(Hersteller und Typ) mit einer Ma\u00dfreihe.",
            "No variants were calculated: the chimney's product offers no dimensions to choose from within its "
            "limits. Variants are calculated for a catalogue product (maker and type) with a range of dimensions."),
    96233: ("T", "Keine der berechneten Varianten ergab g\u00fcltige Ergebnisse. Die Ergebnisseite nennt nach der "
                 "Berechnung des Projekts (F8) die Gr\u00fcnde.",
            "None of the variants calculated gave valid results. After the project is calculated (F8), the result "
            "page names the reasons."),
    # The cross-section variants (F7) when none gave valid results: the
    # widest variant calculated and the first reason of its run.
    97200: ("T", "Auch mit dem weitesten berechneten Querschnitt (%%) ergab die Berechnung keine g\u00fcltigen "
                 "Ergebnisse. %%",
            "Even with the widest cross-section calculated (%%) the calculation gave no valid results. %%"),
    # The margin columns of a multi-inlet variant (F7) for a condition
    # without a computed row, or one the run does not verify.
    97201: ("T", "kein berechneter Wert", "no value calculated"),
    97202: ("T", "Unterdruck an den Einf\u00fchrungen hier nicht nachgewiesen",
            "negative pressure at the inlets not verified here"),
    97203: ("T", "Temperaturbedingung hier nicht nachgewiesen", "temperature condition not verified here"),
    # The cases of a run without valid results, in its short message (the
    # result page gives the reasons).
    97204: ("T", "Lastf\u00e4lle ohne g\u00fcltiges Ergebnis: %%.", "Load cases without a valid result: %%."),
    # A room-sealed heat generator's combustion air in an annular gap too
    # narrow to carry it: the item, the free gap and the velocity the air
    # would need.
    97210: ("3", "Lastfall %%, %%: Die Verbrennungsluft findet im Ringspalt (frei %%) keinen Weg zum "
                 "W\u00e4rmeerzeuger, sie m\u00fcsste mit %% str\u00f6men. Bitte vergr\u00f6\u00dfern Sie den "
                 "\u00e4u\u00dferen Querschnitt (Luftrohr) dieses Abschnitts.",
            "Load case %%, %%: the combustion air finds no way through the annular gap (%% free) to the heat "
            "generator: it would have to flow at %%. Please enlarge the outer cross-section (air pipe) of this "
            "section."),
    # A heat generator out of operation at whose connection the pressures
    # do not balance while the others fire.
    97212: ("3", "Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%): Am ruhenden W\u00e4rmeerzeuger %% schlie\u00dft der "
                 "Druckausgleich nicht (es bleibt eine Abweichung von %%). Bitte pr\u00fcfen Sie den Querschnitt "
                 "seines Verbindungsst\u00fccks und der Abgasanlage.",
            "Load case %% (heat generators in operation: %%): at heat generator %%, which is out of operation, the "
            "pressure balance does not close (a difference of %% remains). Please check the cross-section of its "
            "connecting piece and of the chimney."),
    97213: ("T", "Im Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%) gleichen sich die Dr\u00fccke am Anschluss des "
                 "ruhenden W\u00e4rmeerzeugers %% nicht aus: Die Abgasanlage zieht durch ihn Luft an oder dr\u00fcckt "
                 "Abgas in ihn zur\u00fcck, und die Berechnung findet keinen Strom, bei dem der Druckausgleich "
                 "schlie\u00dft. Ein anderer Querschnitt seines Verbindungsst\u00fccks oder der Abgasanlage "
                 "\u00e4ndert die Dr\u00fccke an seinem Anschluss. Bitte berechnen Sie das Projekt danach erneut.",
            "In load case %% (heat generators in operation: %%) the pressures at the connection of heat generator "
            "%%, which is out of operation, do not balance: the chimney draws air through it or pushes flue "
            "gas back into it, and the calculation finds no flow at which the balance closes. Another "
            "cross-section of its connecting piece or of the chimney changes the pressures at its "
            "connection. Please calculate the project again afterwards."),
    97211: ("T", "Im Lastfall %% ist der Ringspalt von \u00bb%%\u00ab (frei %%) zu eng f\u00fcr die "
                 "Verbrennungsluft: Ihr Druckverlust l\u00e4sst sich mit keinem Gebl\u00e4se aufbringen, die "
                 "Berechnung findet keinen Betriebszustand der Anlage. Ein gr\u00f6\u00dferer \u00e4u\u00dferer "
                 "Querschnitt (Luftrohr) oder ein engeres Abgasrohr in diesem Abschnitt gibt der Luft Platz. Bitte "
                 "\u00e4ndern Sie den Querschnitt und berechnen Sie das Projekt erneut.",
            "In load case %% the annular gap of \u00bb%%\u00ab (%% free) is too narrow for the combustion air: no "
            "fan can overcome its pressure loss, and the calculation finds no operating state of the "
            "installation. A larger outer cross-section (air pipe) or a narrower flue pipe in this section "
            "gives the air room. Please change the cross-section and calculate the project again."),
    # A firing heat generator that cannot discharge because the chimney
    # above its connection gives no draught at its flow: the flue gas cools
    # in it until it is no lighter than the outside air. A larger
    # cross-section would cool it further.
    97220: ("3", "Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%): W\u00e4rmeerzeuger %% kann sein Abgas nicht "
                 "abf\u00fchren, die Abgasanlage erzeugt \u00fcber seinem Anschluss keinen Auftrieb (es bleibt eine "
                 "Abweichung von %%): Sein Abgas k\u00fchlt in ihr ab, bis es nicht mehr leichter ist als die "
                 "Au\u00dfenluft. Ein kleinerer Querschnitt oder eine besser w\u00e4rmeged\u00e4mmte Abgasanlage "
                 "lie\u00dfe ihn sein Abgas abf\u00fchren.",
            "Load case %% (heat generators in operation: %%): heat generator %% cannot discharge its flue gas, the "
            "chimney above its connection gives no buoyancy (a difference of %% remains): its flue gas cools "
            "in it until it is no lighter than the outside air. A smaller cross-section or a better insulated "
            "chimney would let it discharge its flue gas."),
    97221: ("T", "Im Lastfall %% (in Betrieb: W\u00e4rmeerzeuger %%) kann W\u00e4rmeerzeuger %% sein Abgas nicht "
                 "abf\u00fchren: F\u00fcr seinen Abgasstrom ist die Abgasanlage so weit oder so kalt, dass das Abgas "
                 "in ihr abk\u00fchlt und keinen Zug mehr erzeugt. Ein gr\u00f6\u00dferer Querschnitt hilft hier "
                 "nicht. Ein kleinerer Querschnitt der Abgasanlage oder eine bessere W\u00e4rmed\u00e4mmung ihrer "
                 "Wand lie\u00dfe ihn sein Abgas abf\u00fchren.",
            "In load case %% (heat generators in operation: %%) heat generator %% cannot discharge its flue gas: "
            "for its flue-gas flow the chimney is so wide or so cold that the flue gas cools in it and gives "
            "no draught any more. A larger cross-section does not help here. A smaller cross-section of the "
            "chimney or a better insulated wall would let it discharge its flue gas."),
}
