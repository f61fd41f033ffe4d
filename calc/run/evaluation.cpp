/*
 * Turns the iterated state of a case in BDaten.Ber into rounded result values and integer grades,
 * then draws run-wide answers from them. The velocity-limit step stores the minimum draught and
 * minimum velocities, the pressure step the draughts, temperatures and velocities of each flue
 * item. The condition step reads both back from the case record, forms differences and grades
 * them, so it works on old values if it runs first. An undefined input is not stopped early: it
 * travels through the differences and fails wherever its condition is graded. The inlet checks,
 * the search for blocked heat generators and the verdict read what the cases left behind.
 */
#include "calc/run/evaluation.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/run/flow_solver.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "modules/modules_service.h"
#include "texts/captions/mode_texts.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// Rounding skips the undefined value, so that the later f_IsUndefined tests still recognise it.
double rnd(int n, double x) { return f_IsUndefined(x) ? x : f_RoundDecimals(n, x); }

bool valid_case(int c) { return c >= 0 && c <= 123; }

// Chimney and connecting-piece items that carry calculation sections.
bool flue_item_in_use(const TAKItemSection& s) { return (s.Art == 'S' || s.Art == 'V') && s.Anzahl > 0; }
// Meant for items in use only: Nr counts from 1, and an item without sections has no first entry
// to read.
int first_section(int a) { return AKItemSections[a].Nr[1]; }
int last_section(int a)
{
    const TAKItemSection& s = AKItemSections[a];
    // A count above 10 reads entry 10, so the index stays within 1..10 for an item in use.
    return s.Nr[std::min(s.Anzahl, 10)];
}

// Minimum outlet velocity of DIN EN 13384 for a free area A (m2).
double outlet_min_velocity(double A)
{
    // An unknown or empty area gives no limit rather than 0: a limit of 0 would let every velocity
    // pass.
    if (f_IsUndefined(A) || A <= 0) return Undefiniert;
    // Example: 0.01 m2 gives 0.5 m/s and 0.16 m2 gives 0.5 x 16^0.25 = 1.0 m/s.
    return rnd(2, 0.5 * std::pow(A / 0.01, 0.25));
}

// The installation room and the product set of flue item a (1..95); kept
// for the run within a compute-all run, where neither changes.
vx::TRunCaches::TItemFactsKept item_facts(int a)
{
    auto& kept = vx::gCalc.Caches.ItemFactsKept[a];
    return vx::once_per_run(kept.Run, kept, [a](auto& facts) {
        facts.Room = f_AKItemWARaum(a);
        facts.Product = f_AKManIndexOfItem(a);
    });
}

// Item a, of product p, is a pipe in a shaft whose annular gap (material 520
// or 530) carries the combustion air: the room's negative pressure does not
// act on the flue there.
bool annular_air_gap_item(int a, int p)
{
    // The range test comes first because the product index is used on EDaten.AKManE below; an item
    // without a product in 0..95 counts as having no air gap.
    if (p < 0 || p > 95) return false;
    if (!f_AKManIsShaftWithPipe(p) || !f_AKManTwoSections(p)) return false;
    const int mat = EDaten.AKManE[p].RiSpaMatE.Code;
    if (mat != 520 && mat != 530) return false;
    const TAKItemSection& s = AKItemSections[a];
    return s.LuftWeg == 1 && (s.SpaltArt == 1 || s.SpaltArt == 2);
}

// The permitted positive pressure in Pa of item a with product p. On the first road the class
// letter decides and an unlisted letter permits 0; otherwise the product's pressure class decides,
// and no product permits 0 too. Example: letter P permits 200 Pa, so a connector pressure of 150
// Pa leaves a reserve of 50 Pa, which scale 'P' grades 1.
double max_permitted_pressure(int a, int p)
{
    if (f_IvsSootFireOk() && f_AKItemKind2(a) == 2) {
        const char l = f_IvsPressureClassLetter();
        return l == 'H' ? 5000 : l == 'M' ? 1500 : l == 'P' ? 200 : 0;
    }
    if (p < 0 || p > 95) return 0;
    return f_PressureClassMaxPa(EDaten.AKManE[p].NPH.Code);
}

