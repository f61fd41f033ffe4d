#pragma once
// Interim: the snapping of a product dimension to the product's dimension
// list, until the input element's selection lists provide it under the same
// name. Without an input element the value is stored as computed.

// Stores x (m) as side QX of section `section` (1 or 2) of AKManE[item] when
// x is above 0 (the buffer copy too, for a product with maker and type,
// whose wall part is then synchronised) and sets PendingQSSnap.
void P_SnapDimensionToList(int item, int section, double x);
