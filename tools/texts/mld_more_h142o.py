# Messages of the result page for a chimney set to positive pressure whose
# heat generators bring none: id -> (kind, German, English), kinds as in
# mld_texts.py.
M = {
    # Why nothing is computed, and the two ways on.
98380: ("T", "Die Abgasanlage ist auf \u00dcberdruck gestellt, aber keine Feuerst\u00e4tte bringt einen \u00dcberdruck mit: "
             "ihr Druck ist als Bedarf an F\u00f6rderdruck eingetragen. Tragen Sie auf der Datenseite der Feuerst\u00e4tte den "
             "\u00dcberdruck ihres Gebl\u00e4ses ein (Zeile \u201eF\u00f6rderdruck\u201c: ist er gesperrt, zuerst F4, dann wechselt F5 zum "
             "\u00dcberdruck, F1 dort erkl\u00e4rt es) oder w\u00e4hlen Sie oben \u201eUnterdruck\u201c. Dann berechnen Sie neu (F8).",
        "Positive pressure is chosen for the chimney, but no heat generator brings a positive pressure: its pressure is "
        "entered as the draught it needs. Enter the positive pressure of its fan on the heat generator's data page "
        "(row 'Draught': if it is locked, F4 first, then F5 switches it to positive pressure, F1 there explains it) or choose 'Negative pressure' "
        "above. Then compute again (F8)."),
}
