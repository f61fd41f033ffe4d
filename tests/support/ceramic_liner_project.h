#pragma once
// Test support: the project data the ceramic-liner module's applicability
// reads, set so that the module applies (or, with false, switched off by its
// option). Only these fields are written, so a test's other data stay.
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

#include <cstdint>
#include <string>

namespace vx::test {

inline void set_ceramic_liner_applicable(bool on, std::int32_t strands = 1)
{
    UserCfg.TessmarImmerAnwenden.Code = on ? 2 : 1;
    if (!on) return;
    UserCfg.Sprache.Code = 1; // the module is offered in German only
    TKonzepE& k = EDaten.KonzepE;
    k.xAnzE.Code = strands;
    for (std::int32_t b = 1; b <= strands; ++b) k.AnzWiE[b].Code = 101;
    k.SchoSubAbs.Code = 1;
    k.Luftversorgung.Code = 2;
    k.Luftfuehrung.Code = 21;
    k.HausIndustrie.Code = 1;
    k.LageVerlauf.Code = 1;
    TE2B& e = EDaten.E2B;
    std::string all;
    for (std::int32_t i = 1; i <= strands; ++i) all += f_DigitChar(i);
    e.SManEN = 1;
    e.SManES[1].Text = all; // one chimney section per strand
    e.WerzEN = 1;
    e.WerzES[1].Text = all;
    TAKManE& p = EDaten.AKManE[1];
    p.Hersteller.Code = 203;
    p.Typ.Code = 9011000; // listed as "/203.901100"
    p.Kategorie.Code = 36001;
    TWerzE& w = EDaten.WerzE[1];
    w.Brennstoff.Code = 80;
    w.MitGeblaese.Code = 1;
    w.PW[2].Value = 5;
}

} // namespace vx::test
