#pragma once
// Test and benchmark support: families of multi-inlet installations and a
// tally of how their cases end.
//
//   for (const auto& m : vx::test::gas_boiler_family()) { build_member(m); f_ComputeAll(false, ""); ... }
//
// The gas family is `gas_boiler_strands` over strands x boilers and chimney
// diameters. The mixed family gives every heat generator a data set of its
// own: a log-wood stove at the end of every strand, an oil boiler whose fan
// delivers positive pressure at the head of strands with an odd number, a
// gas boiler with a minimal load second (first in a strand of two with an
// even number), gas boilers between; chimney sections of 2, 3 and 4 m in
// turn, and every other member a speed-controlled fan at the outlet whose
// curve covers the flows of the family. The scaled family takes a subset of
// the gas and mixed families with every nominal flow scaled; the stressed
// family scales big members near the narrowest chimney that carries them.
//
// The bench measures its members as a user has them: with
// member_road().file set, every member built is saved to that project
// file and opened again (save_and_read_back) before it is computed.
#include "calc/cases/case_setup.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/run/iteration.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "core/state/reset_all_state.h"
#include "texts/testing/synthetic_texts.h"
#include "tests/support/boiler_installations.h"
#include "tests/support/curve_fan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vx::test {

// How a member's chimney sections and connecting pieces are laid out:
//   Standard   as gas_boiler_strands (and the mixed family) builds them;
//   TallTop    the chimney sections between the strands 1 m, the section
//              above the last strand 25 m; the heat generators' own
//              connecting pieces short (0.2 m up, 0.3 m long) and long
//              (1.5 m up, 5 m long) in turn along each strand;
//   LongFloors the chimney sections 25 m and 1 m in turn from the bottom,
//              the top one 3 m; the own connecting pieces long (2 m up,
//              4 m long), the strands' common lines short (0.3 m).
enum class Piping { Standard, TallTop, LongFloors };

struct FamilyMember {
    int strands = 1, heaters = 1;
    double chimneyD = 0.2; // m
    bool mixed = false;
    bool outletFan = false;
    double flowScale = 1.0; // every nominal flue-gas mass flow times this
    BoilerKind kind = BoilerKind::GasWithoutFan; // the boilers (not the stoves and the fan boiler)
    Piping piping = Piping::Standard;
    // a log-wood stove ends only the strands with an odd number (the others
    // a gas boiler): the stoves of more than six strands share one room
    // over the 50 kW of solid fuel an installation room may take
    bool stovesOnOddStrands = false;
};

// D from 0.20 to 0.50 m in steps of `step` m (0.05 or 0.01).
inline std::vector<double> family_diameters(double step = 0.05)
{
    std::vector<double> d;
    const int n = static_cast<int>(std::lround(0.30 / step));
    for (int i = 0; i <= n; ++i) d.push_back(std::round((0.20 + step * i) * 1000.0) / 1000.0);
    return d;
}

// Sizes 1-6 strands x 1-5 boilers and 5 x 6 (maxStrands/maxHeaters narrow it).
inline std::vector<FamilyMember> gas_boiler_family(int maxStrands = 6, int maxHeaters = 5, double step = 0.05)
{
    std::vector<FamilyMember> f;
    for (int s = 1; s <= maxStrands; ++s)
        for (int h = 1; h <= maxHeaters; ++h)
            for (double d : family_diameters(step)) f.push_back({s, h, d});
    if (maxStrands >= 5 && maxHeaters == 5)
        for (double d : family_diameters(step)) f.push_back({5, 6, d});
    return f;
}

// Sizes 1-4 strands x 2-4 heat generators (the last of each strand a stove).
inline std::vector<FamilyMember> mixed_family(int maxStrands = 4, int maxHeaters = 4, double step = 0.05)
{
    std::vector<FamilyMember> f;
    int k = 0;
    for (int s = 1; s <= maxStrands; ++s)
        for (int h = 2; h <= maxHeaters; ++h)
            for (double d : family_diameters(step)) f.push_back({s, h, d, true, (k++ % 2) == 1});
    return f;
}

