"""Messages of the product pages' dimension rows."""

M = {
    # A dimension row's list button where the product gives no sizes to
    # choose from: the value is typed.
    98270: ("1", "F\u00fcr dieses Produkt sind keine Gr\u00f6\u00dfen hinterlegt, aus denen Sie w\u00e4hlen k\u00f6nnten. "
                 "Bitte geben Sie das Ma\u00df in das Feld ein.",
            "No sizes are listed for this product to choose from. Please type the dimension into the field."),
}
