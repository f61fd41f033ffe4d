# Help blocks of the rows a new user meets first: the site, the heat-generator
# rows, the chimney product and geometry rows, the result page's operating-mode
# rows, the draught or positive pressure of a heat generator, the outlet
# position, the building height and the projection above the
# shaft head: id -> RTF text, German (DEU) and English
# (ENG); merged by info_texts_i95.py.


def r(text):
    """Plain text with "**bold**" heads into RTF: umlauts as \\'xx escapes."""
    out = []
    for ch in text:
        code = ord(ch)
        if code < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    s = "".join(out)
    while "**" in s:
        s = s.replace("**", "{\\b ", 1).replace("**", "}", 1)
    return s.replace("\n", "\\par ")


DEU = {
    6030: r("**Typ (Fabrikat)**\n"
            "Wählen Sie den Typ aus der Liste des Herstellers: Er bringt die Werte des Geräts mit. "
            "Ersetzt er Werte, die Sie eingetragen haben, nennt eine Meldung jeden ersetzten Wert.\n"
            "Die Eingabeprüfung verlangt einen Typ aus der Liste. Ein Gerät, das die Liste nicht kennt: "
            "Hersteller „Allgemein“, Typ „Eigenes Gerät (…)“. Dieser Typ bringt keine Werte mit: "
            "Die eingetragenen Werte bleiben, ebenso ein Name, den Sie vorher hier eingetragen haben. "
            "Den Namen können Sie auch danach in dieses Feld schreiben."),
    6210: r("**Nennwärmeleistung**\n"
            "Die Wärmeleistung des Geräts bei Nennlast, vom Typenschild oder aus den Unterlagen des Herstellers. "
            "Aus ihr leitet das Programm Nennwärmebelastung, CO2-Gehalt und Abgasmassenstrom ab, solange diese "
            "nicht eingetragen sind (rot); die abgeleiteten Werte zeigt die Seite sofort.\n%%R4"),
    6220: r("**Nennwärmebelastung**\n"
            "Die mit dem Brennstoff zugeführte Wärme bei Nennlast. Ist der Wert rot, berechnet das Programm sie "
            "aus Nennwärmeleistung und Wirkungsgrad (Nennwärmeleistung / Wirkungsgrad). Ändern Sie dann die "
            "Nennwärmeleistung, oder geben Sie den Wert selbst ein: F4 (Wert freigeben) macht das Feld eingebbar. "
            "Mit F5 geben Sie statt der Nennwärmebelastung den Wirkungsgrad ein.\n%%R4"),
    6212: r("**Wirkungsgrad**\n"
            "Das Verhältnis von Nennwärmeleistung zu Nennwärmebelastung. Ist der Wert rot, berechnet das Programm "
            "ihn; F4 (Wert freigeben) macht das Feld eingebbar, F5 wechselt zur Nennwärmebelastung. Bei einem "
            "Gerät ohne Katalogtyp, für das weder Wirkungsgrad noch Nennwärmebelastung eingetragen sind, setzt "
            "es den Vorgabewert der Kategorie und des Brennstoffs bei dieser Leistung ein; er liegt auf der "
            "sicheren Seite (bei Holz, Pellets oder Getreide in einem Kessel rund 74 % bei 15 kW). Tragen Sie "
            "dann den Wirkungsgrad aus den Unterlagen des Herstellers ein.\n%%R4"),
    6230: r("**CO2-Gehalt**\n"
            "Der CO2-Gehalt des trockenen Abgases bei dieser Last. Ist der Wert rot, setzt das Programm den "
            "üblichen Wert der Kategorie und des Brennstoffs ein; F4 (Wert freigeben) macht das Feld eingebbar. "
            "Mit F5 geben Sie statt dessen den O2-Gehalt ein.\n%%R4"),
    6240: r("**Abgasmassenstrom**\n"
            "Der Massenstrom des Abgases bei dieser Last. Ist der Wert rot, berechnet ihn das Programm aus "
            "Brennstoff, CO2-Gehalt und Nennwärmebelastung; F4 (Wert freigeben) macht das Feld eingebbar. "
            "Mit F5 geben Sie statt dessen den Volumenstrom ein.\n%%R4"),
    4030: r("**Betriebsweise: Unterdruck oder Überdruck**\n"
            "Unterdruck: Der Auftrieb der Abgasanlage fördert das Abgas; nachgewiesen wird, dass der Förderdruck "
            "den Bedarf von Feuerstätte, Verbindungsstück und Zuluft deckt. Überdruck: Das Gebläse der Feuerstätte "
            "drückt das Abgas hinaus; nachgewiesen wird, dass der Überdruck den zulässigen Druck der Produkte "
            "(Druckklasse P oder H) nicht übersteigt. Ein Gerät mit Gebläsebrenner kann im Überdruck betrieben "
            "werden, wenn Verbindungsstück und Abgasanlage dafür zugelassen sind. Nach einer Änderung ist neu zu "
            "berechnen (F8)."),
    4032: r("**Betriebsweise: trocken oder feucht**\n"
            "Trocken: An der Innenwand darf sich kein Kondensat bilden; nachgewiesen wird die Temperaturbedingung "
            "an der Mündung. Feucht: Kondensat darf entstehen; die Abgasanlage muss dafür feuchteunempfindlich "
            "(Bezeichnung W) sein und das Kondensat abgeleitet werden. Brennwertgeräte laufen feucht, "
            "Festbrennstoff-Feuerstätten trocken. Nach einer Änderung ist neu zu berechnen (F8)."),
    4802: r("**Höhe über First (h)**\n"
            "Ob die Mündung mindestens 40 cm über dem First liegt; bei einem Flachdach zählt die Höhe über der "
            "Dachfläche. Mit „Nein“ folgen der Abstand zur Dachfläche (d) und die Dachneigung: Bei einem Flachdach "
            "beantworten Sie „über 40°“ und „über 25°“ mit „Nein“, die Frage nach dem Firstbereich entfällt dann.\n"
            "Ein Flachdach hat das Gebäude einer Industrieanlage: Konzeptseite, Zeile „Abgasanlage“, Eintrag "
            "„Industrieanlage“ (die Grafik zeigt das Dach dann flach). Die Seite „Ableitbedingungen nach 1. BImSchV“ "
            "fragt bei festen Brennstoffen nach der Dachneigung; dort wählen Sie „Flachdach“.\n"
            "Die Antworten entscheiden, ob Wind auf die Mündung drückt (Winddruck unten)."),
    4816: r("**Winddruck an der Mündung (PL)**\n"
            "Der Druck, mit dem Wind auf die Mündung drückt, in Pa. Die Berechnung zieht ihn vom Förderdruck ab, "
            "den die Abgasanlage bereitstellt. Das Programm setzt ihn selbst: Liegt die Mündung nach den Fragen "
            "oben im Windeinfluss (Regel A: Lage zum Dach, Regel B: Nachbarbebauung), sind es 40 Pa in Region 1 "
            "und 25 Pa in Region 2, sonst 0 Pa. Die Region kommt mit dem Standort. Solange das Schloss am Feld "
            "steht, folgt der Wert diesen Antworten; F4 (Wert freigeben) macht das Feld eingebbar, und der eingetragene Wert "
            "gilt statt dessen."),
    4388: r("**Mündungsformstück**\n"
            "Das Formstück an der Mündung (offen, Regenhaube, Deflektor …) mit seinem Widerstandsbeiwert. "
            "Die Schaltfläche öffnet die Auswahl. Darunter folgen die Fragen zur Lage der Mündung zum Dach "
            "und zu Nachbargebäuden; bei einem Flachdach zählt die Höhe über der Dachfläche, und F1 auf der Zeile "
            "„Höhe über First“ sagt, wie Sie es beantworten. Ein Flachdach hat das Gebäude einer Industrieanlage: "
            "Konzeptseite, Zeile „Abgasanlage“, Eintrag „Industrieanlage“."),
    4045: r("**Abgasanlage: Hausanlage oder Industrieanlage**\n"
            "Hausanlage: ein Gebäude mit geneigtem Dach. Industrieanlage: Das Gebäude hat ein Flachdach (die Grafik "
            "zeigt es flach), und die Ergebnisse tragen den Zusatz „Industrieanlagen“. Die Lage der Mündung "
            "zum Dach beantworten Sie auf der Seite des Mündungsformstücks. Nach einer Änderung ist neu zu "
            "berechnen (F8)."),
    6260: r("**Förderdruck oder Überdruck am Abgasstutzen**\n"
            "Förderdruck: der Zug, den das Gerät an seinem Abgasstutzen braucht, in Pa (Typenschild oder "
            "Unterlagen des Herstellers; bei Geräten mit Gebläse oft 0 Pa).\n"
            "Überdruck: der Druck, den das Gebläse (Brennergebläse) am Abgasstutzen noch bereitstellt. Mit einem "
            "Überdruck legt das Programm die Abgasanlage für Überdruckbetrieb aus, wenn ihre Produkte und die "
            "Verbindungsstücke dafür geeignet sind (Druckklasse P oder H); ist eines nur für Unterdruck "
            "klassiert (Druckklasse N), bleibt es beim Unterdruck: Wählen Sie dann ein Produkt der Druckklasse "
            "P oder H. Die Betriebsweise zeigt die Ergebnisseite.\n"
            "Zwischen Förderdruck und Überdruck wechseln Sie mit F5, der Schaltfläche „Vorzeichen umkehren“ "
            "neben dem Feld oder der Auswahl „Förderdruck / Überdruck“ daneben. Ist der Wert vom Programm "
            "vorgegeben (gesperrt), geben Sie ihn zuerst mit F4 frei; dann erscheint der Wechsel."),
    6262: r("**Förderdruck / Überdruck**\n"
            "Ob der eingetragene Druck ein Förderdruck ist, den das Gerät von der Abgasanlage braucht, oder ein "
            "Überdruck, den sein Gebläse am Abgasstutzen bereitstellt. „Überdruck“ wählen Sie für ein Gerät mit "
            "Brennergebläse, dessen Abgasanlage im Überdruck betrieben wird; die Produkte müssen dann der "
            "Druckklasse P oder H angehören."),
    3120: r("**Standort**\n"
            "Der Ort der Anlage aus Ihrer eigenen Ortsliste. Tippen Sie den Namen: Die Liste folgt dem "
            "Getippten, Return übernimmt den markierten Ort. Mit dem Ort trägt das Programm die Ortshöhe über NN "
            "und die Region ein. Die Schaltfläche neben dem Feld (F5) wählt, welche Ortsliste angeboten wird."),
    3122: r("**Standort**\n"
            "Der Ort der Anlage aus der Ortsliste des Landes. Tippen Sie den Namen: Die Liste folgt dem "
            "Getippten, Return übernimmt den markierten Ort. Mit dem Ort trägt das Programm die Ortshöhe über NN "
            "und die Region ein. Die Schaltfläche neben dem Feld (F5) wählt, welche Ortsliste angeboten wird, "
            "etwa Ihre eigene Liste für Orte, die hier fehlen."),
    3110: r("**Ortshöhe über NN**\n"
            "Die Höhe des Aufstellorts über dem Meeresspiegel, in m. Mit einem Ort aus der Liste trägt das "
            "Programm sie ein; einen eigenen Wert können Sie eintragen. Aus ihr folgt der Luftdruck, mit dem die "
            "Abgasanlage berechnet wird (DIN EN 13384-1): Je höher der Ort, desto geringer Luftdruck und Auftrieb."),
    # The window rows of the heat-generator page: what each shows and where
    # it leads.
    6060: r("**Nennwärmeleistung**\n"
            "Die Leistung, nach der die Feuerstätte bemessen ist, bei Nennlast: die Nennwärmeleistung; ist nur "
            "die Nennwärmebelastung angegeben, diese, und die Zeile heißt dann „Nennwärmebelastung“. Das Feld "
            "zeigt den Wert nur an; eintippen können Sie ihn hier nicht. Die Schaltfläche neben dem Feld, ein "
            "Klick auf das Feld oder F2 öffnet die Seite mit den Daten der Feuerstätte: Dort tragen Sie Leistung, "
            "Wirkungsgrad oder Nennwärmebelastung, CO2-Gehalt, Abgasmassenstrom, Abgastemperatur und Förderdruck "
            "für Nennlast und kleinste Last ein. Werte in Rot leitet das Programm ab; F1 auf dem Feld sagt, woraus."),
    6070: r("**Abgaswerte**\n"
            "Abgasmassenstrom und Abgastemperatur bei Nennlast, wie sie auf der Seite mit den Daten der "
            "Feuerstätte stehen. Ein Klick auf das Feld oder F2 öffnet diese Seite; dort stehen sie für beide "
            "Lasten, mit dem CO2-Gehalt."),
    6080: r("**Förderdruck**\n"
            "Der Förderdruck, den die Feuerstätte an ihrem Abgasstutzen braucht, bei Nennlast; bei einem Gerät, "
            "dessen Gebläse die Abgase hinausdrückt, der Überdruck. Eingetragen wird er auf der Seite mit den "
            "Daten der Feuerstätte (Zeile „Förderdruck“; F1 dort sagt, wie Sie den Überdruck eingeben). Ein Klick "
            "auf das Feld oder F2 öffnet die Seite des Abgasstutzens."),
    6090: r("**Wirkungsgrad**\n"
            "Der Wirkungsgrad der Feuerstätte bei Nennlast, wie er auf der Seite mit den Daten der Feuerstätte "
            "steht. Ein Klick auf das Feld oder F2 öffnet die Seite mit dem Kondensat der Feuerstätte."),
    6100: r("**Emissionen**\n"
            "Die Emissionswerte der Feuerstätte für feste Brennstoffe (CO, Wirkungsgrad, Staub, NOx, CnHm), "
            "soweit angegeben, jeweils mit seiner Einheit. Ein Klick auf das Feld oder F2 öffnet die Seite, auf "
            "der Sie sie eintragen."),
    6110: r("**Strömungssicherung**\n"
            "Ob die Feuerstätte eine Strömungssicherung hat: Hersteller und Typ, sonst „Nein“. Ein Klick auf das "
            "Feld oder F2 öffnet die Seite, auf der Sie sie angeben; ihr Druckverlust geht in die Berechnung ein."),
    6120: r("**Wärmetauscher**\n"
            "Ob hinter der Feuerstätte ein Abgaswärmetauscher sitzt: Hersteller und Typ, sonst „Nein“. Ein Klick "
            "auf das Feld oder F2 öffnet die Seite, auf der Sie ihn angeben. Sein Druckverlust zählt zum "
            "Förderdruck, den die Feuerstätte braucht; die Ergebnisse nennen den Förderdruck dann „mit "
            "Wärmetauscher“."),
    # One topic serves two rows of the outlet page's 2021 part: the flat-roof
    # check and the detail-print box; the text speaks of each.
    17046: r("**Dachneigung unter 20° (a) / Details drucken**\n"
             "Dachneigung unter 20° (a): Die Zeile erscheint bei der Dachneigung „Flachdach“ und einem Brennstoff "
             "der Gruppe 1. Bestätigen Sie mit dem Haken, dass der Austritt mindestens 40 cm über der Dachfläche "
             "liegt; ohne Haken gelten die Ableitbedingungen als nicht erfüllt.\n"
             "Details drucken: Die Zeile erscheint, wenn alle Angaben der Seite gemacht sind. Mit Haken druckt "
             "der Nachweis die Ableitbedingungen mit ihren Einzelheiten, ohne Haken nur ihr Ergebnis."),
    6010: r("**Kategorie**\n"
            "Die Art der Feuerstätte, etwa Öl-Gebläsebrenner, Gas-Brennwertgerät, Kaminofen oder Pelletofen. "
            "Wählen Sie sie zuerst: Sie bestimmt, welche Brennstoffe, Hersteller und Typen die Listen anbieten "
            "und welche Werte das Programm vorgibt. F2 öffnet die Liste; Buchstaben suchen darin."),
    6020: r("**Hersteller**\n"
            "Der Hersteller des Geräts; die Liste zeigt die Hersteller, die Geräte der gewählten Kategorie "
            "führen. Danach wählen Sie den Typ. Ein Gerät, das die Liste nicht kennt: Hersteller „Allgemein“ "
            "und Typ „Eigenes Gerät (…)“; ein vorher eingetragener Typname und Ihre Werte bleiben erhalten."),
    6050: r("**Brennstoff**\n"
            "Der Brennstoff, mit dem die Feuerstätte betrieben wird; die Liste bietet die Brennstoffe ihrer "
            "Kategorie an. Der Brennstoff bestimmt die Zusammensetzung des Abgases (CO2-Gehalt, Wasserdampf) und "
            "damit Abgasmassenstrom und Taupunkt; für feste Brennstoffe muss die Abgasanlage rußbrandbeständig "
            "sein (Bezeichnung G)."),
    8014: r("**Kategorie des Produkts**\n"
            "Die Bauart dieses Teils der Abgasanlage: einschaliges Rohr, doppelwandiges System, Schacht mit "
            "Innenrohr (Abgasleitung im bestehenden Schacht) oder Schacht ohne Innenrohr. Sie bestimmt, welche "
            "Querschnitte und Wände das Produkt hat und welche Hersteller die Liste darunter anbietet."),
    8020: r("**Hersteller des Produkts**\n"
            "Der Hersteller des Produkts; die Liste zeigt die Hersteller, die Produkte der gewählten Kategorie "
            "führen. Ein Produkt aus dem Katalog bringt Querschnitte, Wände und seine Bezeichnung mit "
            "(Temperatur-, Druck-, Kondensat-, Korrosions- und Rußbrandklasse)."),
    8700: r("**Höhe (H)**\n"
            "Der senkrechte Abstand zwischen Anfang und Ende des Abschnitts, in m; aus ihm folgt der Auftrieb. "
            "Die Höhe kann nicht größer sein als die Länge (L); bei einem senkrechten Abschnitt sind beide gleich."),
    8704: r("**Länge (L)**\n"
            "Die gestreckte Länge des Abschnitts entlang seiner Achse, in m; aus ihr folgen Reibung und "
            "Wärmeverlust. Bei einem senkrechten Abschnitt gleich der Höhe (H), bei einer Schrägführung größer. "
            "Die Gebäudehöhe auf der Seite „Aufteilung“ folgt der Abgasanlage."),
    8724: r("**Gebäudehöhe (B)**\n"
            "Die Höhe des Gebäudes, an oder in dem die Abgasanlage steht, in m. Sie muss mindestens so groß "
            "sein wie die Abgasanlage samt Verlängerung und Überstand über den Schachtkopf: diesen Wert nennt "
            "die Angabe „mindestens …“ daneben, und er wächst mit einem eingetragenen Überstand. Ist die "
            "Gebäudehöhe kleiner, hebt das Programm sie beim Öffnen der Seite auf diesen Wert; die "
            "Eingabeprüfung meldet ein Gebäude, das niedriger ist als die Abgasanlage, und fragt bei einem "
            "Gebäude nach, das mehr als 6 m höher ist."),
    8780: r("**Überstand**\n"
            "Wie weit das Innenrohr über den Schachtkopf (bei doppelwandigen Systemen über das Außenrohr) "
            "hinausragt, in m. Das Programm zählt diesen Überstand zur Länge und Höhe der Abgasanlage; die "
            "Mindesthöhe des Gebäudes darüber wächst um ihn. Die Zeile erscheint, wenn das oberste Produkt "
            "zwei Querschnitte hat und kein Wärmeerzeuger feste Brennstoffe verfeuert."),
}

