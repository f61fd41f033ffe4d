#pragma once
// Test support: the free-standing flue data of a complete designation after
// EN 13084-7 (a welded stainless-steel liner of one layer, no soot-fire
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
    r.AnzLayerE.Code = 1;
    TLayerE& l = r.LayerE[1];
    l.Mat.Code = 14404;
    l.Mat.Text = "1.4404";
    l.Dicke.Value = 0.002;
    l.xTmax1.Value = 1273;
    l.xTmax2.Value = 1273;
    r.IVSBetriebstemperatur.Code = operatingDegC;
    r.IVSSchweissNachweisVorh.Code = 2;
    r.IVSChemischeBelastung.Code = 2;
    r.IVSEntwurfslebensdauer.Code = 20;
    r.IVSMitRussbrandKlasse.Code = 1;
}

} // namespace vx::test
