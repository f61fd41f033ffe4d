#pragma once
// Product data of a flue-system item (AK item a = 0..95: 1..33 chimney
// sections, 34..95 connecting pieces) kept twice: the working copy
// EDaten.AKManE[a] that pages, checks and calculation read, and the buffer
// EDaten.AKManH[a] that a product selection row fills. The take-over moves
// the marked buffer values into the working copy (value_takeover.h).
#include "heaters/heaters_service.h"
#include "heaters/value_takeover.h"

// Takes the whole product of item a over (refresh false after a selection,
// true before a page shows the item). An item without catalogue maker and
// type only loses its four portal texts; after a selection, while the
// portal index is loaded, they are filled from it.
void P_SyncAKManSelections(int a, bool refresh);
// Resets the state words of the product-derived fields of AKManE[a]; values stay.
void P_ClearAKManItem(int a);

// The buffer fields a product selection row governs: the catalogue columns
// of a product line map onto these slots in this order, so the order is part
// of the catalogue format (76 slots used).
void P_AKManFieldPtrs(int a, int part, int part2, AKFieldTable& table);
// The fields of one wall part the section rows govern (8, or 15 for part 1).
void P_AKManPartFieldPtrs(int a, int part, int part2, AKFieldTable& table);
