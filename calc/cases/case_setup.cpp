/*
 * Fills the record BDaten.Ber[c] of one calculation case, step by step, from the project data in
 * EDaten. The steps feed one another: the flags supply the system type and the existing-shaft
 * variant, the environment step gives the items their cross-sections, lengths and zone shares, the
 * inlets take areas from those items, and the section step combines the zone shares with the zone
 * temperatures of the conditions step. Results that can be shared between cases are held in
 * gCalc.Caches, marked with a run number; a run number of 0 means that nothing held may be reused.
 * Before a recalculation the wall layers can be refreshed and the sections rebuilt, the latter
 * reporting whether neighbouring sections differ in shape.
 */
#include "calc/cases/case_setup.h"

#include "air/air_service.h"
#include "calc/cases/item_setup.h"
#include "calc/fittings/fitting_zeta.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/run/compute_all.h"
#include "calc/outlet/outlet_zeta.h"
#include "calc/physics/ambient_air.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/run_caches.h"
#include "calc/sections/calc_sections.h"
#include "calc/topology/flue_paths.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "calc/walls/wall_resistance.h"
#include "core/geometry/cross_section.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Guards the index into BDaten.Ber; the public functions return without writing for a case outside
// 0..123.
bool valid_case(std::int32_t c) { return c >= 0 && c <= 123; }

// The kind character of item a in the section table.
char item_kind(std::int32_t a) { return AKItemSections[a].Art; }

// Kinds S and V take a product and a geometry set, kind L takes its data from a room's ducts;
// items of other kinds are skipped.
bool set_up_kind(char kind) { return kind == 'S' || kind == 'V' || kind == 'L'; }

// The items 1..185 a case sets up, with their kinds and sets, in order.
// Within a run neither the section table nor the letter sets change: the
// list is made once per run.
const std::vector<vx::TRunCaches::TSetupItem>& items_to_set_up()
{
    auto& g = vx::gCalc.Caches;
    const std::uint32_t run = vx::kept_setup_run();
    // The test for 0 comes first because outside a run the list is stored with run number 0, and a
    // plain comparison would then accept it as current.
    if (run != 0 && g.SetupItemsRun == run) return g.SetupItems;
    g.SetupItems.clear();
    for (std::int32_t a = 1; a <= 185; ++a) {
        const char kind = item_kind(a);
        if (!set_up_kind(kind)) continue;
        const bool flue = kind != 'L';
        // Air ducts carry -1 for both sets, since their data are found through item and room
        // instead.
        g.SetupItems.push_back({a, kind, flue ? f_AKManIndexOfItem(a) : -1, flue ? f_AKGeoIndexOfItem(a) : -1});
    }
    // The items whose sections are set up, with their product and geometry sets.
    g.SetupSectionItems.clear();
    Arr<std::int32_t, 0, 62> verb{};
    P_ListVerbSections(verb);
    for (std::int32_t k = 0; k <= 62; ++k) {
        if (verb[k] < 1) continue;
        // Letter k of a connecting piece is item k + 33, so letter 1 is item 34 and letter 62 is
        // item 95.
        g.SetupSectionItems.push_back({verb[k] + 33, 'V', f_VManSetOfLetter(verb[k]), f_VGeoSetOfLetter(verb[k])});
    }
    Arr<std::int32_t, 0, 33> scho{};
    P_ListSchoSections(scho);
    for (std::int32_t k = 0; k <= 33; ++k) {
        // Here a negative entry is an empty one and 0 stays in the list, whereas the connecting
        // pieces above start at 1; the entry is itself the item number, with no offset.
        if (scho[k] < 0) continue;
        g.SetupSectionItems.push_back({scho[k], 'S', f_SManSetOfLetter(scho[k]), f_SGeoSetOfLetter(scho[k])});
    }
    g.SetupItemsRun = run;
    return g.SetupItems;
}

