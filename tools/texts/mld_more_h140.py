"""Messages of values checked where they enter: a job value that is no number
or leaves its range, a typed value beyond the limits of its input row, and a
project value outside the range of its quantity."""

M = {
    # A job value refused by the reader: line, value, key, lowest, highest.
    96400: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% ist keine Zahl und wurde nicht \u00fcbernommen. "
                 "Zul\u00e4ssig sind %% bis %%.",
            "Line %%: the value \u00bb%%\u00ab for %% is not a number and was not taken. Admissible are %% to %%."),
    96401: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs "
                 "von %% bis %% und wurde nicht \u00fcbernommen.",
            "Line %%: the value \u00bb%%\u00ab for %% lies outside the admissible range of %% to %% and was not taken."),
    96402: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% ist keine ganze Zahl und wurde nicht \u00fcbernommen. "
                 "Zul\u00e4ssig sind die ganzen Zahlen von %% bis %%.",
            "Line %%: the value \u00bb%%\u00ab for %% is not a whole number and was not taken. Admissible are the "
            "whole numbers from %% to %%."),
    # The same inside the scrambled heat-generator data: line, key, lowest, highest.
    96403: ("3", "Zeile %%: Ein Wert f\u00fcr %% in den verschl\u00fcsselten Daten der Feuerst\u00e4tte ist keine Zahl "
                 "oder liegt au\u00dferhalb des zul\u00e4ssigen Bereichs von %% bis %%. Er wurde nicht \u00fcbernommen.",
            "Line %%: a value for %% in the scrambled data of the heat generator is not a number or lies outside the "
            "admissible range of %% to %%. It was not taken."),
    # A typed value beyond the limits of its row: typed, lowest, highest, the value set.
    96410: ("3", "Der eingegebene Wert %% liegt unter dem zul\u00e4ssigen Bereich von %% bis %%. "
                 "Eingesetzt wurde der kleinste zul\u00e4ssige Wert %%.",
            "The value entered, %%, lies below the admissible range of %% to %%. "
            "The lowest admissible value, %%, was put in."),
    96411: ("3", "Der eingegebene Wert %% liegt \u00fcber dem zul\u00e4ssigen Bereich von %% bis %%. "
                 "Eingesetzt wurde der gr\u00f6\u00dfte zul\u00e4ssige Wert %%.",
            "The value entered, %%, lies above the admissible range of %% to %%. "
            "The highest admissible value, %%, was put in."),
    # A project value outside the range of its quantity (input check): value,
    # lowest, highest, the value's caption.
    96420: ("3", "Der Wert %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs von %% bis %% (%%).",
            "The value %% lies outside the admissible range of %% to %% (%%)."),
    96421: ("3", "Werte au\u00dferhalb ihres zul\u00e4ssigen Bereichs lassen keine Berechnung zu. Bitte geben Sie einen "
                 "Wert innerhalb des Bereichs ein.",
            "Values outside their admissible range allow no calculation. Please enter a value within the range."),
    # A block key's element set that names no element of the installation:
    # line, value, key, what the value would stand for, the installation's
    # elements of the kind as a job writes them.
    97410: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% nennt kein Element der Anlage, der Auftrag wurde nicht "
                 "berechnet. Der Wert ist die Menge der Elemente, denen der Block gilt: ihre Nummern, durch \u00bb/\u00ab "
                 "getrennt (\u00bb1/2\u00ab f\u00fcr die Elemente 1 und 2), oder ein Zeichen je Element (1 bis 9, A "
                 "f\u00fcr 10, B f\u00fcr 11 usw.). Er st\u00fcnde f\u00fcr: %%. Die Elemente dieser Art in der Anlage "
                 "sind \u00bb%%\u00ab.",
            "Line %%: the value \u00bb%%\u00ab for %% names no element of the installation, the job was not computed. "
            "The value is the set of elements the block serves: their numbers separated by \u00bb/\u00ab "
            "(\u00bb1/2\u00ab for elements 1 and 2), or one character per element (1 to 9, A for 10, B for 11 and "
            "so on). It would stand for: %%. The elements of this kind in the installation are \u00bb%%\u00ab."),
    # Letters of a set beside valid ones that name no element: line, value,
    # key, the elements named in vain, the installation's elements of the kind.
    97411: ("3", "Zeile %%: Im Wert \u00bb%%\u00ab f\u00fcr %% nennt %% kein Element der Anlage und bleibt ohne "
                 "Wirkung. Die Elemente dieser Art in der Anlage sind \u00bb%%\u00ab.",
            "Line %%: in the value \u00bb%%\u00ab for %%, %% names no element of the installation and has no "
            "effect. The elements of this kind in the installation are \u00bb%%\u00ab."),
    # The kinds of element a set names.
    97412: ("3", "W\u00e4rmeerzeuger", "heat generator"),
    97413: ("3", "Verbindungsst\u00fcck", "connecting piece"),
    97414: ("3", "Abschnitt der Abgasanlage", "chimney section"),
    97415: ("3", "Knoten", "node"),
    # A chimney or connecting-piece section that no set of its kind names
    # (input check), each with its explanation.
    97416: ("3", "Der Abschnitt geh\u00f6rt zu keinem Produkt: Keine Zuordnung der Produkte nennt ihn, er h\u00e4tte "
                 "weder Querschnitt noch Wand.",
            "The section belongs to no product: no product assignment names it, so it would have neither "
            "cross-section nor wall."),
    97417: ("T", "Ordnen Sie den Abschnitt auf dieser Seite einem Produkt zu. Eine von Hand ge\u00e4nderte oder "
                 "besch\u00e4digte Projektdatei kann solche Abschnitte enthalten.",
            "Assign the section to a product on this page. A project file edited by hand or damaged can hold such "
            "sections."),
    97418: ("3", "Der Abschnitt geh\u00f6rt zu keiner Geometrie: Keine Zuordnung der Geometrien nennt ihn, er "
                 "h\u00e4tte weder H\u00f6he noch L\u00e4nge.",
            "The section belongs to no geometry: no geometry assignment names it, so it would have neither height "
            "nor length."),
    97419: ("T", "Ordnen Sie den Abschnitt auf dieser Seite einer Geometrie zu. Eine von Hand ge\u00e4nderte oder "
                 "besch\u00e4digte Projektdatei kann solche Abschnitte enthalten.",
            "Assign the section to a geometry on this page. A project file edited by hand or damaged can hold such "
            "sections."),
    # A fan's stored set speed outside the range of its catalogue row, put
    # back by the fan page: stored, lowest, highest, catalogue speed.
    97420: ("2", "Die gespeicherte Drehzahl %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs von %% bis %%. "
                 "Eingesetzt wurde die Drehzahl des Katalogs, %%.",
            "The stored set speed, %%, lies outside the admissible range of %% to %%. "
            "The catalogue speed, %%, was put in."),
    # A masonry heater's storage time in a project file that is no storage
    # time (the project reader): heat generator, stored value, lowest, highest.
    97421: ("2", "Die gespeicherte Speicherdauer des Grundofens %% ist %% und liegt au\u00dferhalb des "
                 "zul\u00e4ssigen Bereichs von %% bis %%. Das Programm leitet sie neu aus der Bauart ab.",
            "The stored storage time of masonry heater %% is %% and lies outside the admissible range of %% to %%. "
            "The program derives it anew from the construction type."),
    # A stored value that is no number, as such a message names it.
    97422: ("3", "keine Zahl", "not a number"),
    # A present value that a finding of the input check refuses at or below
    # the open lower bound of its range (an output of 0 kW, a chimney of
    # -3 m): value, lower bound, upper bound, the value's caption.
    97430: ("3", "Der Wert %% liegt au\u00dferhalb des zul\u00e4ssigen Bereichs: gr\u00f6\u00dfer als %% bis %% (%%).",
            "The value %% lies outside the admissible range: greater than %% up to %% (%%)."),
    97431: ("3", "Ein Wert au\u00dferhalb seines zul\u00e4ssigen Bereichs l\u00e4sst keine Berechnung zu. Bitte geben "
                 "Sie einen Wert innerhalb des Bereichs ein.",
            "A value outside its admissible range allows no calculation. Please enter a value within the range."),
    # What the combustion air the program sets follows from (the end of the
    # warning on its locked row of the heat-generator data).
    97432: ("T", "Die Verbrennungsluft ergibt sich aus Brennstoff und Abgasmassenstrom und folgt ihnen, solange Sie "
                 "keinen eigenen Wert eingeben.",
            "The combustion air follows from the fuel and the flue-gas mass flow, and keeps following them as long as "
            "you enter no value of your own."),
    # How a locked row is released where neither F4 nor the page says it
    # (the end of the warning on a row that cannot be typed into): a default
    # value in force (the check box's caption), a value the program
    # computes, a row the choices before it leave without meaning.
    98420: ("T", "Es gilt der Standardwert, solange \u00bb%%\u00ab angehakt ist. Nehmen Sie den Haken heraus, um einen "
                 "eigenen Wert einzugeben.",
            "The default value applies as long as \u201c%%\u201d is ticked. Clear the tick to enter a value of your own."),
    98421: ("T", "Das Programm berechnet ihn aus anderen Eingaben. \u00c4ndern Sie diese, dann folgt er ihnen.",
            "The program computes it from other inputs. Change those and it follows them."),
    98422: ("T", "Er gilt nur f\u00fcr eine andere Wahl in den Zeilen davor. \u00c4ndern Sie die Wahl dort, um ihn "
                 "einzugeben.",
            "It applies only to another choice in the rows before it. Change that choice to enter it."),
}
