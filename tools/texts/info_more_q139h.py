# Help block of the fan tick on the heat-output page: id -> RTF text,
# German (DEU) and English (ENG); merged by info_texts_i95.py.
from info_more_h139 import r  # the RTF writer of the help blocks

DEU = {
    6490: r("**Mit Gebläse**\n"
            "Setzen Sie den Haken, wenn der Wärmeerzeuger ein Gebläse hat (Gebläsebrenner oder Abgasgebläse). "
            "Dann bietet die Zeile des Förderdrucks dessen Vorzeichen an (für ein Gerät, dessen Gebläse das "
            "Abgas mit Überdruck hinausdrückt), und die Berechnung setzt den Strömungswiderstand des "
            "Wärmeerzeugers an.\n"
            "Die Kategorie setzt den Haken nur bei Geräten, die stets ein Gebläse haben: Öl- und "
            "Gas-Gebläsebrenner, Brennwertgeräte und Mikro-KWK (hier fehlt diese Zeile) sowie Pelletöfen und "
            "Pelletkessel. Bei allen anderen Kategorien, auch bei „Öl-Gerät mit Gebläse“, „Gas-Gerät mit Gebläse“ "
            "und „Feststoff-Feuerstätte mit Gebläse“, bleibt er aus: Setzen Sie ihn hier selbst, wenn das Gerät "
            "ein Gebläse hat."),
    # The tick on both outlet pages (earlier rules 17032, 2021 rules 17031).
    **{k: r("**Mit Bezugswärmeerzeuger**\n"
            "Mit dem Haken übernimmt die Seite Brennstoffgruppe, Nennwärmeleistung und Nennwärmebelastung "
            "aus den Wärmeerzeugern der Anlage; ändern Sie dann dort deren Werte. Ohne den Haken tragen Sie "
            "Brennstoffgruppe, Nennwärmeleistung und Nennwärmebelastung hier selbst ein, etwa für Feuerstätten, "
            "die nicht zu dieser Berechnung gehören; solange die Nennwärmeleistung dann fehlt, prüft die Seite "
            "die Anforderungen nicht.\n"
            "Den Haken können Sie setzen, wenn ein Wärmeerzeuger feste Brennstoffe verfeuert (und, neben "
            "anderen Wärmeerzeugern, eine Nennwärmeleistung hat).") for k in (17031, 17032)},
}

ENG = {
    6490: r("**With fan**\n"
            "Tick it when the heat generator has a fan (a forced-draught burner or a flue-gas fan). The page of "
            "the draughts then offers the sign of the draught (an appliance whose fan pushes the flue gas out "
            "under positive pressure), and the calculation takes the flow resistance of the heat generator into "
            "account.\n"
            "The category ticks it only for appliances that always have a fan: oil and gas forced-draught "
            "burners, condensing appliances and micro-CHP (where this row is not shown), pellet stoves and "
            "pellet boilers. For every other category, also \u201cOil appliance with fan\u201d, \u201cGas "
            "appliance with fan\u201d and \u201cSolid-fuel appliance with fan\u201d, it stays unticked: tick it "
            "here yourself when the appliance has a fan."),
    **{k: r("**With reference heat generator**\n"
            "Ticked, the page takes the fuel group, nominal heat output and heat input from the heat "
            "generators of the installation; change their values there. Unticked, you enter the fuel group, "
            "nominal heat output and heat input here yourself, for example for fireplaces that are not part of "
            "this calculation; while the nominal heat output is then missing, the page does not check the "
            "requirements.\n"
            "The tick can be set when a heat generator burns solid fuel (and, beside other heat generators, "
            "has a nominal heat output).")
       for k in (17031, 17032)},
}
