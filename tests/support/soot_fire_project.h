#pragma once
// Test support: wall layers of the free-standing flue, typed with their
// material values, and the data of a complete designation after EN 13084-7
// (a welded stainless-steel liner, insulated, no soot-fire class) in an
// industrial project, so that the engine's question f_IvsSootFireOk is
// answered yes. Only these fields are written.
#include "core/records/working_records.h"

#include <cstdint>
#include <initializer_list>

namespace vx::test {

struct FlueLayer {
    std::int32_t mat;
    const char* name;
    double d;            // m
    double rho, cp, lam; // at both reference temperatures; lam 0: the material's own
};

// The layers from the inside out, admissible at 1000 degC on both faces;
// the other layers are empty.
inline void set_free_standing_flue_layers(std::initializer_list<FlueLayer> layers)
{
    TRuBE& r = EDaten.RuBE;
    for (int i = 1; i <= 6; ++i) r.LayerE[i].Mat.Code = -1;
    int i = 0;
    for (const FlueLayer& s : layers) {
        TLayerE& l = r.LayerE[++i];
        l.Mat.Code = s.mat;
        l.Mat.Text = s.name;
        l.Dicke.Value = s.d;
        for (int k = 0; k <= 1; ++k) {
            l.xRho[k].Value = s.rho;
            l.xCp[k].Value = s.cp;
            l.xLam[k].Value = s.lam;
        }
        l.xTmax1.Value = 1273;
        l.xTmax2.Value = 1273;
    }
    r.AnzLayerE.Code = i;
}

// Stainless liner, mineral wool, a still air gap and a steel jacket: the
// fullest wall the pages show.
inline void set_free_standing_flue_four_layers()
{
    set_free_standing_flue_layers({{14404, "1.4404", 0.002, 7900, 500, 15},
                                   {420, "Mineralwolle", 0.1, 150, 1000, 0},
                                   {500, "Luftspalt", 0.02, 1, 1000, 0.05},
                                   {100, "Stahl", 0.003, 7850, 500, 50}});
}

inline void set_free_standing_flue_designed(std::int32_t operatingDegC = 600)
{
    EDaten.KonzepE.HausIndustrie.Code = 2;
    TRuBE& r = EDaten.RuBE;
    r.DurchmesserE.Value = 0.2;
    // Stainless liner, 200 mm of mineral wool, a thin steel jacket that the
    // insulation keeps below 80 degC.
    set_free_standing_flue_layers({{14404, "1.4404", 0.002, 7900, 500, 15},
                                   {420, "Mineralwolle", 0.2, 150, 1000, 0},
                                   {100, "Stahl", 0.001, 7850, 500, 50}});
    r.IVSBetriebstemperatur.Code = operatingDegC;
    r.IVSSchweissNachweisVorh.Code = 2;
    r.IVSChemischeBelastung.Code = 2;
    r.IVSEntwurfslebensdauer.Code = 20;
    r.IVSMitRussbrandKlasse.Code = 1;
}

} // namespace vx::test
