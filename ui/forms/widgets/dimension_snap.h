#pragma once
// Snapping a side of a product's cross-section to the dimension list of the
// input row bound to it on the page shown.

// Snaps x (m) for the side QX of section `section` (1 or 2) of AKManE[item]
// to the list of the row bound to that side and stores the result. Nothing
// happens without such a row or for x at or below 0. For the own connecting
// piece of a heat generator with a product of maker and type, x is first
// reduced by twice the product's wall thickness (the inner shell's single
// layer or the shell as a whole) when that is at most x / 40, unless the
// program set the side. For a product of maker and type a changed result
// goes to the product buffer as well and the wall part is synchronised.
void P_SnapDimensionToList(int item, int section, double x);
