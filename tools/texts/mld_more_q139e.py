"""Texts of the masonry heater's fire-chamber page that have no entry of the
text table: the caption of the grate row."""

M = {
    # Caption of the check box for the grate of the fire chamber.
    98170: ("T", "Rost", "Grate"),
}
