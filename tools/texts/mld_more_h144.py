"""Texts of the printed proof: the backflow tables' column of the backflow
preventer, the captions under the strips of a schematic cut to fit the page,
and the operating point of a fan's diagram, and the print page's address
rows."""

M = {
    # Answers Yes where the heat generator is safe against backflow: its own
    # fan with a backflow preventer, or a backflow device built into it.
    96800: ("T", "R\u00fcckstromsicherung", "Backflow preventer"),
    96801: ("T", "Streifen %% von %%", "Strip %% of %%"),
    96802: ("T", "Fortsetzung von Streifen %%", "continued from strip %%"),
    96803: ("T", "weiter in Streifen %%", "continues in strip %%"),
    96804: ("T", "F\u00f6rderdruck", "Fan pressure"),
    96805: ("T", "Betriebspunkt (Punkt im Diagramm): %%, %%", "Operating point (dot in the diagram): %%, %%"),
    96810: ("T", "Adresse %%", "%% address"),
    # On the print page while the schematic is switched off (a new user's
    # setting): the caption of the parts' row and of the schematic's switch.
    97630: ("T", "Die Anlagenskizze wird nicht gedruckt. Zum Einschalten unter \u201e%%\u201c das Feld \u201e%%\u201c ankreuzen.",
            "The schematic is not printed. To print it, open \u201c%%\u201d and tick \u201c%%\u201d."),
    # Under the temperatures through the wall: the load they are computed
    # for, and that their gas temperature is the one entering the section.
    # The title of a masonry heater's heating-gas passes and their design.
    98500: ("T", "Heizgasz\u00fcge - Auslegungsdaten", "Heating-gas passes - Design data"),
    # The remark beside a heat generator's actual draught below 0: the
    # positive pressure is the heat generator's own (its fan's), so that it
    # is not read against the negative pressure the operating pressures give
    # in the flue system.
    98520: ("T", "\u00dcberdruck ((Werz2S,,des))", "Heat generator's positive pressure"),
    98740: ("T", "Die Temperaturen gelten bei Nennw\u00e4rmeleistung f\u00fcr das Abgas beim Eintritt in den jeweiligen Abschnitt.",
            "The temperatures apply at nominal heat output, for the flue gas as it enters each section."),
    98741: ("T", "Die Temperaturen gelten, wenn alle ((Werz1P)) mit Nennw\u00e4rmeleistung in Betrieb sind, f\u00fcr das Abgas beim Eintritt in den jeweiligen Abschnitt.",
            "The temperatures apply with all heat generators in operation at nominal heat output, for the flue gas as it enters each section."),
}
