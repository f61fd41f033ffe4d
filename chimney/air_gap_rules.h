#pragma once
// Annular gaps of two-part chimney products and the geometry of chimney
// items. Every chimney section carries its gap mode in EDaten.RiSpaMatB[c]:
//   400..499  gap filled with a material
//   500..509  closed gap (500 and 501 without flow)
//   510..539  ventilated gap (520 co-current, 530 counter-current)
// The chimney product sets are kept so that each holds sections of one mode,
// and each product (AKManE[i].RiSpaMatE) carries the mode of its set's first
// section. None of these rebuilds a page.
#include <cstdint>

// Gap mode of two-part product a by the operating pressure, where the rule
// switch allows it: a gap that is not ventilated becomes co-current (520)
// under positive pressure; a ventilated gap other than counter-current (530)
// becomes closed (500) under negative pressure.
void P_ChimneyGapByRule(int a);
// Default length of a connecting piece (2.5 m) and height of a chimney item
// (4.0 m) in the customer edition that asks for them; a = -1 stands for the
// product set of the top chimney section.
// (chimney/pages/default_lengths.cpp: the geometry pages' changes follow.)
void P_AKGeoDefaultLength(int a);
// Counter-current air stays only above counter-current sections; a
// co-current gap continues upwards.
void P_PropagateChimneyGapModes();
// Section modes propagated, the product sets split by mode, each product
// given the mode of its first section.
void P_SetChimneyAirGapMat();
// Section modes from the products (500 for a product that is no shaft with an
// inner pipe), then P_SetChimneyAirGapMat.
void P_SetChimneyGapFromProducts();
// The change callback of a product's annular-gap row.
void P_UpdateChimneyGaps();
// The outlet fitting is reset to the plain outlet (code 90, no ratio, no
// zeta) when its text is not the one the maker's accessory list gives.
void P_CheckOutletFittingKind(std::int32_t maker);
