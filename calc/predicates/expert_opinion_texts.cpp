/*
 * Turns the stored expert choice for the maximum operating pressure into its selection-list text,
 * written to the caller's string.
 */
#include "calc/predicates/expert_opinion_texts.h"

#include "core/records/working_records.h"
#include "texts/lists/selection_lists.h"

void P_GutachterMaxPressureText(std::string& text)
{
    constexpr std::int32_t kMaxPressureChoices = 1265;
    text = f_AuswahlText(CommonData1.GutachterMaxBetriebsdruckAuswahl, {kMaxPressureChoices});
}