// Nominal flows scaled x0.90 to x1.10 in steps of 0.02 on a subset: gas
// 2 x 3, 3 x 4 and 5 x 3, mixed 3 x 3 and 2 x 4, each at D 0.25 and 0.35 m.
inline std::vector<FamilyMember> scaled_family()
{
    std::vector<FamilyMember> base;
    for (double d : {0.25, 0.35}) {
        base.push_back({2, 3, d});
        base.push_back({3, 4, d});
        base.push_back({5, 3, d});
        base.push_back({3, 3, d, true, false});
        base.push_back({2, 4, d, true, true});
    }
    std::vector<FamilyMember> f;
    for (const FamilyMember& m : base)
        for (int i = 0; i <= 10; ++i) {
            FamilyMember s = m;
            s.flowScale = 0.90 + 0.02 * i;
            f.push_back(s);
        }
    return f;
}

// The stressed family: the gas and the mixed family (with its outlet fan)
// on 4 x 6, 5 x 6, 6 x 5 and 5 x 5 heat generators, every nominal flow
// scaled x1.00-1.16 in 0.01 steps, at chimney diameters in 0.001 m steps
// within halfBand m of the size's capacity limit: the narrowest diameter
// in 0.01 m steps at which no firing boiler of the gas member at x1.00
// rests in any case. Every scaleStep-th scale and dStep-th diameter (the
// band's ends kept) thin the grid; the members run by size, kind, scale
// and diameter.
struct StressedSize {
    int strands, heaters;
    double capacityD; // m
};
inline constexpr std::array<StressedSize, 4> kStressedSizes{{{4, 6, 0.27}, {5, 6, 0.32}, {6, 5, 0.34}, {5, 5, 0.30}}};
inline std::vector<FamilyMember> stressed_family(double halfBand = 0.01, int scaleStep = 1, int dStep = 1)
{
    std::vector<FamilyMember> f;
    const int half = static_cast<int>(std::lround(halfBand * 1000.0));
    for (const StressedSize& z : kStressedSizes)
        for (const bool mixed : {false, true})
            for (int k = 0; k <= 16; k += std::max(scaleStep, 1))
                for (int i = -half; i <= half; ++i) {
                    if ((i + half) % std::max(dStep, 1) != 0 && i != half) continue;
                    const double d = std::round(z.capacityD * 1000.0 + i) / 1000.0;
                    f.push_back({z.strands, z.heaters, d, mixed, mixed, std::round(100.0 + k) / 100.0});
                }
    return f;
}

// The other-shapes family: installations of the kind users bring that the
// families above do not cover. Strands of unequal depth (3 x 7, 7 x 3,
// 6 x 4, 2 x 9, 10 x 3), gas and mixed, at chimney diameters off every
// millimetre grid around each shape's capacity limit (as for the stressed
// family: the narrowest diameter in 0.01 m steps at which no firing boiler
// of the gas member at x1.00 with standard piping rests in any case),
// nominal flows scaled by uneven steps between x0.93 and x1.17, each
// piping (Piping), and an outlet fan on every other scale and piping;
// mixed members of more than six strands have stoves on every other strand
// (FamilyMember::stovesOnOddStrands). The
// members run by shape, kind, scale, piping and diameter; every dStep-th
// diameter and scaleStep-th scale (the first kept) thin the grid.
struct OtherShape {
    int strands, heaters;
    double capacityD; // m
};
inline constexpr std::array<OtherShape, 5> kOtherShapes{
    {{3, 7, 0.24}, {7, 3, 0.31}, {6, 4, 0.31}, {2, 9, 0.31}, {10, 3, 0.39}}};
