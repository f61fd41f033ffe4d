# Help block of the rows of the heat-generator overview: what a row's
# numbers are, a data set shared by several heat generators and how it is
# split: id -> RTF text, German (DEU) and English (ENG); merged by
# info_texts_i95.py.
from info_more_h139 import r  # the RTF writer of the help blocks

DEU = {
    2810: r("**Feuerstätten und ihre Datensätze**\n"
            "Jede Zeile ist ein Datensatz. Das Feld nennt die Nummern der Feuerstätten, die ihn verwenden, wie "
            "sie in der Grafik stehen; rechts steht, was er enthält (Kategorie, Brennstoff, Hersteller, Typ, "
            "Leistung).\n"
            "Stehen mehrere Nummern im Feld (etwa „12“), teilen sich diese Feuerstätten einen Datensatz: Was Sie "
            "auf seiner Datenseite eintragen, gilt für alle. Um einer Feuerstätte eigene Daten zu geben, öffnen "
            "Sie mit F7 (oder F6, Schaltfläche „Zuordnen“) die Zuordnung und nehmen den Haken bei ihrer Nummer "
            "heraus: Sie erhält einen eigenen Datensatz, der als weitere Zeile erscheint. Ebenso können Sie die "
            "Nummern im Feld ändern.\n"
            "Die Datenseite eines Datensatzes öffnet die Schaltfläche neben dem Feld, ein Doppelklick auf das "
            "Feld oder F2. Die Pfeile oben führen durch die Eingabeschritte des Projekts, nicht von Datensatz "
            "zu Datensatz."),
}

ENG = {
    2810: r("**Heat generators and their data sets**\n"
            "Each row is one data set. The field names the numbers of the heat generators that use it, as the "
            "graphic shows them; to the right stands what it holds (category, fuel, manufacturer, type, "
            "output).\n"
            "Where the field holds several numbers (such as '12'), these heat generators share one data set: "
            "what you enter on its data page applies to all of them. To give one heat generator data of its "
            "own, open the assignment with F7 (or F6, button 'Assign') and remove the tick at its number: it "
            "gets a data set of its own, shown as a further row. You may also change the numbers in the field.\n"
            "The button beside the field, a double click on the field or F2 opens the data page of a data set. "
            "The arrows at the top lead through the input steps of the project, not from data set to data set."),
}
