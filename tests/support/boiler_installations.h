#pragma once
// Test and benchmark support: installations of identical gas boilers built
// through the project builder, as a user would enter them.
//
//   vx::test::gas_boiler_strands(5, 6, 0.45, 3.0); // 30 boilers, 5 strands
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/records/working_records.h"
#include "tests/support/project_builder.h"

namespace vx::test {

// The appliance each boiler of gas_boiler_strands is, as a user chooses it
// (category and fuel): a gas appliance without fan burning natural gas E,
// whose flue gas a draught diverter dilutes with room air as the chimney
// draws more, or an oil appliance without fan burning heating oil EL, whose
// flue gas keeps its temperature at every flow.
enum class BoilerKind { GasWithoutFan, OilWithoutFan };

// `strands` strands of `heaters` boilers of 20 kW (0.01 kg/s, 400 K, 5 Pa,
// CO2 9 %, characteristic preset by the program), each on its own connecting
// piece (1 m high, 1.5 m long, 130 mm) joining its strand's common line; a
// chimney of inner diameter chimneyD (m): one section of height chimneyH (m)
// for one strand, else one section of 3 m per strand and one above; plain
// junctions (coefficient 0.4), combustion air not from the room, dry
// negative-pressure operation, outside air 258 K, computed by the norms a
// new project computes by. With ownSets every heat
// generator gets a data set of its own (the same boiler in each), so that a
// caller can make them differ; otherwise all share data set 1.
inline void gas_boiler_strands(int strands, int heaters, double chimneyD, double chimneyH, bool ownSets = false,
                               BoilerKind kind = BoilerKind::GasWithoutFan)
{
    ProjectBuilder b;
    for (int s = 1; s <= strands; ++s) b.strand(heaters);
    b.chimney(strands == 1 ? 1 : 2).air(2, 11).site(200, 258);
    const int sections = strands + (strands == 1 ? 0 : 1);
    if (sections == 1) {
        b.sets(112, {letters({1})});
    } else {
        // one geometry set per chimney section
        b.sets(112, {letters({1}), letters({2}), letters({3}), letters({4}), letters({5}), letters({6})});
    }
    if (ownSets) {
        TE2B& e = EDaten.E2B;
        const int n = strands * heaters;
        for (int w = 1; w <= n; ++w) {
            e.WerzES[w].Text = letters({w});
            e.WerzES[w].State = 0;
        }
        e.WerzEN = n;
    }
    b.finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    for (int c = 1; c <= f_SchoSectionCount(); ++c) {
        if (f_SManSetOfLetter(c) >= 0) pipe_product(EDaten.AKManE[f_SManSetOfLetter(c)], chimneyD, 0.05, 0.04);
        const int g = f_SGeoSetOfLetter(c);
        if (g >= 0) EDaten.AKGeoE[g].H = EDaten.AKGeoE[g].L = num(sections == 1 ? chimneyH : 3.0);
    }
    for (int v = 1; v <= 62; ++v) {
        if (f_VManSetOfLetter(v) >= 1) pipe_product(EDaten.AKManE[f_VManSetOfLetter(v)], 0.13, 0.05, 0.04);
        const int g = f_VGeoSetOfLetter(v);
        if (g < 1) continue;
        EDaten.AKGeoE[g].H = num(1.0);
        EDaten.AKGeoE[g].L = num(1.5);
    }
    ambient(258, 293);
    constexpr int kGasWithoutFan = 40, kNaturalGasE = 20, kOilWithoutFan = 30, kHeatingOilEL = 10;
    const bool gas = kind == BoilerKind::GasWithoutFan;
    for (int w = 1; w <= f_WerzCount(); ++w) {
        const int set = f_WerzSetOfLetter(w);
        if (set < 1) continue;
        b.heater(set, 20, 400, 5, gas ? kGasWithoutFan : kOilWithoutFan, gas ? kNaturalGasE : kHeatingOilEL);
        TWerzE& we = EDaten.WerzE[set];
        we.mW[2] = num(0.01);
        we.Co2W[2] = num(0.09);
        we.QSAuto = yes();
    }
    vx::test::plain_junctions_typed_pairs(60);
}

} // namespace vx::test
