/*
 * Takes a snapshot of the active input row for the info texts, so that they need no access to the
 * row itself. The values are gathered in a local element and handed over only at the end; without
 * an active row the caller's element stays untouched.
 */
#include "texts/info/info_element.h"
#include "core/ids/page_ids.h"
#include "ui/ui_service.h"

#include "core/numbers/number_text.h"
#include "core/units/units.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/page_table.h"

namespace {
// The project search shows its hits in a list on this page.
constexpr std::int32_t kProjectSearchPage = page_id::ProjectSearch;
} // namespace

bool f_ActiveInfoElement(vx::TInfoElement& out)
{
    TMV* row = f_ActiveElement();
    if (row == nullptr) return false;
    vx::TInfoElement e;
    e.Kind = row->Kind;
    e.Options = row->State;
    e.Quantity = row->Quantity;
    e.UnitIndex = row->UnitIndex;
    e.EditText = row->f_EditText();
    e.ValueText = row->Text;
    // A limit at or beyond 1e299 in size counts as open, and one open end drops both: a row with
    // minimum 0 and no maximum reports 0.0 twice.
    const bool bounded = row->MinValue > -1e299 && row->MaxValue < 1e299;
    e.Low = bounded && row->Kind == 'R' ? f_ToDisplayUnit(row->Quantity, row->UnitIndex, row->MinValue) : 0.0;
    e.High = bounded && row->Kind == 'R' ? f_ToDisplayUnit(row->Quantity, row->UnitIndex, row->MaxValue) : 0.0;
    const std::int32_t page = f_CurrentPageNo();
    // The bounds guard the index into Abla; outside 1 to 179 the caption keeps its default.
    if (page >= 1 && page <= 179) e.PageCaption = Abla[page].Caption;
    if (row->LinkedPage >= 1 && row->LinkedPage <= 179) e.LinkedPageCaption = Abla[row->LinkedPage].Caption;
    e.DropDownOpen = row->Dropped;
    if (row->Kind == 'L') {
        TIndArray selected;
        row->P_SelectedIndexes(selected);
        e.HasSelectedEntries = !selected.empty();
        e.SearchResultList = page == kProjectSearchPage;
    }
    // The row counts its ids from 1, the snapshot from 0.
    for (int i = 1; i <= 10; ++i) e.InfoIds[static_cast<std::size_t>(i - 1)] = row->InfoIds[i];
    out = e;
    return true;
}
