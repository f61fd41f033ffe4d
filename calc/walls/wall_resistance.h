#pragma once
// Thermal resistance of the walls of connecting pieces and chimney sections
// (EN 13384-1: cylindrical layers, form factor 1.1 for angular
// sections), of the annular gap between pipe and shaft and of the additional
// chimney layers per ambient zone; the standard resistance groups of the
// installation norm; the wall data the section set-up needs; the wall-layer
// table with its temperature profile for display.
//
// a is the index of a product data set (AKManE), b the shell (1 inner,
// 2 outer), c an ambient zone (1 in the open, 2 cold rooms, 3 warm rooms).
// Resistances in m2 K/W, lengths in m, temperatures in K.
#include "calc/calc_service.h"
#include "core/base/arr.h"
#include "core/records/cross_section_records.h"

#include <cstdint>

using TSchichtList = Arr<TSchichtE, 1, 6>;

// Mean temperature of layer i of n of shell b: linear between the highest
// flue-gas temperature of the product and the ambient 273 K.
double f_LayerMeanTemp(int a, int b, int i, int n);
double f_AKManMeanTmax(int a);
int f_AKManLayerCount(int a, int b);
// Fills the conductivities (and one-shell resistances) that the program
// computes itself; profile: take the layer temperatures of the last case.
void P_AKManUpdateLayerLambdas(int a, int b, bool profile);
void P_SZusSchichtLambdas(int zone);

bool f_ShellHasValues(int mart, const TMantelE& mantel, const TSchichtList& layers);
// Plane resistance: sum of d / lambda (undefined once a conductivity is not
// above 0), or Wdw of a one-shell wall.
double f_ShellResistanceSum(int mart, const TMantelE& mantel, const TSchichtList& layers);
// Cylindrical resistance of the layers around cross-section q, referred to
// its inner hydraulic diameter; stops at a ventilated gap.
double f_WallResistance(const TQuerschnittE& q, int mart, const TMantelE& mantel, bool setCorner,
                        const TSchichtList& layers);
double f_AKManGapResistance(int a);
double f_SZusResistance(int a, int c);
bool f_SZusZoneUsed(int c);
bool f_AKManGapPressureRule(int a);

// ---- resistance groups (item kind 1 connecting pieces, 2 chimney items) ------
double f_WdwGroupValue(int kind, double R);
double f_WdwGroupByIndex(int i);
int f_WdwGroupIndex(double R);
std::int32_t f_WdwCode(int kind, double R);
double f_WdwCodeToValue(std::int32_t code);
double f_WdwGroupCombined(double gap /* m */, double insulation /* m */, double Router, double Rinner);

// ---- wall-layer table ---------------------------------------------------------------
void P_ClearWallLayerTable();
// Fills WallLayerTable for chimney section n ('S') or connecting piece n
// ('V') in case c; false when no profile could be formed.
bool f_FillWallLayerTable(int c, char kind, int n);
// Face temperatures 0..rows+1 (whole degrees, K) of a wall of `rows` layers
// around cross-section q: kind 1 gives a conductivity, kind 2 a resistance.
bool f_WallTempProfile(const TQuerschnittE& q, int rows, const Arr<std::int32_t, 1, 13>& kinds,
                       const Arr<double, 1, 13>& thicknesses /* m */, const Arr<double, 1, 13>& values,
                       double Tamb /* K */, double Tgas /* K */, double alphaA /* W/(m2 K) */,
                       double alphaI /* W/(m2 K) */, Arr<double, 0, 14>& temps /* K */);

namespace vx {
// The layers of shell b of product a as one list.
TSchichtList shell_layers(int a, int b);
// Item kind of a product data set for the resistance groups: 1 connecting
// piece (34..95), 2 chimney item.
int wdw_item_kind(int a);
} // namespace vx
