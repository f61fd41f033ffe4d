/*
 * Decodes a load case's number into the heat generators that fire, the load they run at and the
 * variants that apply, and decides which cases and result tables a run has. f_IsEFBCalc picks
 * between two readings of the same number, so a case number means nothing without the method.
 * Activity is worked out in case_active_now from the project's settings; f_CaseActive stands in
 * front of it with answers kept per set-up run, and the case count and the single-inlet result
 * types ask through it. The system type is derived separately from norm, products and operation.
 */
#include "calc/record/load_cases.h"

#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/result_index.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"

namespace {
// Pipe-in-shaft product with two cross-sections and the given annular-gap
// material on chimney section c.
bool pipe_in_shaft_with_gap(int c, int gapMaterial)
{
    const int p = f_SManSetOfLetter(c);
    // The set number is used as an index into AKManE just below, so a letter without a set in
    // 0..95 has to leave here.
    if (p < 0 || p > 95) return false;
    return f_AKManTwoSections(p) && EDaten.AKManE[p].RiSpaMatE.Code == gapMaterial;
}
bool efb_case_in_range(int c) { return c >= 0 && c <= 15; }
} // namespace

// The first match wins, so the order decides: the industrial norm hides everything else, and the
// second norm series returns before wet operation is asked. Type 1 is what remains in both the
// series and the dry branch.
int f_SystemType()
{
    if (f_IsIndustrial()) return 2;
    if (f_NormSeries2()) {
        if (pipe_in_shaft_with_gap(1, 530)) return 5;
        if (pipe_in_shaft_with_gap(f_SchoSectionCount(), 520)) return 4;
        return 1;
    }
    if (f_WetOperation(-1)) {
        if (!f_PositivePressureOperation()) return 3;
        const auto& k = EDaten.KonzepE;
        if (k.LageVerlauf.Code == 2) return 6;
        if (k.Luftfuehrung.Code == 21 || k.Luftfuehrung.Code == 26) return 5;
        return 4;
    }
    return 1;
}

int f_CaseLoadIndex(int c, int w)
{
    int li;
    if (f_IsEFBCalc()) {
        li = (c & 1) ? 1 : 2;
    } else if (c >= 0 && c <= 3) {
        // Cases 0 to 3 do not follow the 4k + t rule: case 0 is minimal load although t = 0 means
        // nominal from case 4 on. Case 3 gets load index 0, which the fallback below leaves alone.
        static constexpr int base[] = {1, 2, 1, 0};
        li = base[c];
    } else {
        const int t = c % 4, k = c / 4;
        // For t = 1 the minimal load is returned whatever w is; f_WerzActiveInCase says that only
        // k fires. Case 7 (k = 1, t = 3) gives 1 for heat generator 1 and 2 for the others.
        li = (t == 1) ? 1 : (t == 3) ? (w == k ? 1 : 2) : 2;
    }
    // A heat generator without minimal load computes its nominal load instead.
    if (li == 1 && w > 0 && !f_HeaterHasMinLoad(f_WerzSetOfLetter(w))) li = 2;
    return li;
}

bool f_WerzActiveInCase(int c, int w)
{
    if (!f_WerzIsConnected(w)) return false;
    if (f_WerzCount() == 1) return true;
    // Must come before the split into k and t: case 1 would give k = 0, and w == 0 matches no heat
    // generator.
    if (c >= 0 && c <= 2) return true;
    if (c == 3 || c < 0) return false;
    const int t = c % 4, k = c / 4;
    if (t <= 1) return w == k;
    if (t == 2) return w != k;
    return true;
}

int f_CaseVorhSIndex(int c) { return f_CaseVorhSVariant(c) ? 1 : 2; }

// For a single inlet only the case's bit counts; whether the stabiliser is active at all is left
// to f_CaseActive.
int f_CaseNLMode(int c)
{
    if (f_IsEFBCalc()) return (c & 2) ? 1 : 0;
    return (f_NLVActive() && f_NLVOnConnectedPath()) ? 1 : 0;
}

bool f_CaseMBVariant(int c) { return f_IsEFBCalc() ? (c & 8) != 0 : c == 0; }
int f_CaseIsMBVariant(int c) { return f_CaseMBVariant(c) ? 1 : 0; }
bool f_CaseWithNL(int c) { return f_CaseNLMode(c) == 1; }
bool f_CaseVorhSVariant(int c) { return f_IsEFBCalc() && (c & 4) != 0; }

bool f_CalcMinLoadCases() { return f_AnyWerzMinLoad() && CommonData3.BerAuchMinLast.Code == 2; }

int f_FirstActiveResultType()
{
    if (!f_IsEFBCalc()) return 0;
    // The order is one of preference, not of number: types 1, 0, 3, 2.
    for (int t : {result_type::WithSecondaryAir, result_type::WithoutSecondaryAir,
                   result_type::ExistingShaftWithSecondaryAir, result_type::ExistingShaft})
        if (f_ResultTypeActive(t)) return t;
    return 0;
}

