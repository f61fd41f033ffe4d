# Help blocks of the site page's rows that sum up values entered on a page
# of their own: id -> RTF text, German (DEU) and English (ENG); merged by
# info_texts_i95.py.
from info_more_h139 import r  # the RTF writer of the help blocks

DEU = {
    3390: r("**Umgebungsluft**\n"
            "Die Zeile zeigt zwei Beiwerte, mit denen gerechnet wird: SE ist der Strömungssicherheitskoeffizient, "
            "SH der Temperaturbeiwert, mit dem der Wärmedurchlasswiderstand der Wand angesetzt wird. "
            "„auto“ heißt: Das Programm setzt den Wert selbst, SE = 1,5 für eine Abgasanlage im Unterdruck und "
            "1,2 im Überdruck (für eine Industrieanlage 1,2 oder 1,1). SH = 0,5 gilt, solange Sie keinen anderen "
            "Wert eingeben.\n"
            "Eingegeben werden die Werte auf der Seite der Umgebungsbedingungen, zusammen mit den "
            "Umgebungstemperaturen für die Temperatur- und die Druckbedingung: Die Schaltfläche neben dem Feld, "
            "ein Doppelklick auf das Feld oder F2 öffnet sie."),
}

ENG = {
    3390: r("**Ambient air**\n"
            "The row shows two coefficients the calculation uses: SE is the “Flow safety coefficient”, SH the "
            "“Temperature coefficient” with which the thermal resistance of the wall is taken into account. "
            "“auto” means that the program sets the value itself: SE = 1.5 for a flue system in negative "
            "pressure and 1.2 in positive pressure (1.2 or 1.1 for an industrial installation). SH = 0.5 holds "
            "as long as you enter no other value.\n"
            "The values are entered on the page of the ambient conditions, together with the ambient "
            "temperatures of the temperature and the pressure condition: the button beside the field, a double "
            "click on the field or F2 opens it."),
}