// The margin is permitted minus actual, so a positive one means the condition is met: 180 against
// 200 leaves 20 and grade 1. It runs in the velocity-limit step and again in the condition step,
// both times from the stored EvalS and EvalSmax, which must be set before.
void slenderness(TBer& b)
{
    b.EvalSDiff = f_IsUndefined(b.EvalS) || f_IsUndefined(b.EvalSmax) ? Undefiniert : b.EvalSmax - b.EvalS;
    b.EvalSNote = f_GradeOfValue('S', f_NormSeries1(), b.EvalSDiff);
}

// One undefined operand makes the difference undefined, so a missing value cannot turn into a
// plausible margin.
double diff(double a, double b) { return f_IsUndefined(a) || f_IsUndefined(b) ? Undefiniert : a - b; }

// Element a of a case's value list set to v. An element without storage
// reads as zero already: a zero (+0.0, not -0.0) leaves it so, without
// giving the list storage it would only fill with zeros.
template <typename L, typename T>
void put(L& list, int a, T v)
{
    if constexpr (std::is_floating_point_v<T>) {
        // The early return needs an element without storage. One that has storage is overwritten
        // even with zero, otherwise the value of an earlier evaluation would stay in it.
        if (v == 0 && !std::signbit(v) && !list.allocated(a)) return;
    } else {
        if (v == 0 && !list.allocated(a)) return;
    }
    list[a] = v;
}

} // namespace

namespace {
// The thresholds t and grades of a kind of value: below the limit
// t[i] - 1e-9 the grade is g[i], at or above the last g[5]. For the kinds
// below the limits are worked out when compiling (the same doubles: the
// compiler rounds the difference as the processor does).
struct GradeScale {
    double limit[5];
    int g[6];
    constexpr GradeScale(const double (&t)[5], const int (&grades)[6]) : limit{}, g{}
    {
        // The 1e-9 lets a value that misses a threshold by rounding alone count as reaching it: a
        // pressure condition of -1e-10 is not below -1e-9 and is graded 3, not -1.
        for (int i = 0; i < 5; ++i) limit[i] = t[i] - 1e-9;
        for (int i = 0; i < 6; ++i) g[i] = grades[i];
    }
};
// On the met side the magnitude falls as the margin grows: 5 Pa gives 3, 15 Pa gives 2 and 25 Pa
// gives 1. On the failed side it grows with the shortfall: -5 Pa gives -1 and -25 Pa gives -3.
// Code that only asks for met or failed must test the sign.
constexpr GradeScale kPressureScale{{-20, -10, 0, 10, 20}, {-3, -2, -1, 3, 2, 1}};
// Here the magnitude grows with the margin on both sides, the reverse of the pressure scale above
// zero: 3 Pa gives 1, 7 Pa gives 2 and 12 Pa gives 3.
constexpr GradeScale kRoomScale{{-10, -5, 0, 5, 10}, {-3, -2, -1, 1, 2, 3}};
constexpr GradeScale kTemperatureScale{{-20, -10, 0, 10, 20}, {-3, -2, -1, 1, 2, 3}};
constexpr GradeScale kSlendernessScale{{-100, -50, 0, 50, 100}, {-3, -2, -1, 1, 2, 3}};
constexpr GradeScale kVelocityScale{{-0.2, -0.1, 0, 0.1, 0.2}, {-3, -2, -1, 1, 2, 3}};
// Knows met and failed only; the inner thresholds do not change the grade.
constexpr GradeScale kOutletScale{{-0.2, -0.1, 0, 0.1, 0.2}, {-1, -1, -1, 1, 1, 1}};
constexpr GradeScale kMassScale{{-0.002, -0.001, 0, 0.001, 0.002}, {-3, -2, -1, 3, 2, 1}};
// Centred on 1 because x is actual over nominal flow: 0.95 gives -1, 1.05 gives 3 and 1.25 gives
// 1.
constexpr GradeScale kRatioScale{{0.8, 0.9, 1.0, 1.1, 1.2}, {-3, -2, -1, 3, 2, 1}};

// Not a number (the undefined value is one), or an infinity from a
// division by a vanishing input: no such value can meet a condition.
int grade_on(const GradeScale& scale, double x)
{
    if (!std::isfinite(x)) return scale.g[0];
    // The limits ascend, so the first one above x decides; sorting them differently would break
    // the lookup.
    for (int i = 0; i < 5; ++i)
        if (x < scale.limit[i]) return scale.g[i];
    return scale.g[5];
}
} // namespace

