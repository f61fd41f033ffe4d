#pragma once
// Test support: a gas condensing boiler whose fan pushes the flue gas through
// a plastic flue in the building under positive pressure, wet, as the
// printout sweep prints it.
#include "calc/heaters/heater_pressures.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"
#include "support/project_builder.h"

namespace vx::test {

// One 24 kW gas condensing boiler with fan (323 K, CO2 9 %, 11 g/s, 60 Pa
// at its outlet) on a connecting piece of 80 mm (0.5 m high, 1 m long) and a
// flue of 80 mm, 7 m high, both of class P1; the combustion air drawn from
// the installation room, which has an opening to outside; computed by the
// norms a new project computes by.
inline void positive_pressure_project()
{
    ProjectBuilder b;
    b.strand(1).chimney(1).air(1, 11).sets(112, {letters({1})}).site(260, 258).finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(2);
    k.BetriebsweiseW = sel(2);
    // Both products tight for positive pressure (class P1, 200 Pa).
    for (TAKManE* p : {&EDaten.AKManE[f_SManSetOfLetter(1)], &EDaten.AKManE[f_VManSetOfLetter(1)]}) {
        pipe_product(*p, 0.08, 0.002, 0.2);
        p->NPH = sel(20);
    }
    TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(1)];
    g.H = g.L = num(7.0);
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = num(0.5);
    v.L = num(1.0);
    ambient(258, 293);
    plain_junctions_typed_pairs(2);
    b.heater(1, 24, 323, -60, 70, 20);
    TWerzE& w = EDaten.WerzE[1];
    w.mW[2] = num(0.011);
    w.Co2W[2] = num(0.09);
    w.MitGeblaese = yes();
    w.QSAuto = yes();
    // The installation room gets its air through an opening to outside.
    EDaten.LvbE[1].RaumE[1].RZulArtE = sel(2);
    EDaten.AdrE.SubAdresse[1].Item[1].Text = "Brennwertkessel mit \xdc" "berdruck";
}

} // namespace vx::test
