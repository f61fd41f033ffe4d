#pragma once
// Test and benchmark support: families of multi-inlet installations and a
// tally of how their cases end.
//
//   for (const auto& m : vx::test::gas_boiler_family()) { build_member(m); f_ComputeAll(false, ""); ... }
//
// The gas family is `gas_boiler_strands` over strands x boilers and chimney
// diameters; the mixed family puts a log-wood stove at the end of every
// strand, lets one boiler per strand deliver positive pressure through its
// fan, and gives every other member a speed-controlled fan at the outlet
// whose curve covers the flows of the family.
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/run/compute_all.h"
#include "calc/run/flow_solver.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "tests/support/boiler_installations.h"
#include "tests/support/curve_fan.h"

#include <cmath>
#include <string>
#include <vector>

namespace vx::test {

struct FamilyMember {
    int strands = 1, heaters = 1;
    double chimneyD = 0.2; // m
    bool mixed = false;
    bool outletFan = false;
};

// D from 0.20 to 0.50 m in steps of 0.05 m.
inline std::vector<double> family_diameters()
{
    std::vector<double> d;
    for (int i = 0; i <= 6; ++i) d.push_back(0.20 + 0.05 * i);
    return d;
}

// Sizes 1-6 strands x 1-5 boilers and 5 x 6 (maxStrands/maxHeaters narrow it).
inline std::vector<FamilyMember> gas_boiler_family(int maxStrands = 6, int maxHeaters = 5)
{
    std::vector<FamilyMember> f;
    for (int s = 1; s <= maxStrands; ++s)
        for (int h = 1; h <= maxHeaters; ++h)
            for (double d : family_diameters()) f.push_back({s, h, d});
    if (maxStrands >= 5 && maxHeaters == 5)
        for (double d : family_diameters()) f.push_back({5, 6, d});
    return f;
}

// Sizes 1-4 strands x 2-4 heat generators (the last of each strand a stove).
inline std::vector<FamilyMember> mixed_family(int maxStrands = 4, int maxHeaters = 4)
{
    std::vector<FamilyMember> f;
    int k = 0;
    for (int s = 1; s <= maxStrands; ++s)
        for (int h = 2; h <= maxHeaters; ++h)
            for (double d : family_diameters()) f.push_back({s, h, d, true, (k++ % 2) == 1});
    return f;
}

inline void build_member(const FamilyMember& m)
{
    gas_boiler_strands(m.strands, m.heaters, m.chimneyD, 3.0);
    if (!m.mixed) return;
    for (int s = 1; s <= f_StrandCount(); ++s) {
        const int n = f_StrandWerzCount(s);
        for (int i = 1; i <= n; ++i) {
            const int set = f_WerzSetOfLetter(f_WerzNumber(s, i));
            if (set < 1) continue;
            TWerzE& w = EDaten.WerzE[set];
            if (i == n) {
                // a log-wood stove of 8 kW (570 K, CO2 8 %, 7 g/s, 12 Pa)
                w.QN[2] = num(8);
                w.TW[2] = num(570);
                w.PW[2] = num(12);
                w.Kategorie = w.KategorieVorwahl = sel(50);
                w.Brennstoff = sel(80);
                w.mW[2] = num(0.007);
                w.Co2W[2] = num(0.08);
            } else if (i == 1 && n > 2) {
                // a fan boiler delivering 30 Pa at its outlet
                w.PW[2] = num(-30);
                w.MitGeblaese = yes();
            }
        }
    }
    // The room of a positive-pressure boiler gets its supply-air device.
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
    if (m.outletFan) {
        EDaten.KonzepE.SKVVorh = yes();
        curve_fan(EDaten.KonzepE.SKV);
        // used over the flows of the family: outside its range a fan adds
        // no pressure, and a balance that jumps there has no solution
        EDaten.KonzepE.SKV.Vmin0 = num(10);
        EDaten.KonzepE.SKV.Vmax0 = num(5000);
    }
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

// How the active cases of the last run ended.
struct CaseTally {
    int active = 0;
    int balanced = 0;  // every heat generator within 0.05 Pa, or resting at zero flow
    int converged = 0; // Konvergiert
    int limit = 0;     // the first stage ran to its step limit
    int far = 0;       // left more than 0.2 Pa out of balance
    long long steps = 0;
    std::vector<int> unbalanced; // case numbers
    std::vector<double> imbalance; // Pa, of those cases
};

inline CaseTally tally_run()
{
    CaseTally t;
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        ++t.active;
        t.steps += vx::gRun.CaseSteps[c];
        if (vx::gRun.StepLimit[c]) ++t.limit;
        if (BDaten.Ber[c].Konvergiert) ++t.converged;
        const double r = vx::case_flow_imbalance(c);
        if (r <= 0.05) {
            ++t.balanced;
        } else {
            if (!(r <= 0.2)) ++t.far;
            t.unbalanced.push_back(c);
            t.imbalance.push_back(r);
        }
    }
    return t;
}

} // namespace vx::test
