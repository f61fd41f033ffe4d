#pragma once
// Test support: the masonry heater of the module tests (heat generator 1 of
// construction 20 with its passes) and the folder of the bundled sample
// design tables its derivations read.
#include "core/records/working_records.h"

#include <string>

namespace vx::test {

inline const std::string kSampleTablesFolder = std::string(VX_SOURCE_DIR) + "/data/masonry/";

inline void set_number(TZahl& z, double v, std::int32_t state = 0)
{
    z.Value = v;
    z.State = state;
}

// Heat generator 1, a masonry heater of construction 20 at 0.12 m from
// its cladding, burning wood, with an entered efficiency of 0.8 and an
// active surface that gives 10 kW (16.26 m2 x 0.615 kW/m2, 1 decimal).
// Fire chamber 0.5 x 0.5 x 0.9 m, no grate, no glass door, air code 25,
// flue gas of 923 K leaving it: the fire chamber passes its checks. 8 m of
// passes of 0.053 m2 (construction 20, share 30, closed), three K90 and two
// K180 turns: the cross-section passes, the length is too short (9.14 m at
// least). Every flue-gas value of the nominal load is left to the program.
inline TWerzE& masonry_heater()
{
    EDaten.E2B.WerzEN = 1;
    TWerzE& w = EDaten.WerzE[1];
    w.Kategorie.Code = 91;
    w.Brennstoff.Code = 80;
    set_number(w.Eta[2], 0.8);
    for (TZahl* z : {&w.QF[2], &w.Co2W[2], &w.mW[2], &w.TW[2], &w.PW[2], &w.HGV[2], &w.VbrLuft[2]})
        set_number(*z, 0, 1);
    TGO& g = w.GO;
    set_number(g.QN, 10);
    g.Bauart.Code = 20;
    set_number(g.AbstandZuVerkleidung, 0.12);
    set_number(g.AktiveOberflaeche, 16.26);
    set_number(g.xFR, 0.5);
    set_number(g.yFR, 0.5);
    set_number(g.zFR, 0.9);
    set_number(g.AFR, 0.25);
    set_number(g.WandDicke, 0.11);
    g.Rost.Code = 1;
    g.Glastuer.Code = 1;
    g.Luftzufuhr.Code = 25;
    g.Prallplatte.Code = 1;
    set_number(g.TW, 923);
    THGZE& h = EDaten.HGZE[1];
    h.AnteilWaOberflaecheAw.Code = 30;
    h.AbstandOffen.Code = 1;
    set_number(h.LGesamt, 8);
    set_number(h.QSm.QA, 0.053);
    set_number(h.Wanddicke1, 0.1);
    set_number(h.Wanddicke2, 0.06);
    h.QAbnehmend.Code = 1;
    h.AnzK90.Code = 3;
    h.AnzK180.Code = 2;
    h.AnzB90.Code = -1;
    h.AnzT90.Code = -1;
    h.AnzPrall.Code = -1;
    h.ZugAnz.Code = 3;
    return w;
}

// Pass count n of heater 1 and all 20 passes of the record filled alike:
// 25 x 20 cm, the length given, 6.5 cm walls and a 90-degree turn.
inline void masonry_passes(int n, double length)
{
    THGZE& h = EDaten.HGZE[1];
    h.ZugAnz.Code = n;
    for (int j = 1; j <= 20; ++j) {
        THGZE1& p = h.Zug[j];
        set_number(p.QS.QX, 0.25);
        set_number(p.QS.QY, 0.2);
        set_number(p.L, length);
        set_number(p.Wanddicke, 0.065);
        p.UeWid.Code = 1;
    }
}

} // namespace vx::test