// Puts in the cross-sections alone, without lengths, coefficients or zone shares, which is what
// f_RecalcCaseSections needs to compare shapes. It walks the section table directly and does not
// use the kept list.
void setup_items(std::int32_t c)
{
    for (std::int32_t a = 1; a <= 185; ++a) {
        const char kind = item_kind(a);
        if (kind == 'S' || kind == 'V') {
            P_SetupFlueItem(c, f_AKManIndexOfItem(a), a);
        } else if (kind == 'L') {
            // Each room is tried because the item does not tell its room: P_SetupAirDuctItem
            // returns at once unless the item is one of the three following LvbDuctBase[r]. With a
            // base of 100, only items 101 to 103 belong to that room.
            for (std::int32_t r = 1; r <= std::clamp(f_WARaumCount(), 0, 30); ++r) P_SetupAirDuctItem(c, a, r);
        }
    }
}

} // namespace

void P_SetCaseFlags(std::int32_t c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    b.NLMode = f_CaseNLMode(c);
    b.MBVariante = f_CaseMBVariant(c) ? 1 : 0;
    b.MitNL = f_CaseWithNL(c) ? 1 : 0;
    b.VorhSVariante = f_CaseVorhSVariant(c) ? 1 : 0;
    b.SystemTyp = f_SystemType();
}

namespace {

// f_AirPressureAtTemp(T) under the norm series given: within a run the
// pressure of each temperature variant is kept for its air temperature
// (TRunCaches::AirPressureKept; the altitude and the series are the run's).
double air_pressure(std::int32_t v, double T, bool series2)
{
    const double z = CommonData0.HGeo.Value;
    const std::uint32_t run = vx::kept_setup_run();
    if (run == 0) return f_AirPressureAtAltitude(z, T, vx::kRDryAir, series2);
    // One slot per temperature variant, so that variants 0 and 1 of a case do not displace each
    // other's value.
    auto& kept = vx::gCalc.Caches.AirPressureKept[v];
    const vx::TRunCaches::TAirPressureKey key{T};
    if (kept.Run != run || !vx::same_key(kept.Key, key)) kept = {run, key, f_AirPressureAtAltitude(z, T, vx::kRDryAir, series2)};
    return kept.p;
}

} // namespace

void P_SetCaseConditions(std::int32_t c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    auto& umg = EDaten.UmgE;
    const bool series2 = f_NormSeries2(); // the norm settings, which nothing here changes
    // Needs the system type, so P_SetCaseFlags must have run for this case. It comes before the
    // reads of umg below, so that the case copies the conditions as they stand after the preset.
    P_PresetCaseConditions(umg, EDaten.NL, b.SystemTyp, f_DefaultSE(), series2, f_WetOperation(c), f_SchoLenFK());
    b.SE = umg.SE.Value;
    b.TuD = umg.TuD.Value;
    if (FullRun && b.VorhSVariante) {
        // An existing shaft is always proved for the standard surroundings,
        // whatever the project gives.
        if (f_IsIndustrial()) {
            // Zone 1 is the outside zone: 258 K is about -15 °C, and the 293 K of zone 3 about 20
            // °C. The other branch differs only in zone 1, which is at 0 °C there.
            b.TuZone[1] = 258;
            b.TuZone[2] = vx::kCelsiusZero;
            b.TuZone[3] = 293;
        } else {
            f_WetOperation(c);
            b.TuZone[1] = vx::kCelsiusZero;
            b.TuZone[2] = vx::kCelsiusZero;
            b.TuZone[3] = 293;
        }
    } else {
        for (std::int32_t z = 1; z <= 3; ++z) b.TuZone[z] = umg.TuFKW[z].Value;
    }
    b.TuV[0] = umg.TuV[0].Value;
    b.TuV[1] = umg.TuV[1].Value;
    b.HGeo = CommonData0.HGeo.Value;
    // False only for a domestic system in dry operation.
    const bool wetOrNotDomestic = f_WetOperation(c) || !f_IsDomestic();
    // The order within the loop matters: the pressure is worked out from the air temperature, and
    // the density from both.
    for (std::int32_t v = 0; v <= 1; ++v) {
        b.TL[v] = f_CaseAirTemperature(v, f_IsMFBCalc(), wetOrNotDomestic, b.NLMode, umg.TuD.Value, umg.TuD.State);
        b.pL[v] = air_pressure(v, b.TL[v], series2);
        b.rhoL[v] = f_AirDensity(b.pL[v], b.TL[v]);
    }
}

