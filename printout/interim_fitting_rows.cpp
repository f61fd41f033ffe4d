/*
 * Prints the fittings as rows under one label, which stands only on the first row printed. If no
 * row qualifies, a single row says that nothing is stated.
 */
#include "printout/interim_fitting_rows.h"

#include "print/engine/line_printer.h"
#include "texts/captions/product_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

namespace {
std::int32_t caption_list(int row)
{
    if (row <= 4) return f_AwlId8630();
    if (row <= 8) return f_AwlId8632();
    return f_AwlId8634A();
}
} // namespace

void P_PrintFittingRows(int& y, const Arr<TWidE, 1, 9>& rows, bool ninthRowToo)
{
    bool any = false;
    for (int r = 1; r <= 9; ++r) {
        const TWidE& w = rows[r];
        if (w.Anz.Code <= 0) continue;
        // Row 9 counts only when the caller asks for it or its Art code exceeds 999999.
        if (!(r <= 8 || (r == 9 && ninthRowToo) || w.Art.Code > 999999)) continue;
        P_PrintRow1(y, any ? std::string() : st[2650], f_WidthText(w, caption_list(r)), 1, false);
        any = true;
    }
    if (!any) P_PrintRow1(y, st[2650], f_TextNotStated(), 1, false);
}
