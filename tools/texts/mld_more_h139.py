# Messages of the heat-generator pages and of the result page that say what
# the program did with a value or why a result is not met: id -> (kind,
# German, English), kinds as in mld_texts.py.
M = {
96300: ("0", "Der Typ \u201e%%\u201c bringt die Werte des Katalogs mit. Sie ersetzen diese Eingaben (Ihr Wert \u00bb Katalogwert): %%. "
             "Hat Ihr Ger\u00e4t andere Werte, tragen Sie sie unter \u201eAbgaswerte\u201c ein. Ein Ger\u00e4t, das die Liste nicht kennt, "
             "w\u00e4hlen Sie als Typ \u201eEigenes Ger\u00e4t\u201c: Es beh\u00e4lt alle eingetragenen Werte.",
        "The type '%%' brings the values of the catalogue. They replace these entries (your value \u00bb catalogue value): %%. "
        "If your appliance has other values, enter them under 'Flue-gas values'. For an appliance the list does not know, "
        "choose the type 'Own appliance': it keeps every value entered."),
    # Why a result is not met: the amount missed, the item, the load; then
    # what would mend it.
96310: ("T", "Druckbedingung nicht erf\u00fcllt: Der F\u00f6rderdruck reicht um %% nicht aus (%%, %%). "
             "Abhilfe: ein gr\u00f6\u00dferer Querschnitt, weniger Umlenkungen oder ein k\u00fcrzeres Verbindungsst\u00fcck, "
             "eine gr\u00f6\u00dfere wirksame H\u00f6he. Ein Ger\u00e4t mit Gebl\u00e4se kann im \u00dcberdruck betrieben werden: "
             "Zeile \u201eBetriebsweise (Druck)\u201c oben, dann neu berechnen.",
        "Pressure condition not met: the draught falls short by %% (%%, %%). "
        "Remedy: a larger cross-section, fewer bends or a shorter connecting piece, a greater effective height. "
        "An appliance with a fan can run under positive pressure: row 'Operating mode (pressure)' above, then compute again."),
96311: ("T", "Druckbedingung nicht erf\u00fcllt: Der \u00dcberdruck \u00fcbersteigt den zul\u00e4ssigen um %% (%%, %%). "
             "Abhilfe: ein gr\u00f6\u00dferer Querschnitt, weniger Umlenkungen oder ein k\u00fcrzeres Verbindungsst\u00fcck, "
             "ein Ger\u00e4t mit h\u00f6herem F\u00f6rderdruck.",
        "Pressure condition not met: the positive pressure exceeds the permitted one by %% (%%, %%). "
        "Remedy: a larger cross-section, fewer bends or a shorter connecting piece, an appliance with a higher fan pressure."),
96312: ("T", "Unterdruckbedingung nicht erf\u00fcllt: Gegen\u00fcber dem Aufstellraum fehlen %% Unterdruck (%%, %%). "
             "Abhilfe: gr\u00f6\u00dfere Verbrennungsluft\u00f6ffnungen des Aufstellraums, ein gr\u00f6\u00dferer Querschnitt "
             "oder weniger Umlenkungen.",
        "Negative-pressure condition not met: against the installation room %% of negative pressure are missing (%%, %%). "
        "Remedy: larger combustion-air openings of the installation room, a larger cross-section or fewer bends."),
96313: ("T", "Unterdruckbedingung mit Zuluft nicht erf\u00fcllt: Gegen\u00fcber der Zuluft fehlen %% Unterdruck (%%, %%). "
             "Abhilfe: eine Zuluftleitung mit geringerem Widerstand, ein gr\u00f6\u00dferer Querschnitt oder weniger Umlenkungen.",
        "Negative-pressure condition with supply air not met: against the supply air %% of negative pressure are missing (%%, %%). "
        "Remedy: a supply-air duct of lower resistance, a larger cross-section or fewer bends."),
96314: ("T", "Unterdruck an der Einm\u00fcndung nicht erf\u00fcllt: Es fehlen %% (%%, %%). "
             "Abhilfe: ein gr\u00f6\u00dferer Querschnitt, weniger Umlenkungen oder eine gr\u00f6\u00dfere wirksame H\u00f6he.",
        "Negative pressure at the inlet not met: %% are missing (%%, %%). "
        "Remedy: a larger cross-section, fewer bends or a greater effective height."),
96315: ("T", "Der \u00dcberdruck \u00fcbersteigt den zul\u00e4ssigen Druck des Produkts um %% (%%, %%). "
             "Abhilfe: ein Produkt h\u00f6herer Druckklasse (H statt P) oder ein gr\u00f6\u00dferer Querschnitt.",
        "The positive pressure exceeds the permitted pressure of the product by %% (%%, %%). "
        "Remedy: a product of a higher pressure class (H instead of P) or a larger cross-section."),
96316: ("T", "Temperaturbedingung nicht erf\u00fcllt: Die Innenwand an der M\u00fcndung bleibt %% unter der Grenztemperatur (%%, %%). "
             "Abhilfe: eine besser w\u00e4rmeged\u00e4mmte Abgasanlage, ein kleinerer Querschnitt, ein k\u00fcrzeres oder "
             "ged\u00e4mmtes Verbindungsst\u00fcck. Oder feuchter Betrieb mit einem feuchteunempfindlichen Produkt (W): "
             "Zeile \u201eBetriebsweise (Feuchte)\u201c oben.",
        "Temperature condition not met: the inner wall at the outlet stays %% below the limit temperature (%%, %%). "
        "Remedy: a better insulated chimney, a smaller cross-section, a shorter or insulated connecting piece. "
        "Or wet operation with a moisture-resistant product (W): row 'Operating mode (wet/dry)' above."),
96317: ("T", "Die Abgastemperatur an der M\u00fcndung bleibt %% unter 30 \u00b0C (%%, %%). "
             "Abhilfe: eine besser w\u00e4rmeged\u00e4mmte Abgasanlage oder ein kleinerer Querschnitt.",
        "The flue-gas temperature at the outlet stays %% below 30 \u00b0C (%%, %%). "
        "Remedy: a better insulated chimney or a smaller cross-section."),
96318: ("T", "Geschwindigkeitsbedingung nicht erf\u00fcllt: Das Abgas str\u00f6mt %% langsamer als die Mindestgeschwindigkeit (%%, %%). "
             "Abhilfe: ein kleinerer Querschnitt.",
        "Velocity condition not met: the flue gas flows %% slower than the minimum velocity (%%, %%). "
        "Remedy: a smaller cross-section."),
96319: ("T", "Warum nicht erf\u00fcllt", "Why not met"),
96320: ("T", "Klick: warum", "Click: why"),
    # The warning on a locked row: how to release it.
96321: ("T", "Mit F4 (Wert freigeben) k\u00f6nnen Sie ihn selbst eingeben.",
        "With F4 (unlock the value) you can enter it yourself."),
    # What a value the program sets on the heat-generator pages follows from.
96322: ("T", "Die Nennw\u00e4rmebelastung ergibt sich aus Nennw\u00e4rmeleistung und Wirkungsgrad (Nennw\u00e4rmeleistung / Wirkungsgrad): "
             "\u00c4ndern Sie die Nennw\u00e4rmeleistung, oder geben Sie nach F5 den Wirkungsgrad statt der Nennw\u00e4rmebelastung ein.",
        "The nominal heat input follows from the nominal heat output and the efficiency (output / efficiency): "
        "change the nominal heat output, or after F5 enter the efficiency in place of the heat input."),
96323: ("T", "Der Wirkungsgrad ergibt sich aus Nennw\u00e4rmeleistung und Nennw\u00e4rmebelastung.",
        "The efficiency follows from the nominal heat output and the nominal heat input."),
96324: ("T", "Der CO2-Gehalt ist der \u00fcbliche Wert der Kategorie und des Brennstoffs bei dieser Leistung.",
        "The CO2 content is the usual value of the category and the fuel at this output."),
96325: ("T", "Der Abgasmassenstrom ergibt sich aus Brennstoff, CO2-Gehalt und Nennw\u00e4rmebelastung.",
        "The flue-gas mass flow follows from the fuel, the CO2 content and the nominal heat input."),
96326: ("T", "Die Abgastemperatur ist der \u00fcbliche Wert der Kategorie.",
        "The flue-gas temperature is the usual value of the category."),
96327: ("T", "Der Wert stammt aus dem Katalog des gew\u00e4hlten Typs.",
        "The value comes from the catalogue of the type chosen."),
    # The type row of a heat generator without a maker.
96328: ("T", "Die Typen stehen in der Liste ihres Herstellers: Bitte w\u00e4hlen Sie zuerst den Hersteller. "
             "F\u00fcr ein Ger\u00e4t, das die Liste nicht kennt, w\u00e4hlen Sie den Hersteller \u201eAllgemein\u201c und dann den Typ "
             "\u201eEigenes Ger\u00e4t\u201c: Ihre Werte und ein hier eingetragener Name bleiben erhalten.",
        "The types are in the list of their maker: please choose the maker first. For an appliance the list does not "
        "know, choose the maker 'Generic' and then the type 'Own appliance': your values and a name entered here are kept."),
    # A flue product that does not withstand a soot fire where a solid fuel
    # burns: the check line (id) and its explanation (id + 1), which leads to
    # the product's class row.
97300: ("2", "Das Produkt ist nicht ru\u00dfbrandbest\u00e4ndig (O), angeschlossen ist eine Feuerst\u00e4tte f\u00fcr feste Brennstoffe.",
        "The product is not soot-fire resistant (O), and a heat generator for solid fuel is connected."),
97301: ("T", "Eine Feuerst\u00e4tte f\u00fcr feste Brennstoffe braucht ru\u00dfbrandbest\u00e4ndige Produkte (G in der "
             "Kennzeichnung). W\u00e4hlen Sie auf der "
             "Produktseite unter \u201eTyp\u201c ein Produkt der Klasse G. Ein Produkt, dessen Klasse Sie selbst eingeben, "
             "stellen Sie in seiner Zeile \u201eRu\u00dfbrandbest\u00e4ndigkeit\u201c auf G, wenn es "
             "ru\u00dfbrandbest\u00e4ndig ist.",
        "A heat generator for solid fuel needs soot-fire resistant products (G in the designation). "
        "Choose a product of class G under 'Type' on the product page. For a "
        "product whose class you enter yourself, set G in its row 'Soot-fire resistance' if it is soot-fire "
        "resistant."),
    # A burner fan's positive pressure that a product of class N keeps in
    # negative pressure: the check line and its explanation.
97302: ("2", "Das Produkt ist nur f\u00fcr Unterdruck klassiert (Druckklasse N): Die Abgasanlage wird im Unterdruck berechnet, "
             "obwohl ein Ger\u00e4t am Abgasstutzen einen \u00dcberdruck bereitstellt.",
        "The product is classed for negative pressure only (pressure class N): the chimney is computed in negative "
        "pressure although an appliance supplies a positive pressure at its flue outlet."),
97303: ("T", "F\u00fcr den \u00dcberdruckbetrieb w\u00e4hlen Sie ein Produkt der Druckklasse P oder H, oder stellen Sie hier die "
             "Druckklasse ein, f\u00fcr die das Produkt zugelassen ist. Sonst braucht das Ger\u00e4t den F\u00f6rderdruck der "
             "Abgasanlage: Geben Sie dann an der Feuerst\u00e4tte den F\u00f6rderdruck statt des \u00dcberdrucks an.",
        "For positive-pressure operation choose a product of pressure class P or H, or set here the pressure class the "
        "product is approved for. Otherwise the appliance needs the draught of the chimney: then enter the draught "
        "in place of the positive pressure at the appliance."),
    # The note of a missing combustion-air inlet while the connections come
    # from the catalogue: the check leads to the switch that hides the rows.
97310: ("T", "Die Anschl\u00fcsse werden automatisch aus dem Katalog \u00fcbernommen, und der Katalog nennt keinen "
             "Verbrennungsluftanschluss: Nehmen Sie das H\u00e4kchen bei \u201eAutomatisch\u201c weg und geben Sie Lage und "
             "Querschnitt des Verbrennungsluftanschlusses ein (zum Beispiel das Au\u00dfenrohr eines konzentrischen Anschlusses).",
        "The connections are taken from the catalogue automatically, and the catalogue gives no combustion-air "
        "connection: remove the tick at 'Automatic' and enter the position and cross-section of the combustion-air "
        "connection (for example the outer pipe of a concentric connection)."),
    # The note of a building lower than its chimney: the height to reach,
    # which counts an extension piece and a liner's projection above the
    # shaft head.
97311: ("T", "Die Abgasanlage ist samt Aufsatz und \u00dcberstand %% hoch: Geben Sie als Geb\u00e4udeh\u00f6he (B) "
             "mindestens diesen Wert ein.",
        "The chimney is %% high including any extension piece and projection: enter at least this value as the "
        "building height (B)."),
    # Why a pressure condition is not met where the combustion air comes
    # down the chimney's annular gap: a greater height lengthens the air's
    # way as well, so it is no remedy to name.
97320: ("T", "Druckbedingung nicht erf\u00fcllt: Der F\u00f6rderdruck reicht um %% nicht aus (%%, %%). "
             "Die Verbrennungsluft str\u00f6mt im Ringspalt \u00fcber dieselbe H\u00f6he herab: Eine gr\u00f6\u00dfere wirksame H\u00f6he "
             "verl\u00e4ngert auch ihren Weg und kann die Bedingung verschlechtern. "
             "Abhilfe: weniger Umlenkungen, ein k\u00fcrzeres Verbindungsst\u00fcck oder ein breiterer Ringspalt (ein gr\u00f6\u00dferer Schacht). "
             "Ein Ger\u00e4t mit Gebl\u00e4se kann im \u00dcberdruck betrieben werden: Zeile \u201eBetriebsweise (Druck)\u201c oben, dann neu berechnen.",
        "Pressure condition not met: the draught falls short by %% (%%, %%). "
        "The combustion air flows down the annular gap over the same height: a greater effective height lengthens its way "
        "as well and can make the condition worse. "
        "Remedy: fewer bends, a shorter connecting piece or a wider annular gap (a larger shaft). "
        "An appliance with a fan can run under positive pressure: row 'Operating mode (pressure)' above, then compute again."),
97321: ("T", "Unterdruck an der Einm\u00fcndung nicht erf\u00fcllt: Es fehlen %% (%%, %%). "
             "Die Verbrennungsluft str\u00f6mt im Ringspalt \u00fcber dieselbe H\u00f6he herab: Eine gr\u00f6\u00dfere wirksame H\u00f6he "
             "verl\u00e4ngert auch ihren Weg und kann die Bedingung verschlechtern. "
             "Abhilfe: weniger Umlenkungen oder ein breiterer Ringspalt (ein gr\u00f6\u00dferer Schacht).",
        "Negative pressure at the inlet not met: %% are missing (%%, %%). "
        "The combustion air flows down the annular gap over the same height: a greater effective height lengthens its way "
        "as well and can make the condition worse. "
        "Remedy: fewer bends or a wider annular gap (a larger shaft)."),
    # The captions of the result page's two operating-mode rows: the
    # pressure regime and the wet or dry regime.
98300: ("T", "Betriebsweise (Druck)", "Operating mode (pressure)"),
98301: ("T", "Betriebsweise (Feuchte)", "Operating mode (wet/dry)"),
    # The temperature condition missed in wet operation: the limit is then the
    # freezing point, and wet operation is no longer a way out.
98302: ("T", "Temperaturbedingung nicht erf\u00fcllt: Die Innenwand an der M\u00fcndung bleibt %% unter der Grenztemperatur (%%, %%). "
             "Abhilfe: eine besser w\u00e4rmeged\u00e4mmte Abgasanlage, ein kleinerer Querschnitt, ein k\u00fcrzeres oder "
             "ged\u00e4mmtes Verbindungsst\u00fcck.",
        "Temperature condition not met: the inner wall at the outlet stays %% below the limit temperature (%%, %%). "
        "Remedy: a better insulated chimney, a smaller cross-section, a shorter or insulated connecting piece."),
    # The caption of the draught a heat generator has at its outlet in the run
    # when it has no heat exchanger (with one: text 2353); under positive
    # pressure the amount of the fan's pressure the flue system takes, with and
    # without a heat exchanger.
98320: ("T", "Vorhandener F\u00f6rderdruck", "Available draught"),
98321: ("T", "Vom Gebl\u00e4se genutzter \u00dcberdruck", "Positive pressure used by the fan"),
98360: ("T", "Vom Gebl\u00e4se genutzter \u00dcberdruck mit W\u00e4rmetauscher",
        "Positive pressure used by the fan, with heat exchanger"),
}
