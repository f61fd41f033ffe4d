#pragma once
// The diameter search of an automation job: the job lists candidate
// diameters (with wall thicknesses, thermal resistances and roughnesses)
// for the connecting piece, a collecting connecting piece and the chimney;
// the admissible combinations are computed in list order and the first
// whose overall automation grade is positive is kept. Without a hit the
// base combination (the candidates nearest to the heat generators' outlet)
// is applied and computed. The chosen diameters go to AutomatDOpt.
//
// Elements: 1 the connecting-piece set of letter 1; 2 the connecting-piece
// set of letter n + 1 (n heat generators: the collecting piece, three
// element search only); the chimney set of letter 1 is element 3, or
// element 2 in the two-element search.
#include "core/base/arr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
// The values one element received in the base combination, applied again
// when no combination passes.
struct TDiameterNote {
    bool Noted = false;
    int Item = -1;
    double A = -1, B = -1; // mm, -1 not given
    std::string Thickness, ThermalRes, Rugosity;
};
using TDiameterNotes = Arr<TDiameterNote, 1, 3>;

struct TDiameterSearchState {
    // Offsets of the search windows around the outlet diameter (element 1),
    // the scaled diameter (element 2) and the collecting piece (element 3).
    std::int32_t Lower1 = 0, Upper1 = 1, Lower2 = 0, Upper2 = 3, Lower3 = -1, Upper3 = 0;
    std::int32_t ScaledDiameter = 0; // mm
    TDiameterNotes Notes{};
    std::int32_t Runs = 0;         // calculation runs of the last search
    std::int32_t Combinations = 0; // admissible combinations tried by the last search
};
inline TDiameterSearchState gDiameterSearch;
inline void reset_diameter_search_state() { gDiameterSearch = TDiameterSearchState{}; }
} // namespace vx

inline constexpr int kDiameterListItems = 20;
using TDiameterValues = Arr<std::int32_t, 0, 19>;

// Chooses the two- or the three-element search; always true.
bool f_OptimizeDiameters();
bool f_OptimizeDiameters3();
bool f_OptimizeDiameters2();
// The chimney diameter (mm) for n heat generators on outlet diameter d (mm):
// d itself in positive-pressure operation, else sqrt(0.8 n) d rounded, at
// least d.
std::int32_t f_ScaledChimneyDiameter(std::int32_t n, std::int32_t d);
// The list entry offset places from the first positive entry at or above a,
// kept within the positive entries (which stand first); 0 when none.
std::int32_t f_PickListValue(std::int32_t a, const TDiameterValues& values, std::int32_t offset);
// The keys of a "|"-separated list: the part of each item before its ",".
void P_ListKeys(const std::string& list, std::int32_t& count, std::vector<std::string>& keys);
// The value of key in a "key,value|..." list with "." turned into ",";
// empty when the key is not there.
void P_ListValueOfKey(const std::string& key, const std::string& list, std::string& value);
// Cross-section 1 (a) and 2 (b) of product item, in mm; a value of 0 or
// less is not applied. With note the values are recorded in slot `slot`.
void P_ApplyDiameterKey(std::int32_t item, std::int32_t slot, bool note, vx::TDiameterNotes& saved, double a,
                        double b);
// "x/y" (either may be empty) for shell 1 and 2 of the item and of its
// catalogue copy: thickness in mm, thermal resistance in hundredths of
// m2 K/W, roughness in mm.
void P_ApplyThicknessKey(std::int32_t item, const std::string& value, std::int32_t slot, vx::TDiameterNotes& saved,
                         bool note);
void P_ApplyThermalResKey(std::int32_t item, const std::string& value, std::int32_t slot,
                          vx::TDiameterNotes& saved, bool note);
void P_ApplyRoughnessKey(std::int32_t item, const std::string& value, std::int32_t slot, vx::TDiameterNotes& saved,
                         bool note);