inline constexpr std::array<double, 5> kOtherShapeOffsets{-0.0113, -0.0047, 0.0017, 0.0061, 0.0139}; // m
inline constexpr std::array<double, 6> kOtherShapeScales{0.93, 0.97, 1.03, 1.09, 1.13, 1.17};
inline std::vector<FamilyMember> other_shapes_family(int scaleStep = 1, int dStep = 1)
{
    std::vector<FamilyMember> f;
    for (const OtherShape& z : kOtherShapes)
        for (const bool mixed : {false, true})
            for (std::size_t k = 0; k < kOtherShapeScales.size(); k += static_cast<std::size_t>(std::max(scaleStep, 1)))
                for (const Piping p : {Piping::Standard, Piping::TallTop, Piping::LongFloors})
                    for (std::size_t i = 0; i < kOtherShapeOffsets.size(); i += static_cast<std::size_t>(std::max(dStep, 1))) {
                        FamilyMember m{z.strands, z.heaters, z.capacityD + kOtherShapeOffsets[i], mixed};
                        m.outletFan = (k + static_cast<std::size_t>(p)) % 2 == 1;
                        m.stovesOnOddStrands = z.strands > 6;
                        m.flowScale = kOtherShapeScales[k];
                        m.piping = p;
                        f.push_back(m);
                    }
    return f;
}

// The kind of heat generator i of n in strand s of a mixed member.
enum class MixedKind { GasBoiler, Stove, OilFanBoiler, MinLoadBoiler };
inline MixedKind mixed_kind(int s, int i, int n)
{
    if (i == n) return MixedKind::Stove;
    if (i == 1) return s % 2 == 1 ? MixedKind::OilFanBoiler : MixedKind::MinLoadBoiler;
    if (i == 2) return MixedKind::MinLoadBoiler;
    return MixedKind::GasBoiler;
}

// What the working records hold saved to the project file and opened again
// in a program as fresh as a builder starts from (every global reset, the
// synthetic texts, the program folder): only what a project file holds
// survives. False when the file could not be written or read.
inline bool save_and_read_back(const std::string& file)
{
    if (!f_SaveFile(file, '.', false)) return false;
    vx::reset_all_state();
    vx::install_synthetic_texts();
    P_SetProgramFolder();
    ProgramVersion = "3.0.0";
    return f_LoadFile(file, '-', false);
}

// The project file build_member saves every member to and reads it back
// from; empty: the members stay in memory as built. The members read back
// so far are counted.
struct MemberRoad {
    std::string file;
    long long readBack = 0;
};
inline MemberRoad& member_road()
{
    static MemberRoad road;
    return road;
}

// The chimney sections and connecting pieces of the installation built
// last laid out as `p` says: every chimney section on a geometry set of its
// own, the own connecting pieces of the heat generators at odd and at even
// places of their strands and the strands' common lines on three sets
// (each a copy of the first, lengths and heights changed).
inline void lay_out_piping(Piping p)
{
    TE2B& e = EDaten.E2B;
    const int sections = f_SchoSectionCount();
    const TAKGeoE chimney = EDaten.AKGeoE[1];
    for (int c = 1; c <= sections; ++c) {
        e.SGeoES[c].Text = letters({c});
        e.SGeoES[c].State = 0;
        TAKGeoE& g = EDaten.AKGeoE[c];
        g = chimney;
        const bool top = c == sections;
        const double h = p == Piping::TallTop ? (top ? 25.0 : 1.0) : top ? 3.0 : (c % 2 == 1 ? 25.0 : 1.0);
        g.H = g.L = num(h);
    }
    e.SGeoEN = sections;
    std::array<std::string, 3> pieces; // own at odd places, own at even places, common lines
    for (int s = 1; s <= f_StrandCount(); ++s) {
        for (int k = 1; k <= f_StrandWerzCount(s); ++k) pieces[k % 2 == 1 ? 0 : 1] += letters({f_WerzOwnVerbNumber(s, k)});
        for (int k = 1; k <= f_StrandCommonVerbCount(s); ++k) pieces[2] += letters({f_CommonVerbNumber(s, k)});
    }
    const TAKGeoE piece = EDaten.AKGeoE[f_VGeoSetOfLetter(f_WerzOwnVerbNumber(1, 1))];
    // (height, length) m of each set
    const std::array<std::pair<double, double>, 3> own =
        p == Piping::TallTop ? std::array<std::pair<double, double>, 3>{{{0.2, 0.3}, {1.5, 5.0}, {1.0, 1.5}}}
                             : std::array<std::pair<double, double>, 3>{{{2.0, 4.0}, {2.0, 4.0}, {0.3, 0.3}}};
    int n = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        ++n;
        e.VGeoES[n].Text = pieces[i];
        e.VGeoES[n].State = 0;
        TAKGeoE& g = EDaten.AKGeoE[n + 33];
        g = piece;
        g.H = num(own[i].first);
        g.L = num(own[i].second);
    }
    e.VGeoEN = n;
    P_NormalizeAllE2BLists();
}

