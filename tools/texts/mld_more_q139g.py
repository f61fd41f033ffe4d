"""Messages of the input rows: a search typed into a list that admits only
its own entries and matches none of them is answered, not dropped; a value
typed below a row whose maximum is no bound worth naming names the lower
bound alone."""

M = {
    # Typed text, the caption of the row, the entries of the list.
    98280: ("T", "\u201e%%\u201c steht nicht in der Liste \u201e%%\u201c und wurde nicht \u00fcbernommen. Bitte w\u00e4hlen "
                 "Sie einen ihrer Eintr\u00e4ge: %%.",
            "'%%' is not in the list '%%' and was not taken. Please choose one of its entries: %%."),
    # The same for a list too long to name its entries: typed text, caption.
    98281: ("T", "\u201e%%\u201c steht nicht in der Liste \u201e%%\u201c und wurde nicht \u00fcbernommen. Bitte w\u00e4hlen "
                 "Sie einen ihrer Eintr\u00e4ge (mit den Pfeiltasten oder der Maus).",
            "'%%' is not in the list '%%' and was not taken. Please choose one of its entries (with the arrow keys "
            "or the mouse)."),
    # A typed value below a row whose maximum only catches numbers no
    # installation has (an output, a heat input, a flue-gas mass flow):
    # value typed, lowest value put in.
    98282: ("3", "Der eingegebene Wert %% liegt unter dem kleinsten zul\u00e4ssigen Wert. Eingesetzt wurde der "
                 "kleinste zul\u00e4ssige Wert %%.",
            "The value entered, %%, lies below the lowest admissible value. The lowest admissible value, %%, was "
            "put in."),
}