int f_GradeOfValue(char kind, bool on, double x)
{
    // Tested before x is looked at: with grading off even an undefined value gets 0, not a failing
    // grade. case_undefined_condition relies on this to pass over ungraded conditions.
    if (!on) return 0;
    const GradeScale* scale = nullptr;
    switch (kind) {
    case 'P': scale = &kPressureScale; break;
    case 'A': scale = &kRoomScale; break;
    case 'T': scale = &kTemperatureScale; break;
    case 'S': scale = &kSlendernessScale; break;
    case 'W': scale = &kVelocityScale; break;
    case 'V': scale = &kOutletScale; break;
    case 'M': scale = &kMassScale; break;
    case 'X': scale = &kRatioScale; break;
    default: return 0;
    }
    return grade_on(*scale, x);
}

void P_EvaluateCaseVelocityLimits(int c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    const bool efb = f_IsEFBCalc();
    // The minimum draught of a chimney whose flue gas enters cooler than the
    // norm's reference: (T_E - T_L) x H / 175.
    if (efb) {
        const double te = BDaten.Ber[c].A[1].TE[0];
        // Example: 350 K at the inlet, 280 K outside and 10 m of height give 70 x 10 / 175 = 4.0
        // Pa.
        b.EvalPZmin = rnd(1, (te - b.TL[0]) * b.HGes / 175.0);
    } else {
        b.EvalPZmin = 0;
    }
    const int top = f_TopSchoSection();
    // The rule of f_UseWminRule replaces the area formula by a flat 0.1 m/s. Without it, a top
    // item outside the table passes area 0, and the limit becomes undefined.
    const double wmin = f_UseWminRule(c) ? 0.1 : outlet_min_velocity(vx::flue_items::in_table(top) ? b.Item[top].A : 0);
    auto& minimumVelocity = b.ItemErg[result_index::MinimumVelocity];
    if (efb) {
        for (int a = 0; a <= 95; ++a) minimumVelocity[a] = wmin;
    } else {
        // With several inlets the outlet limit belongs to the top item alone; the items below it
        // get the fixed minimum.
        for (int a = 1; a <= 95; ++a) minimumVelocity[a] = a == top ? wmin : vx::kMultiInletMinVelocity;
    }
    b.EvalS = rnd(1, b.Schlankheit);
    b.EvalSmax = rnd(1, b.SchlankheitMax);
    slenderness(b);
}

