#include "chimney/air_gap_rules.h"

#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/predicates/system_predicates.h"
#include "calc/products/product_cross_sections.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "chimney/outlet_fitting_lists.h"
#include "chimney/product_rules.h"
#include "chimney/product_upkeep.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::int32_t kChimneyProductPage = page_id::ChimneyProductAssignment;

std::int32_t section_mode(char letter)
{
    const int c = f_DigitValue(letter);
    return vx::flue_items::chimney(c) ? EDaten.RiSpaMatB[c] : 0;
}

// Splits set i by the modes of its sections. True when the set's letters
// were changed (the list is then normalised and may have moved).
bool split_set_by_mode(std::int32_t i)
{
    TE2BVar& set = EDaten.E2B.SManES[i];
    std::array<std::string, 3> parts; // co-current, counter-current, any other
    for (char c : set.Text) {
        const std::int32_t m = section_mode(c);
        parts[m == 520 ? 0 : m == 530 ? 1 : 2] += c;
    }
    bool assigned = false;
    for (const std::string& part : parts) {
        if (part.empty() || part == EDaten.E2B.SManES[i].Text) continue;
        EDaten.E2B.SManES[i].Text = part;
        P_NormalizeE2BList(kChimneyProductPage, i);
        assigned = true;
    }
    return assigned;
}

} // namespace

void P_PropagateChimneyGapModes()
{
    const std::int32_t n = std::min<std::int32_t>(f_SchoSectionCount(), 33);
    for (std::int32_t a = 2; a <= n; ++a) {
        const std::int32_t lower = EDaten.RiSpaMatB[a - 1];
        if (lower != 530 && (lower == 520 || EDaten.RiSpaMatB[a] == 530)) EDaten.RiSpaMatB[a] = lower;
    }
}

void P_SetChimneyAirGapMat()
{
    if (EDaten.KonzepE.Luftfuehrung.Code == 26) EDaten.RiSpaMatB[1] = 530;
    P_PropagateChimneyGapModes();
    // Every split gives a section a set of its own, so a sound list needs no
    // more restarts than there are sections; letter sets that the
    // normalisation cannot repair end the walk there.
    std::int32_t restarts = 0;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(EDaten.E2B.SManEN, 33); ++i) {
        if (!split_set_by_mode(i)) continue;
        if (++restarts > 33) break;
        i = 0;
    }
    // A section without a gap mode of its own (0: a project or job that
    // never set the section modes) leaves the product's gap as it is; copied,
    // it would turn a known gap into an unknown one with no resistance.
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(EDaten.E2B.SManEN, 33); ++i) {
        const std::int32_t first = f_SManSetFirstItem(i);
        if (first < 1 || first > 33) continue;
        const std::int32_t mode = EDaten.RiSpaMatB[first];
        if (mode > 0) EDaten.AKManE[i].RiSpaMatE.Code = mode;
    }
}

void P_SetChimneyGapFromProducts()
{
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(EDaten.E2B.SManEN, 33); ++i) {
        const std::int32_t mode = f_AKManIsShaftWithPipe(i) ? EDaten.AKManE[i].RiSpaMatE.Code : 500;
        for (char c : EDaten.E2B.SManES[i].Text) {
            const int section = f_DigitValue(c);
            if (vx::flue_items::chimney(section)) EDaten.RiSpaMatB[section] = mode;
        }
    }
    P_SetChimneyAirGapMat();
}

void P_UpdateChimneyGaps()
{
    P_SetChimneyGapFromProducts();
    P_InputChanged();
}

void P_ChimneyGapByRule(int a)
{
    if (a < 1 || a > 95 || !f_AKProductRule(a, 4) || f_AKManSectionCount(a) != 2) return;
    TAuswahl& gap = EDaten.AKManE[a].RiSpaMatE;
    const bool ventilated = gap.Code >= 510 && gap.Code <= 539;
    if (f_PositivePressureOperation()) {
        if (ventilated) return;
        gap.Code = 520;
    } else {
        if (!ventilated || gap.Code == 530) return;
        gap.Code = 500;
    }
    P_UpdateChimneyGaps();
}

void P_CheckOutletFittingKind(std::int32_t maker)
{
    TWidE& fitting = EDaten.KonzepE.MuendWid;
    std::string text;
    bool hasOther = false;
    bool hasNone = false;
    P_AuswahlTextFromLists(fitting.Art, {f_AccessoryTextId(maker)}, text, hasOther, hasNone, "");
    if (fitting.Art.Text == text) return;
    fitting.Art.Code = 90;
    fitting.Win.Value = 0;
    fitting.Zeta.Value = 0;
}
