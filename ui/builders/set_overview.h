#pragma once
// The overview of the letter sets of one kind of item on an element-
// assignment page: per set a letter row whose window opens the data page of
// the set, and beside it, on the same rows, what the set holds. A set takes
// at least four rows so that short descriptions keep the rows apart.
#include "calc/topology/letter_sets.h"
#include "texts/texts_state.h"
#include "ui/forms/widgets/input_row.h"

#include <cstdint>
#include <string>

class TvxForm;

struct TSetOverviewArgs {
    vx::TE2BSets Sets{};
    // Sets 1..Count are shown (bounded by the list).
    std::int32_t Count = 0;
    std::int32_t InfoId = 0;
    TRowProc OnCommit = NoCallback;
    std::uint8_t LinkedPage = 0;
    // The description of set s.
    std::string (*Describe)(std::int32_t s) = nullptr;
    // The window opens the data of the set's first item (element number).
    bool FirstItemIsArgument = false;
    // The caption before each set's letters; empty for none.
    std::string Caption = st[1801];
};

// y ends below the last set.
void P_SetOverviewRows(TvxForm& form, std::int32_t& y, std::int32_t column, const TSetOverviewArgs& a);
