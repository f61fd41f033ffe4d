/*
 * Answers questions about the installation from the working project, except the gas-fuel one,
 * which reads a switch.
 */
#include "calc/interim_list_predicates.h"

#include "core/numbers/number_text.h"
#include "core/records/working_records.h"

bool f_AllWerzGasFuel() { return vx::gInterimListPredicates.AllWerzGasFuel; }

bool f_FirstAKManIsMakerType(std::int32_t maker, std::int32_t type)
{
    if (maker < 1 && type < 1) return false;
    for (int item : {34, 1}) {
        const TAKManE& m = EDaten.AKManE[item];
        // Maker and type must match in the same item; a maker at 34 and a type at 1 do not
        // combine.
        if ((maker < 1 || m.Hersteller.Code == maker) && (type < 1 || m.Typ.Code == type)) return true;
    }
    return false;
}

std::int32_t f_StrandCount()
{
    const std::int32_t n = EDaten.KonzepE.xAnzE.Code;
    return n < 1 ? 1 : n;
}

std::int32_t f_KnoSetProbe(std::int32_t n)
{
    if (n < 1 || n > 60) return -1;
    const std::int32_t strands = f_StrandCount();
    std::int32_t best = -1;
    for (char c : EDaten.E2B.KnoES[n].Text) {
        const int v = f_DigitValue(c);
        // With 3 strands, the digit values 5, 3, 2 give 2: 5 is out of range and 2 replaces 3.
        if (v >= 1 && v <= strands && (best < 0 || v < best)) best = v;
    }
    return best;
}