void P_SetCaseEnvironment(std::int32_t c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    b.HSchorn = f_SchoTotalHeight(c);
    b.HSchornAlle = f_SchoTotalHeight(-1);
    b.LSchorn = f_SchoTotalLength(c);
    // The length over all chimney sections must be known before the items are set up, because
    // chimney_zone_shares multiplies the zone fractions by it to get zone lengths.
    b.LSchornAlle = f_SchoTotalLength(-1);
    P_SplitSchoLenFKW(1, b.LSchornAlle);
    double extH = 0, extL = 0;
    // The extension is item 33. It counts in HGes and LGes but not in HSchorn and LSchorn: a
    // chimney of 8 m with an extension of 1.5 m gives HGes = 9.5 and leaves HSchorn at 8.
    if (EDaten.KonzepE.Verlaengerung.Code == 2) {
        extH = f_AKGeoHeight(33);
        extL = f_AKGeoLength(33);
        P_SplitSchoLenFKW(2, extL);
    }
    b.HGes = b.HSchorn + extH;
    b.LGes = b.LSchorn + extL;

    for (const auto& [a, kind, product, geometry] : items_to_set_up()) {
        if (kind == 'S' || kind == 'V') {
            // The cross-section goes first, since the geometry step computes fitting coefficients
            // with the area just stored. The same holds for the ducts and their resistances below.
            P_SetupFlueItem(c, product, a);
            P_SetupFlueItemGeometry(c, geometry, a);
        } else if (kind == 'L') {
            for (std::int32_t r = 1; r <= std::clamp(f_WARaumCount(), 0, 30); ++r) {
                P_SetupAirDuctItem(c, a, r);
                P_SetupAirDuctResistances(c, a, r);
            }
        }
    }
    // Without connecting pieces, their items take the cross-section of the first chimney section
    // with zero length, so this has to follow the loop that sets up the chimney.
    if (!f_HasVerbst()) P_CopyConnectorItemData(c);

    // The start values lie far above real diameters and roughnesses in metres, so the first
    // chimney section replaces them.
    b.DhMin = 1e10;
    b.rMin = 1e10;
    // The chimney sections in the order of their list (those whose sections
    // are set up, after the connecting pieces).
    for (const auto& s : vx::gCalc.Caches.SetupSectionItems) {
        // This list was filled by items_to_set_up() above, in or outside a run. Connecting pieces
        // do not count towards the chimney's slenderness.
        if (s.Kind != 'S') continue;
        const TItemB& it = b.Item[s.Item];
        if (f_RealLT(it.Dh, b.DhMin)) b.DhMin = it.Dh;
        if (f_RealLT(it.r, b.rMin)) b.rMin = it.r;
    }
    if (f_RealGT(b.DhMin, 0.0)) {
        // The narrowest section decides: 10 m of total height over a smallest hydraulic diameter
        // of 0.2 m gives 50.
        b.Schlankheit = b.HGes / b.DhMin;
    } else {
        b.Schlankheit = Undefiniert;
        BDaten.Fehler = 1;
    }
    // The limit falls as the smallest roughness (m) grows: for 0.001 m it is 299.25 under positive
    // pressure and 200 otherwise.
    b.SchlankheitMax = f_PositivePressureOperation(c) ? 318 - 18750 * b.rMin : 212.5 - 12500 * b.rMin;
    if (f_DueseVorh()) P_CaseSetDuese(c);
}

