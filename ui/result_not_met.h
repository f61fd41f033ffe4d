#pragma once
// Why a result is not met, in words: for the result type shown, every graded
// condition that failed in one of its cases, at the item and in the case
// where it failed by most, with the amount it misses by and what would mend
// it. The result page lists the sentences below the table, and the not-met
// picture beside the type opens them in the help window.
#include <cstdint>
#include <string>
#include <vector>

class TvxForm;

namespace vx {

// One failed condition: the graded value (result_index), the item (AK item
// 0..95) and case where it misses most, and the value there (below 0).
struct TNotMet {
    int Value = 0;
    int Item = 0;
    int Case = 0;
    double Margin = 0.0;
};

// The failed conditions of result type t of the last run, one per
// condition, in the order of the result quantities; empty when every
// condition is met or the results are not valid.
std::vector<TNotMet> not_met_conditions(int t);
// The sentence that says what failed, by how much, where, and what mends it.
std::string not_met_sentence(const TNotMet& n);
// All sentences of result type t, one paragraph each.
std::string not_met_text(int t);

} // namespace vx

// Label rows with the sentences of result type t from row y on, across the
// page (nothing when every condition is met).
void P_NotMetRows(TvxForm& form, std::int32_t& y, int t);
// The help window with the sentences of the result type shown.
void P_ShowNotMetHelp();