void P_EvaluateCasePressures(int c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    const int nw = std::min(f_WerzCount(), 30);
    for (int w = 1; w <= nw; ++w) {
        b.MWerzNenn[w] = rnd(4, b.Inlet[w].mW[f_CaseLoadIndex(c, w)]);
        // A heat generator with ZugMangel set has this value replaced below. Example: nominal
        // 0.0120 kg/s is then stored as 0.0110, and the ratio 0.917 is graded -1.
        b.MWerzTat[w] = rnd(4, b.WerzErg[w].mWerz);
        // A constant-flow heat generator that got too little draught shows
        // just below its nominal flow, so that its ratio fails.
        if (b.WerzErg[w].ZugMangel) b.MWerzTat[w] = b.MWerzNenn[w] - 0.001;
    }
    const int nr = std::min(f_WARaumCount(), 30);
    // Copied into the case because the condition step takes the room pressures from there.
    for (int r = 1; r <= nr; ++r) b.RaumDruck[r] = rnd(1, BDaten.LvbB[r].RaumDruck[c]);

    const double s = f_PressureSign();
    const bool efb = f_IsEFBCalc();
    const bool wet = f_WetOperation(c);
    for (const int a : vx::flue_items_in_use()) {
        double pz, pze;
        // In the single-inlet calculation item 1 takes the draught of the whole case; the other
        // items take that of their first section.
        if (efb && a == 1) {
            pz = b.PZ;
            pze = b.PZe;
        } else {
            const TBA& first = b.A[first_section(a)];
            pz = first.PZ;
            pze = first.PZe;
        }
        auto& erg = b.ItemErg;
        // The sign s is applied when storing and again when comparing, so both places must use the
        // same one. With s = -1 a pz of 12.3 is stored as -12.3, s * draught gives 12.3 back, and
        // the connector pressure becomes -12.3.
        const double draught = rnd(1, s * pz);
        erg[result_index::Draught][a] = draught;
        erg[result_index::RequiredDraught][a] = rnd(1, s * pze);
        erg[result_index::ConnectorPressure][a] = f_IsUndefined(draught) ? Undefiniert : -s * draught;
        const TItemWandB& wall = b.ItemWand[a];
        erg[result_index::FlueGasTemperatureTop][a] = rnd(1, wall.TOb[1]);
        erg[result_index::InnerWallTemperatureTop][a] = rnd(1, wall.TiOb[1]);
        const double dewPoint = rnd(1, wall.TP);
        erg[result_index::DewPoint][a] = dewPoint;
        // The velocity is taken from the item's last section, while the draught above comes from
        // its first.
        erg[result_index::MeanVelocity][a] = rnd(2, b.A[last_section(a)].wM[0]);
        // In wet operation condensation is allowed: the wall only has to
        // stay above freezing.
        erg[result_index::LimitTemperature][a] = wet ? vx::kCelsiusZero : dewPoint;
    }
}

