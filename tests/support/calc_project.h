#pragma once
// Small projects for the engine tests, built directly in the working records.
#include "calc/record/calc_data.h"
#include "chimney/fan_options.h"
#include "chimney/draught_stabiliser.h"
#include "chimney/silencers.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/state/reset_all_state.h"
#include "exchange/automation.h"
#include "modules/soot_fire/soot_fire.h"
#include "shell/editions/editions.h"
#include "texts/testing/synthetic_texts.h"

#include <string>

namespace vx::test {

// Every global of the program back to program start, with the synthetic
// text table (text N reads "T<N>", message M "M<M> %% %%").
inline void reset_engine_globals()
{
    reset_all_state();
    install_synthetic_texts();
}

// Norm settings of the given series (1 or 2) for all four lists; the
// industrial single-inlet norm is 221 in either, as the program takes
// settings over (the first series' 121 is withdrawn).
inline void set_norm_series(int series)
{
    const int x = series * 100;
    CommonData2.NormEFB[1].Code = x + 11;
    CommonData2.NormEFB[2].Code = 221;
    CommonData2.NormMFB[1].Code = x + 12;
    CommonData2.NormMFB[2].Code = x + 22;
}

// The heat-generator facts that the German terms ask: one data set of
// category 100 and/or burning solid fuel.
inline void set_heater_terms(bool kategorie100, bool solidFuel)
{
    EDaten.E2B.WerzEN = (kategorie100 || solidFuel) ? 1 : 0;
    EDaten.WerzE[1].Kategorie.Code = kategorie100 ? 100 : 30;
    EDaten.WerzE[1].Brennstoff.Code = solidFuel ? 50 : 20;
}

inline std::string letters(int from, int to)
{
    std::string s;
    for (int i = from; i <= to; ++i) s += f_DigitChar(i);
    return s;
}

// One strand of kind 1 with n heat generators (each its own data set, all
// connected, negative pressure, no minimal load), d = 1, one chimney section
// with its own product set, a domestic installation after the second norm
// series, computed by the single-inlet method when n = 1.
inline void make_project(int n)
{
    reset_engine_globals();
    auto& k = EDaten.KonzepE;
    k.xAnzE.Code = 1;
    k.AnzWiE[1].Code = 100 + n;
    k.VerbSubAbs[1].Code = 1;
    k.SchoSubAbs.Code = 1;
    k.HausIndustrie.Code = 1;
    k.Betriebsweise.Code = 1;
    k.BetriebsweiseW.Code = 1;
    k.LageVerlauf.Code = 1;
    k.Luftfuehrung.Code = 11;
    auto& e2b = EDaten.E2B;
    e2b.WerzEN = n;
    for (int w = 1; w <= n; ++w) {
        e2b.WerzES[w].Text = std::string(1, f_DigitChar(w));
        EDaten.WerzIstAngeschlossen[w].Code = 2;
        auto& we = EDaten.WerzE[w];
        we.Kategorie.Code = 30;
        we.Brennstoff.Code = 20;
        we.QNminAngegeben.Code = 1;
        for (int l = 1; l <= 2; ++l) we.PW[l].Value = 5.0;
        we.QN[2].Value = 20.0;
    }
    e2b.SManEN = 1;
    e2b.SManES[1].Text = "1";
    EDaten.AKManE[1].Kategorie.Code = 1000;
    EDaten.AKManE[1].NPH.Code = 30;
    EDaten.AKManE[1].FU.Code = 1;
    EDaten.VerbstVorhanden.Code = 2;
    CommonData3.BerEfbAlsEfb.Code = 2;
    CommonData3.BerAuchMinLast.Code = 2;
    CommonData3.BerAuchOhneNL.Code = 1;
    CommonData3.BerAuchVorhS.Code = 1;
    CommonData0.HGeo.Value = 200.0;
    set_norm_series(2);
}

} // namespace vx::test