inline void build_member_in_memory(const FamilyMember& m)
{
    constexpr int kOilWithFan = 34;
    gas_boiler_strands(m.strands, m.heaters, m.chimneyD, 3.0, m.mixed, m.kind);
    if (m.mixed) {
        for (int s = 1; s <= f_StrandCount(); ++s) {
            const int n = f_StrandWerzCount(s);
            for (int i = 1; i <= n; ++i) {
                const int set = f_WerzSetOfLetter(f_WerzNumber(s, i));
                if (set < 1) continue;
                TWerzE& w = EDaten.WerzE[set];
                const MixedKind kind = mixed_kind(s, i, n);
                switch (kind == MixedKind::Stove && m.stovesOnOddStrands && s % 2 == 0 ? MixedKind::GasBoiler : kind) {
                case MixedKind::Stove:
                    // a log-wood stove of 8 kW (570 K, CO2 8 %, 7 g/s, 12 Pa)
                    w.QN[2] = num(8);
                    w.TW[2] = num(570);
                    w.PW[2] = num(12);
                    w.Kategorie = w.KategorieVorwahl = sel(50);
                    w.Brennstoff = sel(80);
                    w.mW[2] = num(0.007);
                    w.Co2W[2] = num(0.08);
                    break;
                case MixedKind::OilFanBoiler:
                    // an oil appliance with fan, 25 kW, whose fan delivers
                    // 30 Pa at its outlet
                    w.Kategorie = w.KategorieVorwahl = sel(kOilWithFan);
                    w.QN[2] = num(25);
                    w.TW[2] = num(430);
                    w.PW[2] = num(-30);
                    w.Brennstoff = sel(10);
                    w.mW[2] = num(0.011);
                    w.Co2W[2] = num(0.12);
                    w.MitGeblaese = yes();
                    break;
                case MixedKind::MinLoadBoiler:
                    // a gas boiler that also runs at 6 kW (360 K, 3 Pa, 3.5 g/s)
                    w.QNminAngegeben = yes();
                    w.QN[1] = num(6);
                    w.TW[1] = num(360);
                    w.PW[1] = num(3);
                    w.mW[1] = num(0.0035);
                    w.Co2W[1] = num(0.08);
                    break;
                case MixedKind::GasBoiler: break;
                }
            }
        }
        // Chimney sections of 2, 3 and 4 m in turn.
        for (int c = 1; c <= f_SchoSectionCount(); ++c) {
            const int g = f_SGeoSetOfLetter(c);
            if (g >= 0) EDaten.AKGeoE[g].H = EDaten.AKGeoE[g].L = num(2.0 + (c - 1) % 3);
        }
        // The room of a positive-pressure boiler gets its supply-air device.
        EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
    }
    if (m.outletFan) {
        EDaten.KonzepE.SKVVorh = yes();
        curve_fan(EDaten.KonzepE.SKV);
        // used over the flows of the family: outside its range a fan adds
        // no pressure, and a balance that jumps there has no solution
        EDaten.KonzepE.SKV.Vmin0 = num(10);
        EDaten.KonzepE.SKV.Vmax0 = num(5000);
    }
    if (m.piping != Piping::Standard) lay_out_piping(m.piping);
    if (m.flowScale != 1.0) {
        std::vector<bool> scaled(31, false); // heat generators may share a data set
        for (int w = 1; w <= f_WerzCount(); ++w) {
            const int set = f_WerzSetOfLetter(w);
            if (set < 1 || set > 30 || scaled[set]) continue;
            scaled[set] = true;
            for (int l = 1; l <= 2; ++l) {
                TZahl& mw = EDaten.WerzE[set].mW[l];
                if (mw.Value > 0) mw.Value *= m.flowScale;
            }
        }
    }
}

