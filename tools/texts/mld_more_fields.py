# Messages of the input fields: id -> (kind, German, English), kinds as in
# mld_texts.py. A refused entry carries no explanation of its own.
M = {
21024: ("3", "Die Eingabe \u201e%%\u201c ist keine Zahl. Zul\u00e4ssig sind Werte von %% bis %%.", "The input '%%' is not a number. Admissible values lie between %% and %%."),
}
