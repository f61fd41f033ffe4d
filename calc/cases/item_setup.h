#pragma once
// Item and section set-up of a calculation case: the flue-side and air-side
// cross-sections of every item, heights, lengths and fitting coefficients of
// its sections, the accessory it carries, the shares of its length in the
// three zones (1 outside, 2 unheated, 3 heated part of the building) and the
// wall data from which the section computation derives the heat transfer.
//
// c is the case (0..123), i the AK item (chimney 1..33, connecting pieces
// 34..95, air ducts after them), p a product data set and g a geometry data
// set (AKManE / AKGeoE index). Lengths m, areas m2, temperatures K,
// resistances m2 K/W, heat-transfer coefficients W/(m2 K).
#include "calc/record/run_caches.h"

#include <cstdint>

// Within a compute-all run P_SetupFlueItem takes the item's cross-sections
// kept for its product (ItemSectionsKept) and P_SetupSection the values of
// the last case with the same inputs (SectionSetupKept) and the product's
// kept wall data (WallDataKept, OuterDiameterKept): calc/record/run_caches.h.
void P_SetupFlueItem(std::int32_t c, std::int32_t p, std::int32_t i);
void P_SetupFlueItemGeometry(std::int32_t c, std::int32_t g, std::int32_t i);
// Without connecting pieces: every connecting-piece item takes the geometry
// of chimney section 1, zero length and the heated zone.
void P_CopyConnectorItemData(std::int32_t c);
void P_SetupAirDuctItem(std::int32_t c, std::int32_t i, std::int32_t r);
void P_SetupAirDuctResistances(std::int32_t c, std::int32_t i, std::int32_t r);
void P_SetupSection(std::int32_t c, std::int32_t p, std::int32_t g, std::int32_t i);

namespace vx {
// What of case c the set-up of item i's sections (product set p, geometry
// set g) reads and another case of the run may hold differently: the key of
// its kept values. Asks the case's wet operation of a chimney item, which
// may write the project's automatic operating mode as the set-up does.
TRunCaches::TSectionSetupKey section_setup_key(std::int32_t c, std::int32_t p, std::int32_t g, std::int32_t i);
} // namespace vx

// 1-based index of the first value above 0; 4 when there is none.
std::int32_t f_CountGivenValues(double a, double b, double c);
// False when the item carries combustion air in an annular gap (air path 1
// with gap kind 1 or 2).
bool f_ItemNoAnnularAir(std::int32_t i);
