# Messages of the check page: id -> (kind, German, English), kinds as in
# mld_texts.py.
M = {
40150: ("T", "W\u00e4hlen Sie eine Meldung, um zu der Seite zu wechseln, auf der der betreffende Wert eingegeben wird.",
        "Choose a finding to go to the page where its value is entered."),
}