namespace {

// The item of the flue-gas path of heat-generator letter q whose area its
// first flue section takes, and that of its air path.
std::int32_t first_flue_item(std::int32_t q) { return std::clamp(WerzPaths[q].Abgas.Items[1], 0, 95); }
std::int32_t first_air_item(std::int32_t q)
{
    // The air arrives at the end of the path through the ducts of the
    // network, otherwise at its beginning.
    const TWerzPathHalf& air = WerzPaths[q].Luft;
    std::int32_t airEntry = 1;
    if (f_IsAirViaLvbDucts()) {
        // The path's item count is the index of its last item; an empty path keeps index 1.
        const std::int32_t n = f_PathItemCount(q);
        if (n >= 1) airEntry = n;
    }
    return std::clamp(air.Items[airEntry], 0, 185);
}

void set_up_inlets(std::int32_t c);

} // namespace

// Within a run the heat generators' data do not change: a case whose
// inlets' first flue and air sections have the areas of the case the
// inlets were last worked out for takes that case's inlets (a case's inlets
// start from their cleared state, and only this set-up writes them).
void P_SetupHeaterInlets(std::int32_t c)
{
    if (!valid_case(c)) return;
    auto& g = vx::gCalc.Caches;
    const std::uint32_t run = vx::kept_setup_run();
    if (run == 0) {
        set_up_inlets(c);
        return;
    }
    TBer& b = BDaten.Ber[c];
    auto& kept = g.InletsKept;
    auto& key = g.InletKey;
    auto& letters = g.InletLetters;
    key.clear();
    letters.clear();
    for (std::int32_t i = 1; i <= std::clamp(EDaten.E2B.WerzEN, 0, 30); ++i)
        for (char ch : EDaten.E2B.WerzES[i].Text) {
            // The letters are filtered and ordered exactly as in set_up_inlets. Keep the two loops
            // alike, or inlets that were written would be missing from the key and from the copy.
            const std::int32_t q = f_DigitValue(ch);
            if (q < 1 || q > 30) continue;
            letters.push_back(q);
            key.push_back({b.Item[first_flue_item(q)].A, b.ItemL[first_air_item(q)].A});
        }
    // The sizes are compared before std::equal, which reads as many elements from the kept key as
    // the new one has.
    const bool same = kept.Run == run && key.size() == kept.Key.size() &&
                      std::equal(key.begin(), key.end(), kept.Key.begin(),
                                 [](const auto& x, const auto& y) { return vx::same_key(x, y); });
    if (!same) {
        set_up_inlets(c);
        kept.Run = run;
        kept.Key = key;
        // Only the latest set of inlets is kept. If cases 0 and 1 have equal areas, case 1 copies;
        // if case 2 differs it replaces the entry, and a case 3 equal to case 0 is worked out
        // anew.
        for (std::int32_t q : letters) kept.Inlets[q] = b.Inlet[q];
        return;
    }
    for (std::int32_t q : letters) b.Inlet[q] = kept.Inlets[q];
}

