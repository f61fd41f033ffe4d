/*
 * Works out load ranges, positive-pressure operation and wet operation from the heat generators
 * and the classes of the flue products, and sorts fittings by code. Pressure operation builds up
 * in steps: the draught requirement of the appliances, then whether chimney and connectors admit
 * positive pressure, then the stored mode of operation. f_PositivePressureOperation and
 * f_WetOperation write that mode back to EDaten when bit 0 of its State is set, so asking them can
 * change the shared record.
 */
#include "calc/predicates/system_predicates.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "modules/modules_service.h"

#include <algorithm>

namespace {
int werz_set_count() { return std::clamp(EDaten.E2B.WerzEN, 0, 30); }
// An index outside 0..95 has no product and counts as not negative, so it does not rule out
// positive pressure.
bool neg_class(int productIndex)
{
    if (productIndex < 0 || productIndex > 95) return false;
    const int c = EDaten.AKManE[productIndex].NPH.Code;
    return c == 10 || c == 11;
}
} // namespace

bool f_HeaterIsOrdinary(int w)
{
    if (!vx::valid_heater_number(w)) return false;
    const int k = EDaten.WerzE[w].Kategorie.Code;
    return k != 80 && k != 91;
}
bool f_HeaterHasMinLoad(int w) { return f_HeaterIsOrdinary(w) && EDaten.WerzE[w].QNminAngegeben.Code > 1; }
bool f_HeaterCatalogueHasMinLoad(int w)
{
    return f_HeaterIsOrdinary(w) && EDaten.WerzH[w].QNminAngegeben.Code > 1;
}
// Loads run from this index to 2: an appliance with a minimum load is examined at 1 and 2, any
// other at 2 alone. f_HeaterLoadIndex maps a requested load in the same way, so load 1 becomes 2
// where there is no minimum load.
int f_FirstLoadIndex(int w) { return f_HeaterHasMinLoad(w) ? 1 : 2; }
int f_HeaterLoadIndex(int w, int l) { return f_HeaterHasMinLoad(w) ? l : 2; }

bool f_HeaterKategorie100Fuel101(int w)
{
    return vx::valid_heater_number(w) && EDaten.WerzE[w].Kategorie.Code == 100 && EDaten.WerzE[w].Brennstoff.Code == 101;
}

// A draught requirement below zero means positive pressure at the outlet; one load with it is
// enough.
bool f_HeaterPositivePressure(int w)
{
    if (!vx::valid_heater_number(w)) return false;
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l)
        if (f_RealLT(f_WerzDraughtRequirement(w, l), 0.0)) return true;
    return false;
}

// Stricter than f_HeaterPositivePressure: both loads must be below zero. Without a minimum load
// both calls ask load 2.
bool f_FirstHeaterPositivePressure()
{
    return f_RealLT(f_WerzDraughtRequirement(1, 2), 0.0) &&
           f_RealLT(f_WerzDraughtRequirement(1, f_FirstLoadIndex(1)), 0.0);
}

bool f_AnyHeaterPositivePressure()
{
    for (int w = 1; w <= werz_set_count(); ++w)
        if (f_HeaterPositivePressure(w)) return true;
    return false;
}

bool f_NoNegClassConnector()
{
    if (!f_HasVerbst()) return true;
    const int n = std::clamp(EDaten.E2B.VManEN, 0, 62);
    // Connector i has its product at index i + 33, so 62 connectors end at 95, the last index
    // neg_class accepts.
    for (int i = 1; i <= n; ++i)
        if (neg_class(i + 33)) return false;
    return true;
}

bool f_NoNegClassChimney()
{
    // In this case the class letter of the designation decides alone and the section list is not
    // consulted.
    if (f_IvsSootFireOk()) {
        // The pressure part of the designation after EN 13084-7 starts
        // with its class letter.
        const char k = f_IvsPressureClassLetter();
        return k == 'H' || k == 'M' || k == 'P';
    }
    Arr<int, 0, 33> list;
    P_ListSchoSections(list);
    for (int c : list)
        if (c >= 0 && neg_class(f_SManSetOfLetter(c))) return false;
    return true;
}

bool f_PositivePressurePossible()
{
    return (f_AnyHeaterPositivePressure() || f_VEVChosen()) && f_NoNegClassChimney() && f_NoNegClassConnector();
}

// A negative c means no particular case and skips the variant test. Otherwise each listed section
// needs a product with FU code 2; negative list entries are unused and passed over, and an empty
// list answers true.
bool f_AllProductsMoistureResistant(int c)
{
    if (c >= 0 && FullRun && f_CaseVorhSVariant(c)) return false;
    Arr<int, 0, 33> list;
    P_ListSchoSections(list);
    for (int s : list) {
        if (s < 0) continue;
        const int p = f_SManSetOfLetter(s);
        if (p < 0 || EDaten.AKManE[p].FU.Code != 2) return false;
    }
    return true;
}

// With bit 0 of State set, the code is worked out anew on each call and stored as 2 or 1;
// otherwise the stored code stands. Only the last digit counts, so 12 means positive pressure just
// as 2 does. The argument is not used.
bool f_PositivePressureOperation(int)
{
    auto& bw = EDaten.KonzepE.Betriebsweise;
    if (bw.State & 1) bw.Code = f_PositivePressurePossible() ? 2 : 1;
    return bw.Code % 10 == 2;
}

bool f_WetOperation(int c)
{
    auto& bw = EDaten.KonzepE.BetriebsweiseW;
    if (bw.State & 1) bw.Code = f_AllProductsMoistureResistant(c) ? 2 : 1;
    return bw.Code % 10 == 2;
}

// Reduces the code to the digit the predicates compare, so 12 becomes 2.
void P_BetriebsweiseFixAuto() { EDaten.KonzepE.Betriebsweise.Code %= 10; }

bool f_LageVerlaufIs4() { return EDaten.KonzepE.LageVerlauf.Code == 4; }

// An index from f_WARaumRevIndex outside 1..30 is skipped. Code -1 marks an entry without
// assignment, so 0 already counts as assigned.
bool f_AnyLvbEntryAssigned()
{
    const int n = f_WARaumCount();
    for (int r = 1; r <= n; ++r) {
        const int i = f_WARaumRevIndex(r);
        if (i >= 1 && i <= 30 && EDaten.LvbE[i].RaumE[1].RZulArtE.Code != -1) return true;
    }
    return false;
}

// Kind 0 is a valid fitting, so the count has to be above zero while the kind only must not be
// negative.
bool f_AnyFittingEntered(const Arr<TWidE, 1, 9>& list)
{
    for (int i = 1; i <= 8; ++i)
        if (list[i].Anz.Code > 0 && list[i].Art.Code >= 0) return true;
    return false;
}

// The middle test covers codes 140 to 149, as integer division turns each of them into 14.
bool f_IsSpecialFittingKind(int code) { return code < 50 || code / 10 == 14 || code > 999999; }

// The code without its last digit selects the class: 57 gives 5 and class 3, 203 gives 20 and
// class 6. Tens that are not listed, such as those of 105, give -1.
int f_FittingCodeClass(int code)
{
    switch (code / 10) {
    case 0: case 1: case 2: case 3: return 1;
    case 4: case 14: case 24: return 2;
    case 5: return 3;
    case 6: return 4;
    case 7: case 8: return 5;
    case 9: case 20: case 30: return 6;
    case 11: case 12: return 7;
    default: return -1;
    }
}
