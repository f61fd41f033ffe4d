#pragma once
// Projects of the run tests, built from a fresh fixture.
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"

#include "support/project_builder.h"

namespace vx::test {

// One heat generator on one strand, one connecting piece (1 m high, 1.5 m
// long) into one chimney section of height h (m), negative pressure, dry.
inline void single_gas_boiler(ProjectBuilder& b, double h = 8.0)
{
    b.strand(1).chimney(1).air(2, 11).sets(112, {letters({1})}).site(200, 258).finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    pipe_product(EDaten.AKManE[f_SManSetOfLetter(1)], 0.15, 0.05, 0.04);
    pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.13, 0.03, 0.04);
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = g.L = num(h);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = num(1.0);
    v.L = num(1.5);
    ambient(258, 293);
    // A plain junction where the connecting piece meets its common line.
    for (int node = 1; node <= 2; ++node) {
        const int set = f_KnoSetOfLetter(node);
        if (set < 1) continue;
        EDaten.KnoE[set].Wid.Art = sel(181);
        EDaten.KnoE[set].Wid.Zeta = num(0.4);
        EDaten.KnoE[set].Wid.Win = num(0.6);
    }
    // CO2 content and mass flow are the typed halves of their pairs.
    CommonData1.AlterCo2O2 = sel(1);
    CommonData1.AltermV = sel(1);
    CommonData3.StdWidUebergang = sel(-1);
    CommonData3.StdWidHosenstueck = sel(-1);
}

} // namespace vx::test
