# Help block of the fan tick on the heat-output page: id -> RTF text,
# German (DEU) and English (ENG); merged by info_texts_i95.py.
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "info_more_h139", os.path.join(os.path.dirname(os.path.abspath(__file__)), "info_more_h139.py"))
_h139 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_h139)
r = _h139.r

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
}
