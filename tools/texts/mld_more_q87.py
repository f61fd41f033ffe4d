# Messages of the project search and product search pages: id -> (kind,
# German, English), kinds as in mld_texts.py.
M = {
20087: ("3", "Das Projekt %% wurde nicht ge\u00f6ffnet: Sein Name im Projektverzeichnis ist kein einfacher Dateiname in diesem Ordner.",
        "The project %% was not opened: its name in the project index is no plain file name in this folder."),
}