bool f_CaseAllZero(int c)
{
    // Read through a const view: asking must not allocate case storage.
    const TBDaten& b = BDaten;
    const auto& supplyAir = b.Ber[c].ItemErg[result_index::SupplyAirPressure];
    for (int a = 1; a <= 95; ++a) {
        const double v = supplyAir[a];
        // Undefined values count as zero, so a case with no supply-air pressure set also returns
        // true.
        if (!f_IsUndefined(v) && v != 0.0) return false;
    }
    return true;
}

int f_NLCaseMode()
{
    if (!f_IsEFBCalc()) return 1;
    return f_NLVActive() ? 2 : 0;
}

// Type 3 at load 1 gives case 7, and 7 / 2 gives type 3 back.
int f_CaseFromTypeLoad(int resultType, int load) { return 2 * resultType + (load == 1 ? 1 : 0); }
int f_ResultTypeOfCase(int c) { return c / 2; }

namespace {
bool case_active_now(int c)
{
    if (f_IsEFBCalc()) {
        if (!efb_case_in_range(c)) return false;
        const bool loadAllowed = !(c & 1) || f_CalcMinLoadCases();
        if (!loadAllowed) return false;
        if (c & 2) {
            if (!f_NLVActive()) return false;
        } else if (f_NLVActive() && CommonData3.BerAuchOhneNL.Code != 2) {
            return false;
        }
        if (c & 4) {
            // The existing shaft can only be computed when every chimney
            // product is a shaft with a flue inside it.
            if (!f_AllSchoProductsShaftCat5() || CommonData3.BerAuchVorhS.Code != 2) return false;
        }
        return true;
    }
    // With 3 heat generators the last case is 4 * 3 + 3 = 15.
    if (c < 0 || c > 4 * f_WerzCount() + 3) return false;
    if (c == 0 || c == 1) return true;
    if (c == 2) return f_CalcMinLoadCases();
    if (c == 3) return false;
    if (f_WerzCount() == 1) return false;
    switch (c % 4) {
    case 0: return true;
    case 1: return f_CalcMinLoadCases();
    default: return f_MultiPosPressure();
    }
}
} // namespace

// Within a compute-all run, from its reset to its end, each case's answer
// is worked out once (the run, its result tables and checks ask for a case
// several times).
bool f_CaseActive(int c)
{
    const auto& g = vx::gCalc.Caches;
    // Run 0 means nothing may be kept; 123 is the last case of 30 heat generators (4 * 30 + 3) and
    // the last slot of the table.
    const std::uint32_t run = g.RunFactsHeld ? g.SetupRun : 0;
    if (run == 0 || c < 0 || c > 123) return case_active_now(c);
    auto& kept = vx::gCalc.Caches.ActiveCasesKept;
    // A new set-up run has a new number, so the first question in it empties all the answers of
    // the run before.
    if (kept.Run != run) {
        kept.Active = {};
        kept.Run = run;
    }
    std::uint8_t& known = kept.Active[c]; // 0 not yet asked, 1 inactive, 2 active
    if (known == 0) known = case_active_now(c) ? 2 : 1;
    return known == 2;
}

bool f_ResultTypeActive(int t)
{
    // Asks for the type's nominal-load case, which does not depend on the minimal-load setting:
    // type 3 is active when case 6 is.
    if (f_IsEFBCalc()) return t >= 0 && f_CaseActive(2 * t);
    const bool several = f_WerzCount() > 1;
    switch (t) {
    case result_type::Overview: case result_type::MassFlowAll: return true;
    case result_type::MassFlowAllMinimalLoad: return f_CalcMinLoadCases();
    case result_type::MassFlowOneAlone: return several;
    case result_type::MassFlowOneAloneMinimalLoad: return several && f_CalcMinLoadCases();
    case result_type::TemperatureCondition: return f_ColdLengthRuleOK(0);
    case result_type::InletNegativePressure: return f_NegativePressureSystem();
    case result_type::VelocityCondition: return f_NormSeries1Chosen2();
    case result_type::Slenderness: return f_NormSeries1Chosen();
    case result_type::OutletVelocity: return f_NormIndustrialSeries2();
    case result_type::Backflow: case result_type::BackflowSecond: return f_MultiPosPressure();
    case result_type::OperatingPressure: return f_OperatingPressureCheck() && !f_AllWerzC10BW();
    case result_type::MassFlowOneBackflow: return f_BackflowCheck() && !f_AllWerzC10BW();
    default: return false;
    }
}

// Case 0 is not counted, even where f_CaseActive reports it as active.
int f_ActiveCaseCount()
{
    int n = 0;
    // The single-inlet method has no case above 15.
    for (int c = 1, last = f_IsEFBCalc() ? 15 : 123; c <= last; ++c)
        if (f_CaseActive(c)) ++n;
    return n;
}
