# Writes data/info/vbx_INF_DEU.RTF, vbx_INF_ENG.RTF and vbx_XUPDX.RTF:
#   python3 tools/texts/info_texts_i95.py data/info
# Writes the info-text sources (RTF blocks "##id") in German and English.
H = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue160;}\r\n{\\f0\\fs18\r\n"
def b(t): return "{\\b " + t + "}"
P = "\\par "
DEU = {
 1: "Tolm Software GmbH" + P + "Rauchgasweg 3, 12345 Musterstadt" + P + "Telefon 01234 5678-0, info@vorbex.example",
 2: "Technische Beratung: Telefon 01234 5678-20" + P,
 20: "Liegt ein Wert au\\'dferhalb des zul\\'e4ssigen Bereichs, meldet das Programm dies und setzt die Grenze ein.",
 21: "Werte in " + b("Rot") + " setzt das Programm selbst; solange das Feld gesperrt ist, k\\'f6nnen Sie sie hier nicht \\'e4ndern.",
 22: "Mit Esc schlie\\'dfen Sie dieses Fenster wieder.",
 23: "Die Pfeiltasten bl\\'e4ttern durch die Eintr\\'e4ge der Liste; der Hilfetext folgt dem markierten Eintrag.",
 24: "Eingaben werden mit der Eingabetaste oder beim Verlassen des Feldes \\'fcbernommen.",
 25: "Die Produktdaten stammen aus dem Katalog des Herstellers.",
 26: "Bitte pr\\'fcfen Sie die Angaben anhand der Herstellerunterlagen.",
 27: "Der Bereich der zul\\'e4ssigen Werte h\\'e4ngt von den \\'fcbrigen Eingaben ab.",
 28: "Weitere Informationen finden Sie im Handbuch.",
 29: "Bei Fragen hilft Ihnen unser Support weiter: [#adr]",
 100: "Hier geben Sie die Daten der Abgasanlage ein." + P,
 101: b("%%1") + P + "Dieses Feld wird vom Programm berechnet (%%3) und ist gesperrt." + P + "[#21]",
 102: b("%%1") + P + "Dieses Feld ist zurzeit nicht eingebbar: %%2." + P,
 103: b("%%1") + P + "Dieses Feld ist f\\'fcr die gew\\'e4hlte Ausf\\'fchrung ohne Bedeutung." + P,
 104: b("%%1") + P + "Dieses Feld ist gesperrt." + P,
 111: b("%%1: %%2") + P + "Geben Sie einen Zahlenwert ein. Aktueller Wert: %%R1. Zul\\'e4ssig sind %%R2 bis %%R3." + P + "%%R4[#27]",
 112: b("%%1: %%2") + P + "W\\'e4hlen Sie einen Eintrag aus der Liste (aktuell: %%3)." + P + "[#23]",
 113: b("%%1: %%2") + P + "Geben Sie ein Datum ein (aktuell: %%3)." + P,
 114: b("%%1: %%2") + P + "Geben Sie einen Text ein (aktuell: %%3)." + P,
 115: b("%%1: %%2") + P + "Schalten Sie die Option ein oder aus (aktuell: %%3)." + P,
 116: b("%%1: %%2") + P + "Dieses Feld zeigt einen Wert an." + P,
 117: b("%%1: %%2") + P + "Geben Sie den Text ein (aktuell: %%3)." + P,
 118: b("%%1: %%2") + P + "Mit der Schaltfl\\'e4che \\'f6ffnen Sie die Seite \\'84%%4\\'93." + P,
 119: b("%%1: %%2") + P + "Geben Sie den mehrzeiligen Text ein." + P,
 120: b("%%1: %%2") + P + "W\\'e4hlen Sie einen oder mehrere Eintr\\'e4ge der Liste (aktuell: %%3); weiter geht es auf der Seite \\'84%%4\\'93." + P,
 199: "Zu diesem Eingabefeld gibt es keine weitere Hilfe." + P,
 600: b("Hersteller") + P + "%%" + P + "%%" + P + "%% %%" + P + "%%" + P + "Telefon: %%" + P + "E-Mail: %%" + P + "Internet: %%" + P + "%%",
 620: b("%% %%") + P + "Hersteller: %%" + P + "Typ: %%" + P + "%% %%" + P + "Brennstoffe: %%" + P + "%%: %%" + P + "Abgastemperatur: %%" + P + "%%: %%" + P + "%%" + P + "%% %%" + P + "Stand der Daten: %%" + P + "CE-Nummer: %%" + P + "Nr. im Katalog: %%",
 622: b("Abgasklappe") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Ausf\\'fchrung: %% %%" + P + "Anschluss: %% / %%" + P + "%%",
 624: b("Abgasw\\'e4rmetauscher") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Abgastemperatur ein/aus: %% / %%" + P + "Widerstand: %%" + P + "Durchmesser: %%" + P + "%%" + P + "Leistung: %% / %%" + P + "Temperaturen: %% / %%",
 631: b("%%") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Klassen: %%" + P + "Zulassungen: %%, %%, %%, %%" + P + "%%",
 632: b("%%") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Klassen: %%" + P + "Zulassungen: %%, %%, %%, %%" + P + "%%",
 642: b("Abgasschalld\\'e4mpfer") + P + "Hersteller: %%" + P + "Typ: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%",
 646: b("Nebenluftvorrichtung") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Ausf\\'fchrung: %%" + P + "\\'d6ffnungsdruck: %% bis %%" + P + "%%",
 648: b("Abgasventilator") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Art: %%" + P + "%% / %% / %%" + P + "Durchmesser: %% mm" + P + "Kennwerte: %% / %% / %%" + P + "%%",
 649: b("Zweiter Ventilator") + P + "Hersteller: %%" + P + "Typ: %%" + P + "Art: %%" + P + "%% / %% / %%" + P + "Durchmesser: %% mm" + P + "Kennwerte: %% / %% / %%" + P + "%%",
 650: b("Strömungssicherung".replace("ö","\\'f6")) + P + "Hersteller: %%" + P + "Typ: %%" + P + "%%",
 660: b("%%") + P + "Produkt: %%" + P + "%% / %%" + P + "%%" + P + "%% / %% / %%" + P + "%%",
 680: b("Hinweis zum Feld") + P + "%%",
 690: b("Nicht gedruckte Angaben") + P + "%%" + P + "Die Druckoptionen stellen Sie unter Einstellungen ein.",
 850: "%%",
 900: b("%%1") + P + "Markierter Eintrag: %%2" + P + "%%3",
 901: b("%%1") + P + "Markierter Wert: %%2" + P + "%%3",
 902: b("Hersteller") + P + "%%" + P + "%%" + P + "%% %%" + P + "%%" + P + "Telefon: %%" + P + "E-Mail: %%" + P + "Internet: %%" + P + "%%",
 903: "W\\'e4hlen Sie den Hersteller aus der Liste.%%",
 904: "Der Hersteller liefert Produkte der Kategorie %%.",
 906: "Der Hersteller liefert Abgasleitungen der Art %%.",
 910: b("Kein Eintrag") + P + "Der Wert wird gel\\'f6scht (bisher: %%).",
 911: b("Anderer Eintrag") + P + "Geben Sie einen eigenen Wert ein (bisher: %%).",
 970: b("%%") + P + "Anlagen: %%" + P + "%%" + P + "%%" + P + "%%" + P + "Kessel: %% / %% / %% / %%" + P + "Schornstein: %% / %% / %%" + P + "Luft: %%" + P + "Berechnet: %%",
 972: b("Kein Projekt gew\\'e4hlt") + P + "Markieren Sie ein Projekt der Liste.",
 980: b("%%") + P + "%%" + P + "%%" + P + "%%",
 981: b("%%") + P + "%%" + P + "%%" + P + "%%",
 8996: b("Gefundene Zulassungen") + P + "Markieren Sie eine Zulassung der Liste; das Hilfefenster zeigt dann ihre Angaben. Liegt ihr Dokument im Ordner der Zulassungsdokumente, \\'f6ffnet es die PDF-Schaltfl\\'e4che.",
 10001: "Im Projekttext halten Sie Angaben zum Projekt fest; sie werden mit ausgedruckt.",
 10002: "Die Bemerkungen erscheinen am Ende des Ausdrucks.",
 10003: "Der Ergebnistext fasst die Berechnung zusammen.",
 10004: "Die Notizen bleiben beim Projekt und werden nicht gedruckt.",
 10100: "W\\'e4hlen Sie das Datum im Kalender; die Pfeiltasten wechseln den Tag, Bild auf und ab den Monat.",
 720: "{\\b Versionshinweise}\\par {\\b Vorbex 3.0.0}\\par Erste Ausgabe f\\'fcr Linux. Berechnet Abgasanlagen nach DIN EN 13384-1 und -2, schreibt den Nachweis als PDF-Datei und berechnet Auftr\\'e4ge anderer Programme unbeaufsichtigt. Projekte der Vorg\\'e4ngerversionen (*.vbq) werden ge\\'f6ffnet und im selben Format gespeichert.",
 1090: "{\\b Benutzer}\\par Der Name, mit dem Sie sich beim Programmstart angemeldet haben. Ihre eigenen Einstellungen (Sprache, Bildschirm, Adresse, Ordner) werden unter diesem Namen gespeichert. Hier kann der Name nicht ge\\'e4ndert werden.",
 1110: "{\\b Sprache}\\par W\\'e4hlen Sie die Sprache aus der Liste: Das Programm zeigt seine Texte, Listen und Meldungen von nun an in dieser Sprache. Unter den Administrator-Einstellungen legt die Liste die Programmsprache f\\'fcr alle Benutzer dieser Installation fest; dort kann sie nur der Administrator \\'e4ndern.\\par [#23]",
 1431: "{\\b Speicherort der Adressen}\\par Wo die Adressen gespeichert werden, f\\'fcr alle Benutzer dieser Installation gleich. Nur der Administrator kann ihn \\'e4ndern; f\\'fcr andere Benutzer ist das Feld gesperrt.\\par [#23]",
 1433: "{\\b Benutzerliste}\\par Ist das Feld angekreuzt, bietet die Anmeldung die Namen der Benutzer dieser Installation in einer Liste an. Nur der Administrator kann es \\'e4ndern; f\\'fcr andere Benutzer ist das Feld gesperrt.",
 8210: "{\\b Durchmesser oder Seite}\\par Geben Sie den lichten Durchmesser eines runden Querschnitts oder die erste Seite eines eckigen ein. Aktueller Wert: %%R1. Zul\\'e4ssig sind %%R2 bis %%R3.\\par Bei einem Verbindungsst\\'fcck oder einer Abgasanlage k\\'f6nnen Sie 0 eingeben: Das Programm bemisst den Querschnitt dann nach den Abgasstutzen der angeschlossenen W\\'e4rmeerzeuger und tr\\'e4gt die n\\'e4chste Gr\\'f6\\'dfe der Produktreihe ein.\\par %%R4[#27]",
 8220: "{\\b Zweite Seite}\\par Geben Sie die zweite Seite eines rechteckigen oder ovalen Querschnitts ein. Aktueller Wert: %%R1. Zul\\'e4ssig sind %%R2 bis %%R3.\\par Bei einem Verbindungsst\\'fcck oder einer Abgasanlage k\\'f6nnen Sie 0 eingeben: Das Programm bemisst den Querschnitt dann nach den Abgasstutzen der angeschlossenen W\\'e4rmeerzeuger.\\par %%R4[#27]",
 8290: b("Abmessungen") + P + "Die Zeile fasst den Querschnitt zusammen: Bezeichnung, Ma\\'dfe und Bestellnummer, soweit sie angegeben sind; \\'84+++\\'93 hei\\'dft, dass noch keine angegeben sind. Die Schaltfl\\'e4che \\'f6ffnet die Seite \\'84Abmessungen\\'93 mit den weiteren Angaben zum Querschnitt, bei eckigen Querschnitten etwa Eckenradius, Fl\\'e4che, Umfang und hydraulischem Durchmesser.",
 11255: "{\\b Region}\\par Die Region bestimmt den Winddruck an der M\\'fcndung, wenn die M\\'fcndungsregeln f\\'fcr Regionen gelten und die Lage der M\\'fcndung Regel A oder B erf\\'fcllt: in Region 1 sind es 40 Pa, in Region 2 25 Pa. Der Wert wird als Druck an der M\\'fcndung \\'fcbernommen, solange Sie dort keinen eigenen eingeben.",
 11256: "{\\b Topografische Karte}\\par Die Schaltfl\\'e4che \\'f6ffnet die topografische Karte der Region im Browser; dort lesen Sie die H\\'f6he des Aufstellortes \\'fcber dem Meeresspiegel ab. Die Adresse des Kartendienstes ist die Einstellung \\'84TopographicMapUrl\\'93; solange sie leer ist, \\'f6ffnet die Schaltfl\\'e4che nichts.",
 9049: b("Schema und Skizzen drucken") + P + "Ist das Feld angekreuzt, enth\\'e4lt der Ausdruck das Schema der Abgasanlage (bei bis zu zehn Str\\'e4ngen) und die Skizzen zur Lage der M\\'fcndung und zu den Abst\\'e4nden. Ein Schema, das in der Druckbreite nicht lesbar Platz findet, wird zwischen seinen Elementen in Streifen geteilt; unter jedem Streifen steht, wo die Zeichnung weitergeht.",

 # The terms and the licence conditions, installed with the program and
 # shown without an Internet connection.
 96620: b("Allgemeine Gesch\\'e4ftsbedingungen") + P + "Tolm \\'fcberl\\'e4sst Vorbex nach dem Lizenzvertrag, den Sie mit Tolm geschlossen haben; seine Bedingungen gelten. F\\'fcr die Arbeit mit dem Programm hei\\'dft das:" + P
        + "\\'95 Das Programm berechnet Abgasanlagen nach DIN EN 13384-1 und -2 und den Regeln, die dazu geh\\'f6ren. Seine Ergebnisse gelten f\\'fcr die eingegebenen Werte: Pr\\'fcfen Sie Eingaben und Produktdaten, bevor nach ihnen gebaut wird." + P
        + "\\'95 Die mitgelieferten Kataloge enthalten allgemeine Produkte des Herstellers \\'84Allgemein\\'93 mit typischen Werten ihrer Klasse. Ein Nachweis f\\'fcr eine Beh\\'f6rde verwendet die Daten des Produkts, das eingebaut wird." + P
        + "\\'95 Die mitgelieferten Tabellen der Grundofen-Bemessung und der keramischen Innenrohre sind Beispieltabellen; Ergebnisse aus ihnen sind kein g\\'fcltiger Nachweis, bis die lizenzierten Tabellen an ihrer Stelle liegen." + P
        + "Den vollst\\'e4ndigen Vertrag erhalten Sie von Tolm.",
 96621: b("Lizenzbedingungen") + P + "Vorbex ist Software von Tolm. Alle Rechte vorbehalten. Das Programm, seine Datendateien und seine Dokumentation d\\'fcrfen nur nach den Bedingungen des Lizenzvertrags mit Tolm benutzt, vervielf\\'e4ltigt und weitergegeben werden." + P
        + b("Ortsliste Deutschland") + P + "Namen und H\\'f6hen der St\\'e4dte ab 50.000 Einwohnern stammen von GeoNames (www.geonames.org) und stehen unter der Lizenz Creative Commons Namensnennung 3.0 (CC BY 3.0); Postleitzahlen und Windzonen sind f\\'fcr dieses Programm erg\\'e4nzt." + P
        + b("Beschreibung des Programms") + P + "Die Beschreibung f\\'fcr die Softwareverwaltung des Systems ist frei (CC0 1.0)." + P
        + "Den vollst\\'e4ndigen Text mit allen Quellen enth\\'e4lt die Datei \\'84copyright\\'93 in der Dokumentation des installierten Pakets.",
}
ENG = {
 1: "Tolm Software GmbH" + P + "Rauchgasweg 3, 12345 Musterstadt, Germany" + P + "Phone +49 1234 5678-0, info@vorbex.example",
 2: "Technical advice: phone +49 1234 5678-20" + P,
 20: "When a value lies outside the permitted range, the program says so and enters the limit.",
 21: "Values in " + b("red") + " are set by the program; while the field is locked they cannot be changed here.",
 22: "Press Escape to close this window.",
 23: "The arrow keys move through the entries of the list; the help follows the highlighted entry.",
 24: "An entry is taken over with the Enter key or when you leave the field.",
 25: "The product data come from the manufacturer's catalogue.",
 26: "Please check the data against the manufacturer's documents.",
 27: "The permitted range depends on the other entries.",
 28: "You will find more in the manual.",
 29: "Our support will help with any questions: [#adr]",
 100: "Enter the data of the chimney here." + P,
 101: b("%%1") + P + "This field is calculated by the program (%%3) and is locked." + P + "[#21]",
 102: b("%%1") + P + "This field cannot be entered at the moment: %%2." + P,
 103: b("%%1") + P + "This field has no meaning for the chosen design." + P,
 104: b("%%1") + P + "This field is locked." + P,
 111: b("%%1: %%2") + P + "Enter a number. Current value: %%R1. Permitted are %%R2 to %%R3." + P + "%%R4[#27]",
 112: b("%%1: %%2") + P + "Choose an entry from the list (current: %%3)." + P + "[#23]",
 113: b("%%1: %%2") + P + "Enter a date (current: %%3)." + P,
 114: b("%%1: %%2") + P + "Enter a text (current: %%3)." + P,
 115: b("%%1: %%2") + P + "Switch the option on or off (current: %%3)." + P,
 116: b("%%1: %%2") + P + "This field shows a value." + P,
 117: b("%%1: %%2") + P + "Enter the text (current: %%3)." + P,
 118: b("%%1: %%2") + P + "The button opens the page \"%%4\"." + P,
 119: b("%%1: %%2") + P + "Enter the text of several lines." + P,
 120: b("%%1: %%2") + P + "Choose one or more entries of the list (current: %%3); it continues on the page \"%%4\"." + P,
 199: "There is no further help for this input field." + P,
 600: b("Manufacturer") + P + "%%" + P + "%%" + P + "%% %%" + P + "%%" + P + "Phone: %%" + P + "E-mail: %%" + P + "Web: %%" + P + "%%",
 620: b("%% %%") + P + "Manufacturer: %%" + P + "Type: %%" + P + "%% %%" + P + "Fuels: %%" + P + "%%: %%" + P + "Flue-gas temperature: %%" + P + "%%: %%" + P + "%%" + P + "%% %%" + P + "Data as of: %%" + P + "CE number: %%" + P + "Catalogue no.: %%",
 622: b("Flue-gas damper") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Design: %% %%" + P + "Connection: %% / %%" + P + "%%",
 624: b("Flue-gas heat exchanger") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Flue-gas temperature in/out: %% / %%" + P + "Resistance: %%" + P + "Diameter: %%" + P + "%%" + P + "Output: %% / %%" + P + "Temperatures: %% / %%",
 631: b("%%") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Classes: %%" + P + "Approvals: %%, %%, %%, %%" + P + "%%",
 632: b("%%") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Classes: %%" + P + "Approvals: %%, %%, %%, %%" + P + "%%",
 642: b("Flue-gas silencer") + P + "Manufacturer: %%" + P + "Type: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%: %%" + P + "%%",
 646: b("Draught stabiliser") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Design: %%" + P + "Opening pressure: %% to %%" + P + "%%",
 648: b("Flue-gas fan") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Kind: %%" + P + "%% / %% / %%" + P + "Diameter: %% mm" + P + "Characteristics: %% / %% / %%" + P + "%%",
 649: b("Second fan") + P + "Manufacturer: %%" + P + "Type: %%" + P + "Kind: %%" + P + "%% / %% / %%" + P + "Diameter: %% mm" + P + "Characteristics: %% / %% / %%" + P + "%%",
 650: b("Draught diverter") + P + "Manufacturer: %%" + P + "Type: %%" + P + "%%",
 660: b("%%") + P + "Product: %%" + P + "%% / %%" + P + "%%" + P + "%% / %% / %%" + P + "%%",
 680: b("About this field") + P + "%%",
 690: b("Data not printed") + P + "%%" + P + "You set the print options under Settings.",
 850: "%%",
 900: b("%%1") + P + "Highlighted entry: %%2" + P + "%%3",
 901: b("%%1") + P + "Highlighted value: %%2" + P + "%%3",
 902: b("Manufacturer") + P + "%%" + P + "%%" + P + "%% %%" + P + "%%" + P + "Phone: %%" + P + "E-mail: %%" + P + "Web: %%" + P + "%%",
 903: "Choose the manufacturer from the list.%%",
 904: "The manufacturer supplies products of the category %%.",
 906: "The manufacturer supplies flue pipes of the kind %%.",
 910: b("No entry") + P + "The value is cleared (so far: %%).",
 911: b("Other entry") + P + "Enter a value of your own (so far: %%).",
 970: b("%%") + P + "Installations: %%" + P + "%%" + P + "%%" + P + "%%" + P + "Boiler: %% / %% / %% / %%" + P + "Chimney: %% / %% / %%" + P + "Air: %%" + P + "Calculated: %%",
 972: b("No project chosen") + P + "Highlight a project of the list.",
 980: b("%%") + P + "%%" + P + "%%" + P + "%%",
 981: b("%%") + P + "%%" + P + "%%" + P + "%%",
 8996: b("Approvals found") + P + "Highlight an approval of the list; the help window then shows its details. When its document lies in the approval-documents folder, the PDF button opens it.",
 10001: "The project text holds notes on the project; it is printed with it.",
 10002: "The remarks appear at the end of the printout.",
 10003: "The result text sums up the calculation.",
 10004: "The notes stay with the project and are not printed.",
 10100: "Choose the date in the calendar; the arrow keys change the day, Page Up and Page Down the month.",
 720: "{\\b Release notes}\\par {\\b Vorbex 3.0.0}\\par First release for Linux. Designs flue-gas systems after DIN EN 13384-1 and -2, writes the proof as a PDF file and computes the jobs of other programs unattended. Projects of the earlier versions (*.vbq) are opened and saved in the same format.",
 1090: "{\\b User}\\par The name you logged in with when the program started. Your own settings (language, screen, address, folders) are stored under this name. The name cannot be changed here.",
 1110: "{\\b Language}\\par Choose the language from the list: the program shows its texts, lists and messages in it from now on. Among the administrator settings the list sets the program language for every user of this installation; only the administrator can change it there.\\par [#23]",
 1431: "{\\b Address storage location}\\par Where the addresses are stored, the same for every user of this installation. Only the administrator can change it; for other users the field is locked.\\par [#23]",
 1433: "{\\b User list}\\par When ticked, the login offers the names of the users of this installation in a list. Only the administrator can change it; for other users the field is locked.",
 8210: "{\\b Diameter or side}\\par Enter the inside diameter of a round cross-section, or the first side of an angular one. Current value: %%R1. Permitted are %%R2 to %%R3.\\par For a connecting piece or a chimney you may enter 0: the program then sizes the cross-section from the outlets of the heat generators connected and enters the nearest size of the product range.\\par %%R4[#27]",
 8220: "{\\b Second side}\\par Enter the second side of a rectangular or oval cross-section. Current value: %%R1. Permitted are %%R2 to %%R3.\\par For a connecting piece or a chimney you may enter 0: the program then sizes the cross-section from the outlets of the heat generators connected.\\par %%R4[#27]",
 8290: b("Dimensions") + P + "The row sums up the cross-section: its designation, dimensions and order number, as far as they are given; \\'93+++\\'94 means none is given yet. The button opens the page \\'93Dimensions\\'94 with the further details of the cross-section, for an angular one such as its corner radius, area, perimeter and hydraulic diameter.",
 11255: "{\\b Region}\\par The region decides the wind pressure at the outlet when the outlet rules for regions apply and the position of the outlet meets rule A or B: 40 Pa in region 1, 25 Pa in region 2. The value is taken as the pressure at the outlet as long as you do not enter one of your own there.",
 11256: "{\\b Topographic map}\\par The button opens the topographic map of the region in the browser; read the height of the site above sea level there. The address of the map service is the setting \\'93TopographicMapUrl\\'94; while it is empty, the button opens nothing.",
 9049: b("Print the schematic and sketches") + P + "When ticked, the printout includes the schematic drawing of the chimney (for up to ten strands) and the sketches of the outlet position and the distances. A schematic too wide to be read at the print width is cut into strips between its elements; under each strip the printout says where the drawing goes on.",

 # The terms and the licence conditions, installed with the program and
 # shown without an Internet connection.
 96620: b("General terms and conditions") + P + "Tolm provides Vorbex under the licence agreement you concluded with Tolm; its terms apply. For the work with the program this means:" + P
        + "\\'95 The program computes flue-gas systems after DIN EN 13384-1 and -2 and the rules that go with them. Its results hold for the values entered: check inputs and product data before anything is built after them." + P
        + "\\'95 The catalogues shipped hold generic products of the maker \\'93Allgemein\\'94 (\\'93Generic\\'94) with typical values of their class. A proof for an authority uses the data of the product actually installed." + P
        + "\\'95 The masonry-heater design tables and the ceramic-liner tables shipped are sample tables; results from them are no valid proof until the licensed tables are put in their place." + P
        + "The complete agreement is available from Tolm.",
 96621: b("Licence conditions") + P + "Vorbex is software of Tolm. All rights reserved. The program, its data files and its documentation may be used, copied and passed on only under the terms of the licence agreement with Tolm." + P
        + b("German place list") + P + "The names and heights of the towns of 50,000 inhabitants or more come from GeoNames (www.geonames.org) under the licence Creative Commons Attribution 3.0 (CC BY 3.0); postcodes and wind regions were added for this program." + P
        + b("Description of the program") + P + "The description for the system's software centre is free (CC0 1.0)." + P
        + "The complete text with every source is in the file \\'93copyright\\'94 in the documentation of the installed package.",
}
import sys
# Further help blocks live in info_more_*.py beside this script (DEU and ENG
# dicts of the same form), so that areas worded side by side never edit the
# same file; a block id may be worded once only.
import glob, importlib.util, os
for more in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "info_more_*.py"))):
    spec = importlib.util.spec_from_file_location(os.path.basename(more)[:-3], more)
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    for mine, theirs in ((DEU, mod.DEU), (ENG, mod.ENG)):
        twice = set(mine) & set(theirs)
        if twice:
            raise SystemExit("%s words help blocks again: %s" % (more, sorted(twice)))
        mine.update(theirs)
def write(path, blocks):
    out = H
    # Every block ends its paragraph, so that the next marker starts one.
    for k in sorted(blocks):
        text = blocks[k] if blocks[k].endswith(P) else blocks[k] + P
        out += "##%d\r\n%s\r\n" % (k, text)
    open(path, "wb").write(out.encode("cp1252"))
base = sys.argv[1]
write(base + "/vbx_INF_DEU.RTF", DEU)
write(base + "/vbx_INF_ENG.RTF", ENG)
upd = H + "##512\r\n{\\b Neu in Version %%1}\\par Die Hilfe zeigt zu jedem Eingabefeld einen eigenen Text; in offenen Listen folgt sie dem markierten Eintrag.\\par Herstellerbl\\'e4tter zeigen E-Mail, Internetadressen und ein Bild.\\par \r\n"
open(base + "/vbx_XUPDX.RTF", "wb").write(upd.encode("cp1252"))