void P_EvaluateCaseConditions(int c)
{
    if (!valid_case(c)) return;
    TBer& b = BDaten.Ber[c];
    const int nw = std::min(f_WerzCount(), 30);
    for (int w = 1; w <= nw; ++w) {
        // Skipping keeps a nominal flow of zero out of the division below. The difference and
        // grade of a skipped heat generator stay as they were.
        if (!f_WerzIsConnected(w) || !(b.MWerzNenn[w] > 0)) continue;
        b.MWerzDiff[w] = b.MWerzTat[w] - b.MWerzNenn[w];
        b.MWerzNote[w] = f_GradeOfValue('X', true, b.MWerzTat[w] / b.MWerzNenn[w]);
    }
    const double s = f_PressureSign();
    const bool negSystem = f_NegativePressureSystem();
    const bool gradeNeg = f_NegPressureNormOK();
    const bool gradePos = f_PosPressureNormSeries2();
    const bool gradeCold = f_ColdLengthRuleOK(c);
    const bool gradeW = f_NormSeries1Chosen2();
    const bool supplyAir = vx::gEngineContext.supplyAirCondition() != 0;
    for (const int a : vx::flue_items_in_use()) {
        auto& erg = b.ItemErg;
        const double draught = erg[result_index::Draught][a];
        // Worked with s = -1: pz 15 and pze 12 are stored as -15 and -12, their difference is -3,
        // and multiplying by s gives a condition of +3 Pa, graded 3.
        const double d01 = diff(draught, erg[result_index::RequiredDraught][a]);
        const double pressureCondition = f_IsUndefined(d01) ? Undefiniert : s * d01;
        const auto facts = item_facts(a);
        const int room = facts.Room;
        // A room number outside 1..30 counts as a room without pressure.
        const double pRoom = room >= 1 && room <= 30 ? b.RaumDruck[room] : 0;
        // Outside the building, or with the combustion air in the annular
        // gap around the flue, the room's negative pressure does not act.
        const double roomPressure =
            f_RealEQ(b.Item[a].FZone[1], 1) || annular_air_gap_item(a, facts.Product) ? 0 : pRoom;
        // Under a supply-air condition the room's pressure counts in full, even for items outside
        // the building or with an air gap, where roomPressure is 0.
        const double supplyAirPressure = supplyAir ? pRoom : roomPressure;
        const double sp = f_IsUndefined(draught) ? Undefiniert : s * draught;
        const double overRoom = diff(sp, roomPressure);
        const double overSupplyAir = diff(sp, supplyAirPressure);
        // In a multi-inlet run EvalPZmin is 0, so this equals the signed draught itself.
        const double overMinimum = diff(sp, b.EvalPZmin);
        const double maxPermitted = max_permitted_pressure(a, facts.Product);
        const double reserve = diff(maxPermitted, erg[result_index::ConnectorPressure][a]);
        const double temperatureCondition =
            diff(erg[result_index::InnerWallTemperatureTop][a], erg[result_index::LimitTemperature][a]);
        const double gasMargin = diff(erg[result_index::FlueGasTemperatureTop][a], 303.0);
        const double velocityCondition = diff(erg[result_index::MeanVelocity][a], erg[result_index::MinimumVelocity][a]);
        put(erg[result_index::PressureCondition], a, pressureCondition);
        put(erg[result_index::RoomPressure], a, roomPressure);
        put(erg[result_index::SupplyAirPressure], a, supplyAirPressure);
        put(erg[result_index::DraughtOverRoomPressure], a, overRoom);
        put(erg[result_index::DraughtOverSupplyAirPressure], a, overSupplyAir);
        put(erg[result_index::DraughtOverMinimum], a, overMinimum);
        put(erg[result_index::MaxPermittedPressure], a, maxPermitted);
        put(erg[result_index::PressureReserve], a, reserve);
        put(erg[result_index::TemperatureCondition], a, temperatureCondition);
        put(erg[result_index::FlueGasTemperatureMargin], a, gasMargin);
        put(erg[result_index::VelocityCondition], a, velocityCondition);
        auto& note = b.ItemNote;
        put(note[grade_index::PressureCondition], a, f_GradeOfValue('P', true, pressureCondition));
        put(note[grade_index::DraughtOverRoomPressure], a, f_GradeOfValue('A', negSystem, overRoom));
        // Without a supply-air condition the value above is still stored, but its grade is 0.
        put(note[grade_index::DraughtOverSupplyAirPressure], a,
            supplyAir ? f_GradeOfValue('A', negSystem, overSupplyAir) : 0);
        put(note[grade_index::DraughtOverMinimum], a, f_GradeOfValue('P', gradeNeg, overMinimum));
        put(note[grade_index::PressureReserve], a, f_GradeOfValue('P', gradePos, reserve));
        put(note[grade_index::TemperatureCondition], a, f_GradeOfValue('T', gradeCold, temperatureCondition));
        // Grading is switched off here, so the margin over 303 K is kept as a value and its grade
        // is 0.
        put(note[grade_index::FlueGasTemperatureMargin], a, f_GradeOfValue('T', false, gasMargin));
        put(note[grade_index::VelocityCondition], a, f_GradeOfValue('W', gradeW, velocityCondition));
    }
    slenderness(b);
    b.EvalWAb = b.OutletVelocity;
    // This limit comes from the outlet area AMuendung and does not take the 0.1 m/s rule, so it
    // can differ from the MinimumVelocity of the top item.
    b.EvalWAbMin = outlet_min_velocity(b.AMuendung);
    b.EvalWAbDiff = diff(b.EvalWAb, b.EvalWAbMin);
    b.EvalWAbNote = f_GradeOfValue('V', f_NormIndustrialSeries2(), b.EvalWAbDiff);
}

