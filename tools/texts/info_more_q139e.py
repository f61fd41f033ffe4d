# Help blocks of the masonry heater's rows on the heat-generator page and of
# its output, and the help of a window row that has none of its own but opens
# a page: id -> RTF text, German (DEU) and English (ENG); merged by
# info_texts_i95.py.
from info_more_h139 import r  # the RTF writer of the help blocks

DEU = {
    121: r("**%%1: %%2**\n"
           "Das Feld zeigt, was auf der Seite „%%4“ eingetragen ist. Die Schaltfläche neben dem Feld oder F2 "
           "öffnet diese Seite; dort geben Sie die Werte ein."),
    122: r("**%%1: %%2**\n"
           "Die Schaltfläche neben dem Feld schaltet zwischen den beiden Möglichkeiten um; "
           "der Text daneben nennt die, die gilt."),
    4022: r("**Verfahren für Einzelbelegung**\n"
            "Wie eine Abgasanlage mit nur einer Feuerstätte berechnet wird: nach der Norm für einfach belegte "
            "Anlagen (DIN EN 13384-1) oder nach dem Verfahren für mehrfach belegte Anlagen (DIN EN 13384-2). "
            "Der Text neben der Schaltfläche nennt das Verfahren, das gilt; ein Klick auf die Schaltfläche "
            "wechselt es. Ein offener Kamin allein wird nach DIN EN 13384-2 berechnet."),
    17600: r("**Grundofen: Leistung und Bauart**\n"
             "Das Feld zeigt die Wärmeleistung des Grundofens und seine Bauart. Eintippen können Sie hier nichts: "
             "Die Schaltfläche neben dem Feld oder F2 öffnet die Seite, auf der Sie die Wärmeleistung des "
             "Grundofens, die Bauart, den Abstand zur Verkleidung und die aktive Oberfläche eintragen. "
             "Aus ihnen leitet das Programm Speicherdauer, Brennstoffmenge, Abbranddauer und Brennstoffdurchsatz ab "
             "(rot). Die Pfeile oben rechts auf dieser Seite führen weiter zum Feuerraum und zu den Heizgaszügen.\n"
             "Feuerraum und Heizgaszüge erscheinen hier erst, wenn die Wärmeleistung eingetragen ist."),
    17610: r("**Feuerraum**\n"
             "Breite, Tiefe und Höhe des Feuerraums. Die Schaltfläche neben dem Feld oder F2 öffnet die Seite "
             "des Feuerraums: Maße, Rost, Feuerraumtür, Prallplatte, Abgastemperatur und Luftzufuhr. Dort steht "
             "neben jedem geprüften Wert sein kleinster und größter Wert; der Haken hier sagt, ob alle eingehalten sind."),
    17620: r("**Heizgaszüge**\n"
             "Gesamtlänge und mittlerer Querschnitt der Heizgaszüge. Die Schaltfläche neben dem Feld oder F2 öffnet "
             "die Seite der Heizgaszüge: Länge, Querschnitte, Umlenkungen und Umgehungszug, jeweils mit den Grenzen, "
             "die aus dem Brennstoffdurchsatz folgen; der Haken hier sagt, ob alle eingehalten sind."),
    17630: r("**Abgaswerte des Grundofens**\n"
             "Abgasmassenstrom, Abgastemperatur und Förderdruck, mit denen die Abgasanlage berechnet wird. "
             "Das Programm leitet sie aus Brennstoffdurchsatz, Feuerraum und Heizgaszügen ab; ändern Sie dafür "
             "die Werte auf den Seiten des Grundofens. Die Schaltfläche neben dem Feld oder F2 zeigt sie mit den "
             "übrigen Werten der Feuerstätte."),
    17660: r("**Brennstoffdurchsatz**\n"
             "Der Brennstoffdurchsatz beim Abbrand und der Brennstoff. Das Programm leitet ihn aus Brennstoffmenge "
             "und Abbranddauer ab, die aus der Wärmeleistung des Grundofens und seiner Bauart folgen; er bestimmt "
             "Feuerraum, Rost und Abgasmassenstrom. Die Schaltfläche neben dem Feld oder F2 öffnet die Seite mit "
             "den Werten dazu."),
    17680: r("**Wärmeleistung**\n"
             "Die Wärmeleistung, die der Grundofen an den Raum abgibt, in kW (aus der Auslegung des Ofens). "
             "Aus ihr und der Bauart leitet das Programm aktive Oberfläche, Brennstoffmenge, Abbranddauer und "
             "Brennstoffdurchsatz ab und daraus die Abgaswerte für die Berechnung der Abgasanlage; abgeleitete "
             "Werte stehen in Rot.\n%%R4"),
}

ENG = {
    121: r("**%%1: %%2**\n"
           "The field shows what is entered on the page \"%%4\". The button beside the field or F2 opens that "
           "page; the values are entered there."),
    122: r("**%%1: %%2**\n"
           "The button beside the field switches between the two choices; the text beside "
           "it names the one that applies."),
    4022: r("**Method for single occupancy**\n"
            "How a flue-gas system with one heat generator only is calculated: by the standard for single "
            "occupancy (DIN EN 13384-1) or by the method for multiple occupancy (DIN EN 13384-2). The text beside "
            "the button names the method that applies; a click on the button changes it. An open "
            "fireplace alone is calculated by DIN EN 13384-2."),
    17600: r("**Masonry heater: output and construction**\n"
             "The field shows the heat output of the masonry heater and its construction. Nothing can be typed "
             "here: the button beside the field or F2 opens the page where you enter the heat output of the "
             "masonry heater, its construction, the distance to the cladding and the active surface. From them "
             "the program derives storage time, fuel amount, burn duration and fuel throughput (red). The arrows "
             "at the top right of that page lead on to the fire chamber and the heating-gas passes.\n"
             "Fire chamber and passes appear here once the heat output is entered."),
    17610: r("**Fire chamber**\n"
             "Width, depth and height of the fire chamber. The button beside the field or F2 opens the page of "
             "the fire chamber: dimensions, grate, fire door, baffle plate, flue-gas temperature and air supply. "
             "There each checked value shows its least and greatest value; the tick here says whether all are kept."),
    17620: r("**Heating-gas passes**\n"
             "Total length and mean cross-section of the heating-gas passes. The button beside the field or F2 "
             "opens the page of the passes: length, cross-sections, turns and bypass, each with the limits that "
             "follow from the fuel throughput; the tick here says whether all are kept."),
    17630: r("**Flue-gas values of the masonry heater**\n"
             "Flue-gas mass flow, flue-gas temperature and draught with which the flue-gas system is calculated. "
             "The program derives them from the fuel throughput, the fire chamber and the passes; to change them, "
             "change the values on the pages of the masonry heater. The button beside the field or F2 shows them "
             "with the other values of the heat generator."),
    17660: r("**Fuel throughput**\n"
             "The fuel throughput during the burn and the fuel. The program derives it from the fuel amount and "
             "the burn duration, which follow from the heat output of the masonry heater and its construction; it "
             "decides fire chamber, grate and flue-gas mass flow. The button beside the field or F2 opens the page "
             "with the values behind it."),
    17680: r("**Heat output**\n"
             "The heat output the masonry heater gives off to the room, in kW (from the design of the heater). "
             "From it and the construction the program derives active surface, fuel amount, burn duration and "
             "fuel throughput, and from these the flue-gas values for the calculation of the flue-gas system; "
             "derived values show in red.\n%%R4"),
}
