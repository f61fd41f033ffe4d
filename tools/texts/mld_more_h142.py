# Messages of saving a project as every program saves and of the file
# system's reasons for a file not written: id -> (kind, German, English),
# kinds as in mld_texts.py. The reasons take the file's name and its folder.
M = {
96600: ("3", "Die Datei %% wurde nicht gespeichert: Den Ordner %% gibt es nicht. (Ein \u201e/\u201c im Namen trennt Ordner, ein Dateiname kann ihn nicht enthalten.)",
        "The file %% was not saved: there is no folder %%. (A \u201c/\u201d in a name separates folders, a file name cannot hold one.)"),
96601: ("3", "Die Datei %% wurde nicht gespeichert: Im Ordner %% d\u00fcrfen Sie keine Dateien anlegen oder \u00e4ndern. Bitte w\u00e4hlen Sie einen anderen Ordner.",
        "The file %% was not saved: you may not create or change files in the folder %%. Please choose another folder."),
96602: ("3", "Die Datei %% wurde nicht gespeichert: Der Ordner %% liegt auf einem schreibgesch\u00fctzten Laufwerk. Bitte w\u00e4hlen Sie einen anderen Ordner.",
        "The file %% was not saved: the folder %% lies on a read-only drive. Please choose another folder."),
96603: ("3", "Die Datei %% wurde nicht gespeichert: Auf dem Laufwerk des Ordners %% ist kein Platz mehr frei. Die Datei ist unver\u00e4ndert.",
        "The file %% was not saved: the drive of the folder %% is full. The file is unchanged."),
96604: ("3", "Die Datei %% wurde nicht gespeichert: Sie ist schreibgesch\u00fctzt (Ordner %%). Bitte speichern Sie unter einem anderen Namen.",
        "The file %% was not saved: it is write-protected (folder %%). Please save it under another name."),
96605: ("3", "Die Datei %% wurde nicht gespeichert: Der Name ist l\u00e4nger, als der Ordner %% es erlaubt. Bitte w\u00e4hlen Sie einen k\u00fcrzeren Namen.",
        "The file %% was not saved: the name is longer than the folder %% allows. Please choose a shorter name."),
96610: ("T", "Speichern unter …", "Save as …"),
    # The title of the file dialog of Save as, apart from Save's.
97610: ("T", "Speichern unter", "Save as"),
}