vx::TUndefinedCondition vx::case_undefined_condition(int c)
{
    if (!valid_case(c)) return {};
    const TBer& b = BDaten.Ber[c];
    // The pressure, temperature and velocity conditions, where they are
    // graded (each with the grade its quantity's row pairs it with).
    constexpr int kConditions[3] = {result_index::PressureCondition, result_index::TemperatureCondition,
                                    result_index::VelocityCondition};
    for (const int a : vx::flue_items_in_use()) {
        for (const int value : kConditions) {
            const double x = b.ItemErg[value][a];
            // An undefined value that was graded carries a failing grade, not 0, so the test on
            // the grade lets it through and drops just the conditions that do not apply. Items are
            // searched in ascending order, each for pressure, then temperature, then velocity.
            if (b.ItemNote[result_index::grade_of_value(value)][a] != 0 && (f_IsUndefined(x) || !std::isfinite(x)))
                return {a, value};
        }
    }
    return {};
}

std::string vx::case_undefined_condition_text(int c)
{
    const TUndefinedCondition u = case_undefined_condition(c);
    if (u.Item < 0) return {};
    const char* name = u.Value == result_index::PressureCondition      ? "pressure condition"
                       : u.Value == result_index::TemperatureCondition ? "temperature condition"
                                                                       : "velocity condition";
    return "item " + std::to_string(u.Item) + ": " + name;
}

bool vx::case_has_undefined_condition(int c) { return case_undefined_condition(c).Item >= 0; }

// The reference points into the caches of gCalc. As the list is made once per run, the sections
// must be laid out before the first call, and a caller should not hold the reference beyond the
// run.
const std::vector<std::int32_t>& vx::flue_items_in_use()
{
    auto& g = vx::gCalc.Caches;
    return vx::once_per_run(g.FlueItemsRun, g.FlueItemsInUse, [](std::vector<std::int32_t>& items) {
        items.clear();
        const auto& sections = AKItemSections.data; // indices 0..185
        for (std::size_t a = 1; a <= 95; ++a)
            if (flue_item_in_use(sections[a])) items.push_back(static_cast<std::int32_t>(a));
    });
}

