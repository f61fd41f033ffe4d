"""Messages of the selection lists: a search typed into a list that admits
only its own entries and matches none of them is answered, not dropped."""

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
}