ENG = {
    6030: r("**Type**\n"
            "Choose the type from the maker's list: it brings the values of the appliance. "
            "When it replaces values you entered, a message names every value replaced.\n"
            "The input check requires a type from the list. For an appliance the list does not know: maker "
            "'Generic', type 'Own appliance (…)'. This type brings no values: the values entered stay, and so does "
            "a name you entered here before. You may also write the name into this field afterwards."),
    6210: r("**Nominal heat output**\n"
            "The heat output of the appliance at nominal load, from the rating plate or the maker's documents. "
            "From it the program derives the nominal heat input, the CO2 content and the flue-gas mass flow as "
            "long as these are not entered (red); the page shows the derived values at once.\n%%R4"),
    6220: r("**Nominal heat input**\n"
            "The heat supplied with the fuel at nominal load. When the value is red, the program computes it from "
            "the nominal heat output and the efficiency (output / efficiency). Then change the nominal heat output, "
            "or enter the value yourself: F4 (unlock the value) makes the field editable. "
            "With F5 you enter the efficiency instead of the heat input.\n%%R4"),
    6212: r("**Efficiency**\n"
            "The ratio of nominal heat output to nominal heat input. When the value is red, the program computes "
            "it; F4 (unlock the value) makes it editable, F5 switches to the heat input. For an appliance with "
            "no catalogue type and neither efficiency nor heat input entered, it takes the default of the "
            "category and the fuel at this output, which is on the safe side (for wood, pellets or grain in a "
            "boiler about 74 % at 15 kW). Enter the efficiency from the manufacturer's documents then.\n%%R4"),
    6230: r("**CO2 content**\n"
            "The CO2 content of the dry flue gas at this load. When the value is red, the program enters the "
            "usual value of the category and the fuel; F4 (unlock the value) makes it editable. "
            "With F5 you enter the O2 content instead.\n%%R4"),
    6240: r("**Flue-gas mass flow**\n"
            "The mass flow of the flue gas at this load. When the value is red, the program computes it from the "
            "fuel, the CO2 content and the nominal heat input; F4 (unlock the value) makes it editable. "
            "With F5 you enter the volume flow instead.\n%%R4"),
    4030: r("**Operating mode: negative or positive pressure**\n"
            "Negative pressure: the draught of the chimney moves the flue gas; the proof shows that the "
            "draught covers what the appliance, the connecting piece and the supply air need. Positive pressure: "
            "the appliance's fan pushes the flue gas out; the proof shows that the pressure does not exceed what "
            "the products permit (pressure class P or H). An appliance with a fan burner can run under positive "
            "pressure when the connecting piece and the chimney are approved for it. After a change, compute "
            "again (F8)."),
    4032: r("**Operating mode: dry or wet**\n"
            "Dry: no condensate may form on the inner wall; the proof is the temperature condition at the outlet. "
            "Wet: condensate may form; the chimney must then be moisture-resistant (designation W) and the "
            "condensate drained. Condensing appliances run wet, solid-fuel appliances dry. After a change, compute "
            "again (F8)."),
    4802: r("**Height above the ridge (h)**\n"
            "Whether the outlet lies at least 40 cm above the ridge; on a flat roof the height above the roof "
            "surface counts. With 'No' follow the distance from the roof surface (d) and the roof pitch: on a flat "
            "roof answer 'above 40°' and 'above 25°' with 'No', the question on the ridge area then does not apply.\n"
            "The building of an industrial installation has a flat roof: concept page, row 'Chimney', entry "
            "'Industrial installation' (the graphics then show the roof flat). In the German program the page "
            "'Outlet conditions (1st BImSchV)' also asks for the roof pitch with solid fuels ('Flat roof'); in "
            "English this page, reached by the button 'Outlets' of the tool bar, holds the outlet's position.\n"
            "The answers decide whether wind presses on the outlet (wind pressure below)."),
    4816: r("**Wind pressure at the outlet (PL)**\n"
            "The pressure with which wind presses on the outlet, in Pa. The calculation deducts it from the "
            "draught that the chimney provides. The program sets it itself: when the answers above place the "
            "outlet in the wind (rule A: position on the roof, rule B: neighbouring buildings), it is 40 Pa in "
            "region 1 and 25 Pa in region 2, otherwise 0 Pa. The region comes with the site. While the lock shows "
            "beside the field, the value follows these answers; F4 (unlock the value) makes it editable, and the value you "
            "enter applies instead."),
    4388: r("**Outlet fitting**\n"
            "The fitting at the outlet (open, rain cap, deflector …) with its resistance coefficient. The button "
            "opens the choice. Below follow the questions on the position of the outlet to the roof and to "
            "neighbouring buildings; on a flat roof the height above the roof surface counts, and F1 on the row "
            "'Height above the ridge' says how to answer it. The building of an industrial installation has a flat "
            "roof: concept page, row 'Chimney', entry 'Industrial installation'."),
    4045: r("**Chimney: domestic or industrial installation**\n"
            "Domestic installation: a building with a pitched roof. Industrial installation: the building has a "
            "flat roof (the graphics show it flat), and the results carry the addition 'industrial installations'. "
            "The position of the outlet to the roof is answered on the page of the outlet fitting. After a change, "
            "compute again (F8)."),
    6260: r("**Draught or positive pressure at the flue outlet**\n"
            "Draught: the draught the appliance needs at its flue outlet, in Pa (rating plate or the maker's "
            "documents; often 0 Pa for an appliance with a fan).\n"
            "Positive pressure: the pressure its fan (burner fan) still delivers at the flue outlet. With a "
            "positive pressure the program designs the chimney for positive-pressure operation when its "
            "products and the connecting pieces are fit for it (pressure class P or H); when one is classed for "
            "negative pressure only (pressure class N), it stays in negative pressure: then choose a product of "
            "pressure class P or H. The result page shows the operating mode.\n"
            "Switch between draught and positive pressure with F5, the button 'Reverse the sign' beside the "
            "field or the choice 'Draught / Positive pressure' next to it. When the value is given by the "
            "program (locked), release it with F4 first; the switch then appears."),
    6262: r("**Draught / Positive pressure**\n"
            "Whether the pressure entered is a draught the appliance needs from the chimney or a positive "
            "pressure its fan delivers at the flue outlet. Choose 'Positive pressure' for an appliance with a "
            "burner fan whose chimney runs in positive pressure; its products must then be of pressure "
            "class P or H."),
    3120: r("**Site**\n"
            "The place of the installation from your own list of places. Type its name: the list follows what "
            "you type, Return takes the place marked. With the place the program enters the altitude and the "
            "region. The button beside the field (F5) chooses which list of places is offered."),
    3122: r("**Site**\n"
            "The place of the installation from the country's list of places. Type its name: the list follows "
            "what you type, Return takes the place marked. With the place the program enters the altitude and "
            "the region. The button beside the field (F5) chooses which list of places is offered, such as "
            "your own list for places missing here."),
    3110: r("**Altitude of the site**\n"
            "The height of the site above sea level, in m. With a place from the list the program enters it; "
            "you may enter a value of your own. It gives the air pressure with which the chimney is "
            "calculated (EN 13384-1): the higher the site, the lower the air pressure and the draught."),
    # The window rows of the heat-generator page: what each shows and where
    # it leads.
    6060: r("**Nominal heat output**\n"
            "The output the appliance is sized by, at nominal load: its nominal heat output; where only the "
            "nominal heat input is given, that, and the row is then called 'Nominal heat input'. The field only "
            "shows the value; it cannot be typed here. The button beside the field, a click on the field or F2 "
            "opens the page of the appliance's data: there you enter output, efficiency or heat "
            "input, CO2 content, flue-gas mass flow, flue-gas temperature and draught for the nominal and the "
            "smallest load. Values in red are derived by the program; F1 on the field says from what."),
    6070: r("**Flue-gas values**\n"
            "The flue-gas mass flow and temperature at nominal load, as the page of the appliance's data holds "
            "them. A click on the field or F2 opens that page; it shows them for both loads, with the CO2 "
            "content."),
    6080: r("**Draught**\n"
            "The draught the appliance needs at its flue outlet, at nominal load; for an appliance whose fan "
            "pushes the flue gas out, its positive pressure. It is entered on the page of the appliance's data "
            "(row 'Draught'; F1 there says how to enter a positive pressure). A click on the field or F2 opens "
            "the page of the flue outlet."),
    6090: r("**Efficiency**\n"
            "The appliance's efficiency at nominal load, as the page of the appliance's data holds it. A click "
            "on the field or F2 opens the page of the appliance's condensate."),
    6100: r("**Emissions**\n"
            "The emission values of the solid-fuel appliance (CO, efficiency, dust, NOx, CnHm), as far as they "
            "are given, each with its unit. A click on the field or F2 opens the page where you enter them."),
    6110: r("**Draught diverter**\n"
            "Whether the appliance has a draught diverter: its maker and type, else 'No'. A click on the field "
            "or F2 opens the page where you give it; its pressure loss enters the calculation."),
    6120: r("**Heat exchanger**\n"
            "Whether a flue-gas heat exchanger follows the appliance: its maker and type, else 'No'. A click on "
            "the field or F2 opens the page where you give it. Its pressure loss counts towards the draught the "
            "appliance needs; the results then call the draught 'with heat exchanger'."),
    # One topic serves two rows of the outlet page's 2021 part: the flat-roof
    # check and the detail-print box; the text speaks of each.
    17046: r("**Roof pitch below 20° (a) / Print the details**\n"
             "Roof pitch below 20° (a): the row appears for the roof pitch 'Flat roof' and a fuel of group 1. "
             "Confirm with the tick that the outlet lies at least 40 cm above the roof surface; without the tick "
             "the outlet conditions count as not met.\n"
             "Print the details: the row appears once every entry of the page is made. With the tick the proof "
             "prints the outlet conditions with their details, without it only their result."),
    6010: r("**Category**\n"
            "The kind of appliance, such as oil boiler with burner fan, gas condensing boiler, wood stove or "
            "pellet stove. Choose it first: it decides which fuels, makers and types the lists offer and which "
            "values the program gives. F2 opens the list; letters search in it."),
    6020: r("**Manufacturer**\n"
            "The maker of the appliance; the list shows the makers with appliances of the category chosen. Then "
            "choose the type. An appliance the list does not know: maker 'Generic' and type 'Own appliance "
            "(…)'; a type name entered before and your values are kept."),
    6050: r("**Fuel**\n"
            "The fuel the appliance burns; the list offers the fuels of its category. The fuel decides the "
            "composition of the flue gas (CO2 content, water vapour) and with it the mass flow and the dew "
            "point; for solid fuels the chimney must be soot-fire resistant (designation G)."),
    8014: r("**Product category**\n"
            "The kind of this part of the chimney: single-wall pipe, double-wall system, shaft with a liner "
            "(a flue pipe in an existing shaft) or shaft without a liner. It decides which cross-sections and "
            "walls the product has and which makers the list below offers."),
    8020: r("**Product manufacturer**\n"
            "The maker of the product; the list shows the makers with products of the category chosen. A "
            "product from the catalogue brings its cross-sections, walls and designation (temperature, "
            "pressure, condensate, corrosion and soot-fire class)."),
    8700: r("**Height (H)**\n"
            "The vertical distance between the start and the end of the section, in m; it gives the draught. The "
            "height cannot exceed the length (L); for a vertical section both are equal."),
    8704: r("**Length (L)**\n"
            "The developed length of the section along its axis, in m; it gives friction and heat loss. For a "
            "vertical section equal to the height (H), for an inclined run larger. The building height on the "
            "page 'Length split' follows the chimney."),
    8724: r("**Building height (B)**\n"
            "The height of the building on or in which the chimney stands, in m. It must be at least the "
            "height of the chimney with its extension and its projection above the shaft head: the note "
            "'at least …' beside it gives this value, which grows with a projection entered. A smaller building "
            "height is raised to this value when the page opens; the input check reports a building lower than "
            "the chimney and asks about a building more than 6 m higher."),
    8780: r("**Projection**\n"
            "How far the inner pipe reaches above the shaft head (above the outer pipe of a double-wall system), "
            "in m. The program adds this projection to the length and height of the chimney; the least "
            "building height above grows with it. The row is shown when the top product has two cross-sections "
            "and no heat generator burns solid fuel."),
}