void P_EvaluateInletConditions()
{
    const int n = std::min(f_WerzCount(), 30);
    // Reads the draught over room pressure at the first flue item of heat generator k, as the
    // condition step of case c stored it; an index out of range gives the undefined value.
    auto entry = [](int c, int k) -> double {
        const int a = WerzPaths[k].Abgas.Items[1];
        if (c < 0 || c > 123 || a < 0 || a > 95) return Undefiniert;
        return BDaten.Ber[c].ItemErg[result_index::DraughtOverRoomPressure][a];
    };
    const bool opCheck = f_OperatingPressureCheck();
    const bool allC10 = f_AllWerzC10BW();
    for (int k = 1; k <= n; ++k) {
        for (int j = 2; j >= 1; --j) {
            if (opCheck) {
                // Index j = 1 reads case 2 and j = 2 reads case 1.
                const double p = entry(3 - j, k);
                BDaten.BetrDruck(k, j) = p;
                // Subtracting the negated limit adds it: at a limit of 50 Pa, a value of -30
                // leaves a reserve of 20 and passes, while -60 leaves -10 and fails.
                BDaten.BetrReserve(k, j) = diff(p, -CommonData1.GutachterMaxBetriebsdruck.Value);
                BDaten.BetrNote(k, j) = f_RealGE(BDaten.BetrReserve(k, j), 0) ? 1 : -1;
            } else {
                BDaten.BetrDruck(k, j) = 0;
                BDaten.BetrReserve(k, j) = 0;
                BDaten.BetrNote(k, j) = 0;
            }
        }
        const int set = f_WerzSetOfLetter(k);
        // The range test must stay in front, since set indexes EDaten.RSSE.
        const bool fan = set >= 1 && set <= 30 &&
                         ((f_WerzHasFan(set, 'E') && EDaten.RSSE[set].Vorh.Code == 2) || f_RSSInWerz(set));
        BDaten.MitGeblaese[k] = fan ? 1 : 0;
        for (int j = 0; j <= 1; ++j) {
            // Heat generator k owns cases 4k + 2 and 4k + 3: k = 1 reads 6 and 7, and k = 30 reads
            // 122 and 123, the last ones there are.
            const int c = 4 * k + 2 + j;
            const double raw = entry(c, k);
            BDaten.RueckstromRoh(k, j) = raw;
            if (allC10) {
                // Room-sealed condensing appliances on a common flue may see
                // up to 25 Pa of backflow pressure beyond their supply-air need.
                const double r = diff(raw, BDaten.Ber[c].WerzErg[k].ZuluftBedarf);
                // Example: raw -10 with a need of 12 gives -22 and passes; raw -15 gives -27 and
                // fails. A fan makes no difference on this branch, unlike the one below.
                BDaten.Rueckstrom(k, j) = r;
                BDaten.RueckstromNote(k, j) = f_RealGE(r, -25) ? 1 : -1;
            } else {
                BDaten.Rueckstrom(k, j) = raw;
                BDaten.RueckstromNote(k, j) = (f_RealGE(raw, 0) || fan) ? 1 : -1;
            }
        }
    }
}

std::vector<vx::TBlockedHeater> vx::blocked_firing_heaters()
{
    std::vector<TBlockedHeater> blocked;
    if (f_IsEFBCalc()) return blocked;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c) || !BDaten.Ber[c].Berechnet) continue;
        const TBer& b = BDaten.Ber[c];
        for (int h = 1, n = std::min(f_WerzCount(), 30); h <= n; ++h) {
            // Resting is normal for a heat generator that does not fire, so it is passed over;
            // what remains is connected, firing and without flow.
            if (!f_WerzIsConnected(h) || !f_WerzActiveInCase(c, h) || b.WerzErg[h].mWerz > 0.0) continue;
            blocked.push_back({c, h, vx::heater_residual(c, h)});
        }
    }
    return blocked;
}

std::vector<int> vx::result_types_of_case(int c)
{
    if (c < 0 || c > 123) return {};
    if (f_IsEFBCalc()) return {f_ResultTypeOfCase(c)};
    switch (c) {
    case 0: return {5};
    case 1: return {1, 6, 7, 8, 12};
    case 2: return {2};
    case 3: return {};
    default: break;
    }
    // From case 4 on the kinds repeat every four cases, so the remainder decides: case 9 has
    // remainder 1 and belongs to types 4 and 9.
    switch (c % 4) {
    case 0: return {3, 9};
    case 1: return {4, 9};
    case 2: return {10};
    default: return {11, 15};
    }
}

void vx::settle_overview_grade()
{
    // Can only lower the grade: without a blocked heat generator the overview keeps the one it
    // has. It must run before run_verdict reads that grade.
    if (!f_IsEFBCalc() && !blocked_firing_heaters().empty()) ResultGrades[result_type::Overview] = -1;
}

std::int32_t vx::run_verdict()
{
    // A run without valid results gives 0, the same as an ungraded one; a caller that must tell
    // them apart has to look at ResultsValid.
    if (!ResultsValid) return 0;
    const int t = f_IsEFBCalc() ? f_FirstActiveResultType() : 0;
    const std::int32_t g = ResultGrades[t];
    return g > 0 ? 1 : g < 0 ? -1 : 0;
}
