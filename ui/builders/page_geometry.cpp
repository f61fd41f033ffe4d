/*
 * Works out where a page form stands and how large it is, and also rebuilds the page table with
 * the menus and chooses the start page. P_SetPageGeometry fills missing values from the screen
 * metrics, turns grid units into pixels, moves the form onto the screen and stores the result in
 * the form's Target fields and in Abla. The label and button builders read those fields, so this
 * has to run before them.
 */
#include "ui/builders/page_geometry.h"

#include "calc/topology/letter_sets.h"
#include "chimney/chimney_service.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// The first input page form keeps its pages' own heights only on these
// pages; elsewhere the input area decides.
bool keeps_own_rows(int page)
{
    return page == page_id::Start || (page >= 128 && page <= 131) || (page >= 136 && page <= 142) ||
           page == page_id::OutletHeight;
}

// Rows taken off the default page height. The amount depends on the form kind and, for some kinds,
// on whether the page belongs to the assignment group.
std::int32_t reserve_rows(int kind, bool assignment)
{
    switch (kind) {
    case fkDat1: return assignment ? 3 : 0;
    case fkDat2: return assignment ? 6 : 3;
    case fkDat3:
    case fkDat4: return 6;
    default: return 0;
    }
}

} // namespace

void P_SetPageGeometry(TvxForm& form, std::int32_t col, std::int32_t row, std::int32_t cols, std::int32_t& rows,
                       std::int32_t& band, bool showBand)
{
    const vx::TScreenMetrics& m = vx::gForms.Metrics;
    const int page = form.PageNo;
    const int kind = form.FormKind;
    std::int32_t x0 = 0, y0 = 0;
    // A height passed by the caller is dropped here, and since rows is a reference, the caller
    // gets back the value finally used.
    if (kind >= fkDat0 && kind <= fkDat3 && !keeps_own_rows(page)) rows = -1;
    const bool assignment = f_IsE2BPageOrChild(page);
    const std::int32_t reserve = reserve_rows(kind, assignment);
    // Gives the lower left corner of the main form as origin. Without a main form it stays at 0,
    // 0, as it does for the kinds that do not call this.
    auto main_origin = [&x0, &y0] {
        if (const TvxForm* mainForm = FormTable[fkMain]) {
            x0 = mainForm->Left();
            y0 = mainForm->Top() + mainForm->Height();
        }
    };
    if (kind == fkE2B) {
        if (col < 0) col = m.E2BLeft;
        if (row < 0) row = m.E2BTop;
        if (cols < 0) cols = m.E2BWidth;
        if (rows < 0) rows = m.E2BRows;
        main_origin();
    } else if (kind == fkDat0 && assignment) {
        if (col < 0) col = m.Dat0IndentLeft;
        if (row < 0) row = m.Dat0IndentTop;
        if (cols < 0) cols = m.Dat0IndentWidth;
        if (rows < 0) rows = m.PageRows - reserve;
        main_origin();
    } else if (kind == fkDat0) {
        // All four values from the caller are overwritten here, not just the negative ones.
        col = m.E2BLeft;
        row = m.E2BTop;
        cols = m.E2BWidth;
        rows = m.E2BRows;
        main_origin();
    } else {
        // Only exactly -1 asks for the default place: builders pass other
        // negative columns as real positions.
        if (col == -1) col = m.PageLeft;
        if (row == -1) row = m.PageTop;
        if (cols < 0) cols = m.PageWidth;
        if (rows < 0) rows = m.PageRows - reserve;
    }
    // Applies to given and default heights alike: 12 rows become 20.
    rows = std::max(rows, 20);

    std::int32_t left, top, width, height;
    if (kind == fkGuide) {
        // This kind takes its values as pixels; the others count in 12 pixel columns and text
        // lines, so 80 columns are 960 pixels.
        left = col;
        top = row;
        width = cols;
        height = rows;
    } else {
        const std::int32_t lh = f_LineHeight();
        left = x0 + 12 * col;
        top = y0 + row * lh;
        width = 12 * cols;
        height = rows * lh;
    }
    form.TargetClientWidth = width - m.FormFrameWidth;
    form.TargetClientHeight = height - m.FormFrameHeight;
    form.TargetInnerWidth = form.TargetClientWidth - 8;
    // The form is moved, not made smaller: on a screen 1280 wide, a form 960 wide at 400 moves to
    // 320.
    if (left + width > m.ScreenWidth) left = m.ScreenWidth - width;
    if (top + height > m.ScreenHeight) top = m.ScreenHeight - height;
    form.TargetLeft = left;
    form.TargetTop = top;
    form.TargetWidth = width;
    form.TargetHeight = height;
    // Stored after the move, so the table holds the final place.
    if (page >= 0 && page <= 179) {
        TAblaRec& a = Abla[page];
        a.Left = left;
        a.Top = top;
        a.Width = width;
        a.Height = height;
    }

    if (kind == fkE2B) {
        // band is changed for the caller as well: -1 becomes 3, 10 becomes 13, and 0 stays 0.
        // Passing the same variable again adds another 3.
        if (band == -1) band = 3;
        else if (band > 0) band += 3;
        form.BandColumns = showBand ? 14 : 0;
    } else {
        if (band == -1) band = 16;
        else if (band > 0) band += 3;
        form.BandColumns = showBand ? band : 0;
    }
}

// Takes rows by value for callers that do not want their height changed; band is still written
// back.
void P_PageGeometry(TvxForm& form, std::int32_t col, std::int32_t row, std::int32_t cols, std::int32_t rows,
                    std::int32_t& band, bool showBand)
{
    P_SetPageGeometry(form, col, row, cols, rows, band, showBand);
}

void P_InitPagesAndMenus(bool full)
{
    P_FillPageTable(full);
    ++vx::gPageGeometry.PageTableRebuilds;
    // The menu is created only on a full run, but the captions, the menu refresh and the six
    // button groups are updated each time.
    if (full) P_CreateMainMenu();
    if (TvxForm* graf = FormTable[fkGraf]) graf->SetCaption(f_PageCaption(1117));
    P_SetMainCaption(f_UserProductLine());
    P_RefreshMainMenu();
    for (int group = 1; group <= 6; ++group) P_UpdateHauptButtons(group);
}

std::uint8_t f_StartPage()
{
    // An active page filter takes precedence over the start page the user has set.
    if (f_PageFilterMode() > 0) return page_id::Concept;
    switch (UserCfg.StartAbla.Code) {
    case 2: return page_id::Site;
    case 3: return page_id::Concept;
    default: return page_id::AddressOverview;
    }
}
