#pragma once
// Product-data upkeep of flue-system items: after the user edits the product
// category, the maker or the type of an item (AK item a: 1..33 chimney,
// 34..95 connecting pieces), or a height, length or fitting count of a
// geometry set, the dependent fields are brought back into a consistent
// state. None of these rebuilds the page; the calling row callback does.
#include <string>

// The category (or an accessory switch that changes it) was edited.
void P_AKProductChanged(int a);
// The maker was edited: type and info texts cleared.
void P_AKProductCleared(int a);
// A catalogue type was chosen: its product is taken over.
void P_AKProductTakeOver(int a);
// Keeps HX, L and their parts before and after the draught stabiliser
// consistent after the field named by key ("H", "HV", "HN", "L", "LV", "LN")
// of geometry item a was edited.
void P_AKGeoSyncLengths(int a, const std::string& key);
// Keeps the fitting counts before ("WV") and after ("WN") the stabiliser
// consistent with the total count, rows 1..8.
void P_AKGeoSyncWidths(int a, const std::string& key);
// Removes fitting rows 1..4 of a product-specific kind from every geometry
// set of the item's side, only while the item has no product fitting list.
void P_DropProductFittingRows(int a);
void P_ClearAKManApprovalTexts(int a);
// Layer conductivities of the current item's wall part back on automatic.
void P_ResetLayerLambdas(int part);
void P_ResetLayerLambdasPart1();
void P_ResetLayerLambdasPart2();
// Clears the second layer of wall part 1 when it is of material 409.
void P_ClearMaterial409Layer(int a);
