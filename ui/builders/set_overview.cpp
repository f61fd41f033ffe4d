/*
 * Lays out sets 1 to the clamped count top-down: each gets a letter row and, from the same top, a
 * description beside it, and the running y then moves below both.
 */
#include "ui/builders/set_overview.h"

#include "core/numbers/number_text.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/screen_metrics.h"

#include <algorithm>

void P_SetOverviewRows(TvxForm& form, std::int32_t& y, std::int32_t column, const TSetOverviewArgs& a)
{
    const std::int32_t count = std::clamp(a.Count, 0, a.Sets.size);
    for (std::int32_t s = 1; s <= count; ++s) {
        const std::int32_t top = y;
        TE2BVar& set = a.Sets[s];
        TMV* row = P_RowTextWin(&form, y, column,
                                {.Layout = "3.8", .Caption = a.Caption, .Value = &set, .InfoIds = {a.InfoId},
                                 .OnCommit = a.OnCommit, .LinkId = s},
                                {.LinkedPage = a.LinkedPage});
        if (row && a.FirstItemIsArgument && !set.Text.empty()) row->PageArg1 = f_DigitValue(set.Text.front());
        std::int32_t labelY = top;
        P_LabelRightTag(&form, labelY, 14, a.Describe ? a.Describe(s) : std::string(), s);
        // Row and description each run on their own y from top, so the lower end counts; four line
        // heights are the least a set takes.
        y = std::max({y, labelY, top + 4 * f_LineHeight()});
    }
}