namespace {

// Each letter of a heat generator gets its own inlet: the load values come from the generator, the
// areas from the letter's own path. The items' areas must therefore be in place already.
void set_up_inlets(std::int32_t c)
{
    TBer& b = BDaten.Ber[c];
    for (std::int32_t i = 1; i <= std::clamp(EDaten.E2B.WerzEN, 0, 30); ++i) {
        const TWerzE& we = EDaten.WerzE[i];
        const std::string& letters = EDaten.E2B.WerzES[i].Text;
        for (char ch : letters) {
            const std::int32_t q = f_DigitValue(ch);
            if (q < 1 || q > 30) continue;
            TInletB& in = b.Inlet[q];
            const std::int32_t fuel = we.Brennstoff.Code;
            in.Brennstoff = fuel;
            in.LastAnz = f_HeaterHasMinLoad(i) ? 2 : 1;
            TCpCoeffs cp{};
            P_FuelCpCoefficients(fuel, cp);
            in.Koeff[1] = cp.c0;
            in.Koeff[2] = cp.c1;
            in.Koeff[3] = cp.c2;
            in.Koeff[4] = cp.c3;
            const bool connected = f_WerzIsConnected(q);
            // Both loads are filled even where LastAnz is 1; lb is the generator's load index that
            // stands for load k.
            for (std::int32_t k = 1; k <= 2; ++k) {
                const std::int32_t lb = f_HeaterLoadIndex(i, k);
                // An unconnected generator contributes no flow and sits at 0 °C, but its areas,
                // coefficients and damper are still set below.
                if (!connected) {
                    in.mW[k] = 0;
                    in.CO2W[k] = 0;
                    in.TW[k] = vx::kCelsiusZero;
                    in.PW[k] = 0;
                    in.RW[k] = 0;
                    in.KondensGrad[k] = 0;
                    in.KondensGradWT[k] = 0;
                    continue;
                }
                in.mW[k] = we.mW[lb].Value;
                TAcidDewCoeffs acid{};
                P_FuelAcidDewCoeffs(fuel, acid);
                in.SaeureA = acid.A;
                in.SaeureB = acid.B;
                in.TW[k] = f_WerzOutletTW(i, lb);
                in.PW[k] = f_WerzDraughtRequirement(i, lb);
                in.RW[k] = f_WerzFlowResistance(i, lb);
                in.KondensGrad[k] = we.KondensGrad[lb].Value;
                in.KondensGradWT[k] = EDaten.WTE[i].Vorh.Code == 2 ? EDaten.WTE[i].KondensGrad[lb].Value : 0;
                if (fuel != 101 && fuel != 102) {
                    in.CO2W[k] = we.Co2W[lb].Value;
                    in.RelFeu[k] = in.xFeu[k] = in.RFeu[k] = Undefiniert;
                } else {
                    // Heat generators that heat air: the "flue gas" is humid air.
                    in.CO2W[k] = fuel == 101 ? 0.0 : 0.025;
                    in.RelFeu[k] = we.RelFeu[k].Value;
                    // Uses the CO2 content and outlet temperature of this load, so both must be
                    // assigned before this line.
                    const double x = f_WaterVapourRatio(fuel, in.CO2W[k], in.TW[k], in.RelFeu[k]);
                    in.xFeu[k] = x;
                    // Gas constant of the mixture, weighted by mass for x kg of vapour per kg of
                    // dry air: with constants of 461 and 287 J/(kg K), x = 0.01 gives about 288.7.
                    // An undefined x is passed on and not calculated with.
                    in.RFeu[k] = f_IsUndefined(x) ? Undefiniert : (x * vx::kRWaterVapour + vx::kRDryAir) / (x + 1);
                }
            }
            // Outlet and first flue section.
            TQuerschnittE outlet = EDaten.WTE[i].Vorh.Code == 2 ? EDaten.WTE[i].QS[2] : EDaten.WerzE[i].QS[1];
            in.AStutzen = f_QArea(outlet, true, false);
            in.AErsterAbschnitt = b.Item[first_flue_item(q)].A;
            const bool automatic = f_WerzQSAuto(i);
            // An automatic outlet takes the area of the first section, so there is no change of
            // area and the coefficient is 0. The air side below follows the same rule.
            if (automatic) {
                in.AStutzen = in.AErsterAbschnitt;
                in.ZetaStutzen = 0;
            } else {
                in.ZetaStutzen = f_ZetaFitting(0, we.UeWid.Art.Code, 2, 90, in.AErsterAbschnitt, in.AStutzen,
                                               we.UeWid.Win.Value);
            }
            in.AErsterLuftAbschnitt = b.ItemL[first_air_item(q)].A;
            if (automatic) {
                in.ALuftStutzen = in.AErsterLuftAbschnitt;
                in.ZetaLuftStutzen = 0;
            } else {
                TQuerschnittE airQS = we.QS[2];
                in.ALuftStutzen = f_QArea(airQS, true, false);
                in.ZetaLuftStutzen = f_ZetaFitting(0, we.UeWid.Art.Code, 2, 90, in.AErsterLuftAbschnitt,
                                                   in.ALuftStutzen, we.UeWid.Win.Value);
            }
            // Flue-gas damper.
            const std::int32_t d = f_WAKESetOfLetter(q);
            // The letter sets of the dampers run to 95, their data to 30.
            const bool damper = EDaten.WAKE.in_range(d) && EDaten.WAKE[d].Vorh.Code == 2;
            // Without a damper, including a set number beyond the damper data such as 40, the flag
            // and both coefficients are 0.
            in.WAKVorh = damper ? 1 : 0;
            in.WAKZetaRuhe = damper ? EDaten.WAKE[d].Zeta[1].Value : 0;
            in.WAKZetaBetrieb = damper ? EDaten.WAKE[d].Zeta[2].Value : 0;
        }
    }
}

} // namespace