// The member built; with member_road().file set, saved and read back.
inline void build_member(const FamilyMember& m)
{
    build_member_in_memory(m);
    MemberRoad& road = member_road();
    if (road.file.empty()) return;
    if (!save_and_read_back(road.file)) throw std::runtime_error("the member could not be saved and read back: " + road.file);
    ++road.readBack;
}

// Case c of the last run set up once more as its run set it up (the
// environment, inlets and sections of a run are those of the case computed
// last), its heat generators' flows kept: for looking at one case's
// balances after the run (vx::held_flow_draught, vx::solve_flows_from_shares).
inline void set_up_case_again(int c)
{
    std::array<double, 31> flows{};
    for (int h = 1; h <= 30; ++h) flows[static_cast<std::size_t>(h)] = BDaten.Ber[c].WerzErg[h].mWerz;
    P_SetCaseFlags(c);
    P_SetCaseEnvironment(c);
    P_SetupHeaterInlets(c);
    P_PresetAllKennlinien(f_CaseIsMBVariant(c), true);
    P_SetCaseConditions(c);
    P_SetupCaseSections(c);
    for (int h = 1; h <= 30; ++h) BDaten.Ber[c].WerzErg[h].mWerz = flows[static_cast<std::size_t>(h)];
}

// Two strands of two gas boilers (D 0.30 m) whose outlet fan adds 150 Pa
// up to vmax0 m3/h and nothing above: where the fan's pressure drives the
// flow past that end and the flow without it stays below, no balanced state
// exists.
inline void boilers_with_a_fan_that_cuts_out(double vmax0)
{
    gas_boiler_strands(2, 2, 0.30, 3.0);
    TKonzepE& k = EDaten.KonzepE;
    k.SKVVorh = yes();
    curve_fan(k.SKV);
    k.SKV.Vmin0 = num(0);
    k.SKV.Vmax0 = num(vmax0);
}

// How the active cases of the last run ended, each computed case by the
// balance condition as the run judged it (vx::check_case_balance in the
// case's iteration: a case's state depends on what the run computed before
// it, so it is not judged again afterwards).
struct CaseTally {
    int active = 0;
    int balanced = 0;     // computed, and the balance condition holds
    int notComputed = 0;  // the run left the case without a result
    int breached = 0;     // computed, but the balance condition does not hold
    int standstill = 0;   // computed, and a firing heat generator flows, but below 5 % of its nominal flow
    int blocked = 0;      // computed, and a firing heat generator passes no flow
    int converged = 0;    // Konvergiert
    int limit = 0;        // the first stage ran to its step limit
    long long steps = 0;
    std::vector<int> unbalanced;   // case numbers, not computed or breached
    std::vector<double> imbalance; // Pa, of those cases
    std::vector<int> trickling;    // case numbers, computed with a firing heat generator at a trickle
    std::vector<int> firingAtRest; // case numbers, computed with a firing heat generator at no flow
    // Per active case, every heat generator's flow as a share of its
    // nominal flow in the case (-1 where it has none): the flow split.
    std::vector<std::vector<double>> shares = std::vector<std::vector<double>>(124);
};

inline CaseTally tally_run()
{
    CaseTally t;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        ++t.active;
        t.steps += vx::gRun.CaseSteps[c];
        if (vx::gRun.StepLimit[c]) ++t.limit;
        const TBer& B = BDaten.Ber[c];
        if (B.Konvergiert) ++t.converged;
        for (int h = 1; h <= f_WerzCount(); ++h) {
            const int load = f_CaseLoadIndex(c, h);
            const double n = load >= 1 && load <= 2 ? B.Inlet[h].mW[load] : 0.0;
            t.shares[c].push_back(n > 0 ? B.WerzErg[h].mWerz / n : -1.0);
        }
        if (!B.Berechnet) {
            ++t.notComputed;
            t.unbalanced.push_back(c);
            t.imbalance.push_back(vx::gRun.Imbalance[c]);
            continue;
        }
        const double left = vx::gIteration.BalanceLeft[c];
        if (!(left <= 0.05 + 1e-9)) {
            ++t.breached;
            t.unbalanced.push_back(c);
            t.imbalance.push_back(left);
            continue;
        }
        ++t.balanced;
        bool trickle = false, none = false;
        for (int h = 1; h <= f_WerzCount(); ++h) {
            const int load = f_CaseLoadIndex(c, h);
            if (!f_WerzActiveInCase(c, h) || !f_WerzIsConnected(h) || load < 1 || load > 2) continue;
            const double m = B.WerzErg[h].mWerz;
            none = none || m <= 0.0;
            trickle = trickle || (m > 0.0 && m < vx::kStandstillShare * B.Inlet[h].mW[load]);
        }
        t.standstill += trickle ? 1 : 0;
        if (trickle) t.trickling.push_back(c);
        t.blocked += none ? 1 : 0;
        if (none) t.firingAtRest.push_back(c);
    }
    return t;
}

