# Entries of the heat-generator detail pages whose earlier wording named
# another thing than every page that shows them: 1344 heads the
# characteristic-curve pages and buttons, 2587 names the flue-gas heat
# exchanger, 890 completes the captions of the exchanger's pressure rows.
T = {
890: ("Druckverlust", "pressure loss"),
1344: ("Kennlinien", "Characteristic curves"),
2587: ("W\u00e4rmetauscher|W\u00e4rmetauscher", "Heat exchanger|Heat exchangers"),
}
