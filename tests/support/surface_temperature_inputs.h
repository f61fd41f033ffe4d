#pragma once
// Test support: surface-temperature inputs the calculation can use, so that
// the printout has a computed surface temperature to print.
#include "core/records/working_records.h"

namespace vx::test {

// A steel flue of 150 mm with a 1 mm wall, no insulation, 115 mm of brick
// in a heated room (293 K, 8 W/m2K outside), flue gas 450 K.
inline void computable_surface_temperature()
{
    TObTE& ob = EDaten.ObTE;
    ob.AKE.QS.QForm.Code = 1;
    ob.AKE.QS.QX.Value = 0.15;
    const auto layer = [](TSchichtE& l, int mat, double d, double wlz) {
        l.Mat.Code = mat;
        l.Dicke.Value = d;
        l.Wlz.Value = wlz;
    };
    ob.AKE.MArt.Code = ob.WandE.MArt.Code = 1;
    for (int k = 1; k <= 6; ++k) ob.AKE.Schicht[k].Mat.Code = ob.WandE.Schicht[k].Mat.Code = -1;
    layer(ob.AKE.Schicht[1], 210, 0.001, 17);
    layer(ob.WandE.Schicht[1], 110, 0.115, 0.8);
    ob.DaemmE.Vorhanden.Code = 1;
    ob.Te.Value = 450;
    ob.alfi.Value = 17;
    ob.WandE.InnenAussen.Code = 1;
    ob.BasisE.TuR.Value = 293;
    ob.BasisE.alfaR.Value = 8;
}

} // namespace vx::test
