# Messages of the site page: id -> (kind, German, English), kinds as in
# mld_texts.py.
M = {
21026: ("2", "Der Ort \u201e%%\u201c steht nicht in der Ortsliste. Bitte geben Sie die H\u00f6he des Standorts "
             "\u00fcber dem Meeresspiegel ein und pr\u00fcfen Sie die Au\u00dfentemperaturen unter \u201eUmgebungsluft\u201c.",
        "The place '%%' is not in the place list. Please enter the height of the site above sea level and check "
        "the outside temperatures under 'Ambient air'."),
}