// Pairs of neighbouring members (the same case of the same size) compared
// by their flow splits: pairs in all, and those in which some heat
// generator's share moves by more than half its nominal flow.
struct SplitMoves {
    long long pairs = 0;
    long long jumps = 0;
    std::vector<int> cases; // the case of each jump
    std::vector<int> heaters; // the first heat generator that jumps there
    std::vector<std::pair<double, double>> shares; // its share before and after
};
inline void compare_splits(const CaseTally& a, const CaseTally& b, SplitMoves& m)
{
    for (int c = 0; c <= 123; ++c) {
        const auto& x = a.shares[static_cast<std::size_t>(c)];
        const auto& y = b.shares[static_cast<std::size_t>(c)];
        if (x.empty() || x.size() != y.size()) continue;
        ++m.pairs;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] >= 0 && y[i] >= 0 && std::fabs(x[i] - y[i]) > 0.5) {
                ++m.jumps;
                m.cases.push_back(c);
                m.heaters.push_back(static_cast<int>(i) + 1);
                m.shares.emplace_back(x[i], y[i]);
                break;
            }
    }
}

// A move of the flow split between two neighbouring members looked at
// closer. The members differ in one parameter (the chimney diameter, else
// the flow scale); every interval over which heat generator h's share in
// case c moves by more than kSplitMove is halved, the larger move first
// (a split that jumps up and falls back between two points moves little
// between them, so the intervals are split finer than the jump looked
// for), until none does (the move is continuous: a slope of 10 nominal
// flows per metre moves the share by 0.001 over the narrowest interval) or
// one narrower than kClosestDiameter m (kClosestScale) still moves by more
// than kDiscontinuity: there the split jumps. Where it jumps, each end of that interval is solved once
// more from the flows of the other end: a balance found there on the other
// end's branch (h's share within kDiscontinuity / 2 of it) shows two
// balances at the same member, the run's choice between them; none on
// either end shows the physics jump (a branch that ends, or a flowing
// balance that begins at a finite flow).
inline constexpr double kClosestDiameter = 1e-4; // m
inline constexpr double kClosestScale = 5e-5;
inline constexpr double kDiscontinuity = 0.25; // nominal flows
inline constexpr double kSplitMove = 0.1;       // nominal flows
// Members computed for one move at most; beyond, the move counts as a jump.
inline constexpr int kMostCloserRuns = 200;
struct SplitJump {
    bool discontinuous = false; // an interval narrower than the closest moves by more than kDiscontinuity
    bool lost = false;          // a member within was refused or left the case without a result, or too many runs
    bool twoBalances = false;   // an end has a balance on the other end's branch as well
    bool otherAtFrom = false, otherAtTo = false; // which end has it
    double from = 0, to = 0;    // the parameter at both ends of the interval looked at last
    double before = 0, after = 0; // h's share there
    int runs = 0;               // members computed
};
// Every heat generator's share of its nominal flow in case c as member m's
// run leaves it (index: heat generator), -1 where it has none; false where
// the run is refused or leaves the case without a result.
using MemberSplit = std::array<double, 31>;
inline MemberSplit case_split(int c)
{
    MemberSplit s;
    s.fill(-1.0);
    const TBer& B = BDaten.Ber[c];
    for (int h = 1; h <= std::min(f_WerzCount(), 30); ++h) {
        const int load = f_CaseLoadIndex(c, h);
        const double n = load >= 1 && load <= 2 ? B.Inlet[h].mW[load] : 0.0;
        if (n > 0) s[static_cast<std::size_t>(h)] = B.WerzErg[h].mWerz / n;
    }
    return s;
}
// Case c of the last run solved once more from the split `from`
// (vx::solve_flows_from_shares) under its own set-up: after a run the
// sections hold the case computed last, and a balance sought under that
// case's conditions ranks as that case's, not c's.
inline bool solve_case_from_split(int c, const MemberSplit& from)
{
    set_up_case_again(c);
    return vx::solve_flows_from_shares(c, from);
}
inline bool member_split(const FamilyMember& m, int c, MemberSplit& s)
{
    build_member(m);
    if (!f_ComputeAll(false, "") || !f_CaseActive(c) || !BDaten.Ber[c].Berechnet) return false;
    s = case_split(c);
    return true;
}
// Member m computed, case c solved from the split `from`: true when that
// ends in a balance with h's share within kDiscontinuity / 2 of `share`.
inline bool balance_near(const FamilyMember& m, int c, const MemberSplit& from, int h, double share)
{
    MemberSplit own{};
    if (!member_split(m, c, own) || !solve_case_from_split(c, from)) return false;
    return std::fabs(case_split(c)[static_cast<std::size_t>(h)] - share) < 0.5 * kDiscontinuity;
}
inline SplitJump bisect_split(const FamilyMember& a, double shareA, const FamilyMember& b, double shareB, int c, int h)
{
    const bool byDiameter = a.chimneyD != b.chimneyD;
    const auto param = [&](const FamilyMember& m) { return byDiameter ? m.chimneyD : m.flowScale; };
    const double closest = byDiameter ? kClosestDiameter : kClosestScale;
    const auto at = [h](const MemberSplit& s) { return s[static_cast<std::size_t>(h)]; };
    struct End {
        FamilyMember m;
        double share;
        MemberSplit split;
        bool known; // split computed
    };
    // intervals still moving by more than kDiscontinuity, the larger move last
    std::vector<std::pair<End, End>> open{{{a, shareA, {}, false}, {b, shareB, {}, false}}};
    SplitJump j;
    while (!open.empty()) {
        auto [lo, hi] = open.back();
        open.pop_back();
        j.from = param(lo.m);
        j.to = param(hi.m);
        j.before = lo.share;
        j.after = hi.share;
        if (std::fabs(hi.share - lo.share) <= kSplitMove) continue;
        if (std::fabs(param(hi.m) - param(lo.m)) <= closest) {
            if (std::fabs(hi.share - lo.share) <= kDiscontinuity) continue;
            j.discontinuous = true;
            if (!lo.known) lo.known = member_split(lo.m, c, lo.split);
            if (!hi.known) hi.known = member_split(hi.m, c, hi.split);
            j.runs += 2;
            j.otherAtFrom = lo.known && hi.known && balance_near(lo.m, c, hi.split, h, hi.share);
            j.otherAtTo = lo.known && hi.known && balance_near(hi.m, c, lo.split, h, lo.share);
            j.twoBalances = j.otherAtFrom || j.otherAtTo;
            return j;
        }
        End mid{lo.m, 0, {}, true};
        (byDiameter ? mid.m.chimneyD : mid.m.flowScale) = 0.5 * (param(lo.m) + param(hi.m));
        ++j.runs;
        if (j.runs > kMostCloserRuns || !member_split(mid.m, c, mid.split) || at(mid.split) < 0) {
            j.lost = j.discontinuous = true;
            return j;
        }
        mid.share = at(mid.split);
        const bool lowerMovesMore = std::fabs(mid.share - lo.share) > std::fabs(hi.share - mid.share);
        if (lowerMovesMore) {
            open.emplace_back(mid, hi);
            open.emplace_back(lo, mid);
        } else {
            open.emplace_back(lo, mid);
            open.emplace_back(mid, hi);
        }
    }
    return j;
}
} // namespace vx::test
