#pragma once
// Test and benchmark support: a fan in the flue given by its curve.
#include "core/records/working_records.h"
#include "tests/support/project_builder.h"

namespace vx::test {

// A speed-controlled fan of the catalogue's generic maker, given by its
// curve.
inline void curve_fan(TSKV& f)
{
    f.Hersteller = sel(5);
    f.Typ = sel(1);
    f.Regelbar = yes();
    f.DrehzahlBezug = f.Drehzahl0 = f.Drehzahl = num(1400);
    f.DrehzahlMin = num(500);
    f.DrehzahlMax = num(1400);
    f.Vmin0 = num(100);
    f.Vmax0 = num(600);
    f.a[0] = num(150);
}

} // namespace vx::test
