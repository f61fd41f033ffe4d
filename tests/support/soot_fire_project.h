#pragma once
// Test support: the free-standing flue data of a complete designation after
// EN 13084-7 (a welded stainless-steel liner, insulated, no soot-fire
// class), in an industrial project, so that the engine's question
// f_IvsSootFireOk is answered yes. Only these fields are written.
#include "core/records/working_records.h"

#include <cstdint>

namespace vx::test {

inline void set_free_standing_flue_designed(std::int32_t operatingDegC = 600)
{
    EDaten.KonzepE.HausIndustrie.Code = 2;
    TRuBE& r = EDaten.RuBE;
    r.DurchmesserE.Value = 0.2;
    // Stainless liner, 200 mm of mineral wool, a thin steel jacket that the
    // insulation keeps below 80 degC.
    struct Layer {
        std::int32_t mat;
        const char* name;
        double d, rho, cp, lam;
    } layers[] = {{14404, "1.4404", 0.002, 7900, 500, 15}, {420, "Mineralwolle", 0.2, 150, 1000, 0},
                  {100, "Stahl", 0.001, 7850, 500, 50}};
    for (int i = 1; i <= 6; ++i) r.LayerE[i].Mat.Code = -1;
    for (int i = 0; i < 3; ++i) {
        TLayerE& l = r.LayerE[i + 1];
        l.Mat.Code = layers[i].mat;
        l.Mat.Text = layers[i].name;
        l.Dicke.Value = layers[i].d;
        for (int k = 0; k <= 1; ++k) {
            l.xRho[k].Value = layers[i].rho;
            l.xCp[k].Value = layers[i].cp;
            l.xLam[k].Value = layers[i].lam;
        }
        l.xTmax1.Value = 1273;
        l.xTmax2.Value = 1273;
    }
    r.AnzLayerE.Code = 3;
    r.IVSBetriebstemperatur.Code = operatingDegC;
    r.IVSSchweissNachweisVorh.Code = 2;
    r.IVSChemischeBelastung.Code = 2;
    r.IVSEntwurfslebensdauer.Code = 20;
    r.IVSMitRussbrandKlasse.Code = 1;
}

} // namespace vx::test
