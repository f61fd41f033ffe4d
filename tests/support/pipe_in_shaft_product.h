#pragma once
// Test support: a flue product of a pipe in a shaft and a project with it,
// as the run tests and the printout sweep use them.
#include "core/records/working_records.h"
#include "support/project_builder.h"

namespace vx::test {

// One wall layer: material code, thickness (m), conductivity (W/mK).
inline TSchichtE wall_layer(int mat, double d, double wlz)
{
    TSchichtE l{};
    l.Mat = sel(mat);
    l.Dicke = num(d);
    l.Wlz = num(wlz);
    return l;
}

// Round stainless pipe of 150 mm (1 mm wall) in a square shaft of 250 mm
// with a 115 mm brick shell; closed air gap.
inline void pipe_in_shaft_product(TAKManE& p)
{
    p.Kategorie = sel(31001);
    p.Typ = sel(1);
    p.QS[1] = round_section(0.15);
    p.QS[2] = round_section(0.25);
    p.QS[2].QForm = sel(3);
    p.MArt[1] = sel(1);
    p.MArt[2] = sel(1);
    for (int b = 1; b <= 2; ++b)
        for (int i = 1; i <= 6; ++i) p.Schicht(b, i).Mat = sel(-1);
    p.Schicht(1, 1) = wall_layer(210, 0.001, 17);
    p.Schicht(2, 1) = wall_layer(110, 0.115, 0.8);
    p.IWRauh[1] = num(0.001);
    p.IWRauh[2] = num(0.005);
    p.RiSpaMatE = sel(500);
    p.Tmax = num(473);
}

// One gas boiler, a chimney of n (1..3) sections of the pipe-in-shaft
// product, 8 m in all, computed by the norms a new project computes by.
inline void pipe_in_shaft_project(int n)
{
    ProjectBuilder b;
    b.strand(1).chimney(n).air(2, 11).site(200, 258);
    switch (n) {
    case 1: b.sets(112, {letters({1})}); break;
    case 2: b.sets(112, {letters({1}), letters({2})}); break;
    default: b.sets(112, {letters({1}), letters({2}), letters({3})}); break;
    }
    b.finish();
    auto& k = EDaten.KonzepE;
    k.Betriebsweise = sel(1);
    k.BetriebsweiseW = sel(1);
    pipe_in_shaft_product(EDaten.AKManE[f_SManSetOfLetter(1)]);
    pipe_product(EDaten.AKManE[f_VManSetOfLetter(1)], 0.13, 0.001, 17);
    for (int s = 1; s <= n; ++s) {
        TAKGeoE& g = EDaten.AKGeoE[f_SGeoSetOfLetter(s)];
        g.H = g.L = num(8.0 / n);
    }
    TAKGeoE& v = EDaten.AKGeoE[f_VGeoSetOfLetter(1)];
    v.H = num(1.0);
    v.L = num(1.5);
    ambient(258, 293);
    plain_junctions_typed_pairs(2);
    b.heater(1, 20, 400, 5);
    EDaten.WerzE[1].mW[2] = num(0.01);
    EDaten.WerzE[1].Co2W[2] = num(0.09);
    EDaten.WerzE[1].QSAuto = yes();
}

} // namespace vx::test
