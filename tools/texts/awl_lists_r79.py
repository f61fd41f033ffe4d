# Selection lists of the result page: the load whose inlet values the
# summary entries show.

LISTS = [
    (12002, "Last der Einm\u00fcndungswerte", [
        (1, "Nennw\u00e4rmeleistung", "nominal heat output"),
        (2, "kleinste W\u00e4rmeleistung", "lowest heat output"),
    ]),
]
