#pragma once
// Test support: condensing gas boilers with fans on one strand of a
// room-sealed flue system under positive pressure, each also run at its
// minimal load. It is the installation that gets the operating-pressure
// check and the check of each boiler alone at minimal load besides the
// backflow checks:
//
//   vx::test::room_sealed_condensing_boilers(3);
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/air_routing.h"
#include "core/records/working_records.h"
#include "tests/support/project_builder.h"
#include "tests/support/boiler_installations.h"

namespace vx::test {

// `heaters` boilers of 24 kW (323 K, CO2 9 %, 11 g/s, 50 Pa at the outlet)
// that also run at 6 kW (308 K, 10 Pa, 3 g/s), each on its own connecting
// piece of one strand, on a chimney of 200 mm and 9 m; the combustion air
// from outside in the annular gap of the connecting pieces
// (room-sealed), wet positive-pressure operation, all products of class P1,
// the minimal-load cases computed.
inline void room_sealed_condensing_boilers(int heaters)
{
    gas_boiler_strands(1, heaters, 0.20, 9.0, true);
    TKonzepE& k = EDaten.KonzepE;
    k.Luftversorgung = sel(2);
    k.Luftfuehrung = sel(22);
    P_AirRoutingChanged();
    // The routing gave the connecting pieces their annular gap: concentric
    // steel pipes of 130/200 mm.
    for (int v = 1; v <= EDaten.E2B.VManEN; ++v) {
        TAKManE& p = EDaten.AKManE[v + 33];
        const std::int32_t category = p.Kategorie.Code;
        pipe_product(p, 0.13, 0.001, 50);
        p.Kategorie = sel(category);
        p.QS[2] = round_section(0.2);
        p.MArt[2] = sel(1);
        for (int i = 1; i <= 6; ++i) p.Schicht(2, i).Mat = sel(-1);
        p.Schicht(2, 1).Mat = sel(400);
        p.Schicht(2, 1).Dicke = num(0.001);
        p.Schicht(2, 1).Wlz = num(50);
        p.IWRauh[2] = num(0.001);
    }
    // The installation room has its supply-air opening all the same.
    EDaten.LvbE[1].RaumE[1].RZulArtE.Code = 2;
    k.Betriebsweise = sel(2);
    k.BetriebsweiseW = sel(2);
    for (int a = 0; a <= 95; ++a) EDaten.AKManE[a].NPH = sel(20);
    for (int w = 1; w <= f_WerzCount(); ++w) {
        TWerzE& b = EDaten.WerzE[f_WerzSetOfLetter(w)];
        b.QN[2] = num(24);
        b.TW[2] = num(323);
        b.PW[2] = num(-50);
        b.mW[2] = num(0.011);
        b.Co2W[2] = num(0.09);
        b.Kategorie = b.KategorieVorwahl = sel(70);
        b.MitGeblaese = yes();
        b.QNminAngegeben = yes();
        b.QN[1] = num(6);
        b.TW[1] = num(308);
        b.PW[1] = num(-10);
        b.mW[1] = num(0.003);
        b.Co2W[1] = num(0.085);
    }
    CommonData3.BerAuchMinLast.Code = 2;
}

} // namespace vx::test
