/*
 * Normalises and tests item codes on the project records; the recalculation and flue-section
 * answers are a switch and a constant.
 */
#include "calc/interim_item_codes.h"

#include "core/records/working_records.h"

namespace {
void norm_korr(TAKManE& m)
{
    // Korr 2 with FUPellets 2 gives 12. A stored 12 is left alone, since the remainder would make
    // it 2 again.
    if (m.Korr.Code == 2 && m.FUPellets.Code == 2)
        m.Korr.Code = 12;
    else if (m.Korr.Code != 12)
        m.Korr.Code = m.Korr.Code % 10; // signed remainder: -13 keeps -3
}
} // namespace

void P_AKManNormKorr(int a)
{
    if (a < 0 || a > 95) return;
    norm_korr(EDaten.AKManH[a]);
    norm_korr(EDaten.AKManE[a]);
}

void P_Code1000(std::int32_t& code)
{
    if (code >= 0 && code <= 999) code += 1000;
}

bool f_AKManFitsAirCode(int a, std::int32_t category)
{
    if (a < 0 || a > 95) return false;
    // Category 31001 has the thousands digit 1 and passes; 32001 has 2 and is refused.
    if (EDaten.KonzepE.LageVerlauf.Code == 4 && (category / 1000) % 10 > 1) return false;
    return true;
}

bool f_RecalcCaseSections(int) { return vx::gInterimItemCodes.RecalcCaseSectionsAnswer; }

int f_AKManFlueSection(int) { return 1; }