// Needs the item zone shares from P_SetCaseEnvironment and the zone temperatures from
// P_SetCaseConditions: P_SetupSection weights one by the other.
void P_SetupCaseSections(std::int32_t c)
{
    if (!valid_case(c)) return;
    items_to_set_up(); // and the items whose sections are set up
    for (const auto& [a, kind, product, geometry] : vx::gCalc.Caches.SetupSectionItems) P_SetupSection(c, product, geometry, a);
}

// A new number makes earlier entries stale at once without clearing them, as each is compared with
// the current run before use. The counter skips 0 when it wraps, because 0 means no run.
void vx::start_setup_run()
{
    auto& g = vx::gCalc.Caches;
    if (++g.SetupRunsStarted == 0) g.SetupRunsStarted = 1;
    // With the caches off no set-up run is kept (run number 0).
    g.SetupRun = run_caches_on() ? g.SetupRunsStarted : 0;
}

void P_RefreshItemsForRecalc()
{
    // The layers' conductivities change: nothing kept from the earlier set-up holds.
    if (vx::gCalc.Caches.SetupRun != 0) vx::start_setup_run();
    // The product behind each listed section is updated; a negative set number means there is
    // none. A product shared by two sections is passed twice.
    Arr<std::int32_t, 0, 62> verb{};
    P_ListVerbSections(verb);
    for (std::int32_t k = 0; k <= 62; ++k) {
        if (verb[k] < 1) continue;
        const std::int32_t p = f_VManSetOfLetter(verb[k]);
        if (p >= 0) P_AKManUpdateLayerLambdas(p, 1, true);
    }
    Arr<std::int32_t, 0, 33> scho{};
    P_ListSchoSections(scho);
    for (std::int32_t k = 0; k <= 33; ++k) {
        if (scho[k] < 0) continue;
        const std::int32_t p = f_SManSetOfLetter(scho[k]);
        if (p >= 0) P_AKManUpdateLayerLambdas(p, 1, true);
    }
}

// Returns true as soon as two neighbouring flue sections have different cross-section shapes, and
// false if none do or the case is out of range.
bool f_RecalcCaseSections(std::int32_t c)
{
    if (!valid_case(c)) return false;
    // The sections and their chains are rebuilt first, then the items get their cross-sections,
    // and only then can the shapes be compared.
    P_ResetCalcData();
    P_BuildPaths();
    P_BuildCalcSections();
    P_BuildSectionChains();
    setup_items(c);
    if (!f_HasVerbst()) P_CopyConnectorItemData(c);
    const TBer& b = BDaten.Ber[c];
    for (std::int32_t s = 1; s <= std::clamp(SectionCount, 0, 950); ++s) {
        const TAbschnittB& r = b.Abschnitt[s];
        // Sections without an item in 0..95 have no flue cross-section to compare.
        if (r.Item < 0 || r.Item > 95) continue;
        const std::int32_t form = b.Item[r.Item].QForm;
        for (std::int32_t n : {r.Vorher, r.Nachher}) {
            // A number outside 1..950 means there is no neighbour on that side, as at the end of a
            // chain.
            if (n < 1 || n > 950) continue;
            const std::int32_t other = b.Abschnitt[n].Item;
            if (vx::flue_items::in_table(other) && b.Item[other].QForm != form) return true;
        }
    }
    return false;
}
