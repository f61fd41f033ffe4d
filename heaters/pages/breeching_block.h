#pragma once
// The breeching block of the printout: when the flue path of a single-inlet
// calculation splits behind its first item into a product with two parallel
// flues, the printout explains the split with the method text
// (vbx_tmfz_<language>.txt) and the values in front of and behind it.
//
// The number of flues of a path item is the flue count (QZ code) of the
// cross-section that carries the flue gas in the item's product.

// The largest number of flues over the items of every heat generator's flue
// path; -1 when no path holds an item.
int f_MaxItemChannels();
// The first position 2..136 of the first heat generator's flue path whose
// item has more than one flue; -1 when there is none.
int f_FirstMultiChannelPos();
// A single-inlet calculation whose first path splits behind its first item
// into at most two flues.
bool f_HasBreechingSplit();

// The block into the running output job: the method text and the values on
// both sides of the split. Nothing when the path does not split.
void P_PrintBreechingResults(int& y);
// Level-1 title and the method text of the program folder.
void P_InsertTmfzText(int& y);
// The values of one side of the breeching at the item behind it: side 1 in
// front of the breeching (with the values handed over to the flues), side 2
// behind it, per flue. mode is the case mode of the draught stabiliser (0
// without, 2 with secondary air, 1 multi-inlet: the nominal case only).
void P_PrintBreechingBlock(int& y, int mode, int item, int side);
