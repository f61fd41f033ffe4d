/*
 * Lays out the rows for the outlet fitting from top to bottom, with one y that the row builders
 * move on. The maker decides first whether a group can be chosen; the resulting letter becomes the
 * filter of the fitting list. The fitting chosen there then controls whether a shape value is
 * asked, which picture appears and which note and deduction text stand beside it. Inputs go
 * straight into the shared record EDaten.KonzepE, so the program's own updates of it have to run
 * before the rows that show them.
 */
#include "chimney/pages/outlet_fitting_block.h"

#include "calc/outlet/outlet_zeta.h"
#include "calc/symbols/formula_symbols.h"
#include "chimney/pages/accessory_rows.h"
#include "chimney/outlet_designation.h"
#include "chimney/outlet_fitting_lists.h"
#include "chimney/outlet_fitting_update.h"
#include "chimney/pages/page_helpers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"

#include <algorithm>

namespace {

// The texts of the outlet fitting rows, by their number in the text table.
namespace outlet_fitting_text {
constexpr int ManufacturerChoice = 1167;         // Manufacturer choice
constexpr int ResistanceCoefficientInlet = 1519; // Resistance coefficient at the inlet
constexpr int Outlet = 1660;                     // Outlet
constexpr int ResistanceCoefficient = 2695;      // Resistance coefficient
} // namespace outlet_fitting_text

// The help topics (F1) of the rows.
namespace outlet_fitting_help {
constexpr std::int32_t ManufacturerChoice = 4370;
constexpr std::int32_t Outlet = 4380;
constexpr std::int32_t FittingValue = 4382;
constexpr std::int32_t ResistanceCoefficient = 4384;
constexpr std::int32_t ResistanceCoefficientInlet = 4394;
} // namespace outlet_fitting_help

// The selection lists of the rows.
namespace outlet_fitting_list {
constexpr std::int32_t ManufacturerChoice = 4370;
constexpr std::int32_t FittingValues = 4382;
constexpr std::int32_t ResistanceCoefficients = 8624;
} // namespace outlet_fitting_list

// The messages the outlet fitting rows show.
namespace outlet_fitting_message {
constexpr std::int64_t NothingDeducted = 92600; // "No pressure loss is deducted for this outlet."
// "A resistance coefficient of %% is deducted for the outlet."
constexpr std::int64_t CoefficientDeducted = 92601;
// "The resistance coefficient of the outlet is deducted in full (%%)."
constexpr std::int64_t CoefficientDeductedInFull = 92602;
} // namespace outlet_fitting_message

using vx::chimney_pages::kHighestCode;

constexpr std::int32_t kBlockColumn = 16;
constexpr int kPictureSize = 120;
// The picture stands left of the input column, its right edge 28 px before it.
constexpr std::int32_t kPictureX = kBlockColumn * 12 - 148;
constexpr std::int32_t kCounterFlowOutlet = 999902;

// Tells a coefficient set by the program from a typed one by the bits in its state. The note and
// the inlet row both depend on this distinction.
bool program_set(std::int32_t state) { return f_HasBits(state, 3); }

// Each search starts again at the front, so a marker that forms when its neighbours close up is
// removed too: taking "!<" out of "!!<<" leaves another "!<", which the next pass erases. The
// marker must not be empty, because an empty one is found at 0 for ever.
void erase_all(std::string& text, const std::string& what)
{
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

void outlet_note_row(TvxForm& form, std::int32_t& y)
{
    const TKonzepE& k = EDaten.KonzepE;
    const std::string note = vx::outlet_fitting_note(k.MuendWid.Info.Text);
    // Without a note no label is placed and y stays where it is.
    if (note.empty()) return;
    // The counter-current note explains a coefficient the program chose; a
    // typed one makes it misleading.
    if (k.MuendWid.Art.Code == kCounterFlowOutlet && !program_set(k.LuftEinWid.Zeta.State)) return;
    P_LabelRight(&form, y, kBlockColumn, note);
}

void deduction_row(TvxForm& form, std::int32_t& y)
{
    // The row appears only where the regional rules apply and the wind pressure part is above
    // zero; otherwise it takes no room.
    if (!f_MuendungRegionRules()) return;
    const double pl = f_MuendungPL();
    if (!f_RealGT(pl, 0)) return;
    const double z = f_ZetaMuendungDeduction(EDaten.KonzepE.MuendWid.Art.Code, pl);
    std::string text;
    // The full deduction is tested first. Since pl is above zero here, an equal z cannot be
    // confused with the case of no deduction. With pl at 1.5, a z of 1.5 is deducted in full, 0
    // gives the message that nothing is deducted, and 0.5 is named as the deducted part.
    if (f_RealEQ(pl, z)) {
        // The full deduction names the coefficient too.
        text = f_MeldText(outlet_fitting_message::CoefficientDeductedInFull);
        vx::replace_first(text, "%%", f_RealToStr(z));
    } else if (!f_RealGT(z, 0)) {
        text = f_MeldText(outlet_fitting_message::NothingDeducted);
    } else {
        text = f_MeldText(outlet_fitting_message::CoefficientDeducted);
        vx::replace_first(text, "%%", f_RealToStr(z));
    }
    P_LabelRight(&form, y, kBlockColumn, text);
}

} // namespace

namespace vx {

std::string outlet_fitting_note(const std::string& info)
{
    std::string out;
    // References are expanded before the markers are erased, so markers that arrive with the
    // inserted text disappear as well. Trimming comes last because erasing can leave blanks at the
    // ends.
    f_ExpandTextRefs(info, false, out);
    erase_all(out, "!<");
    erase_all(out, ">!");
    return trim_text(out);
}

} // namespace vx

void P_MuendWidBlock(TvxForm& form, std::int32_t& y)
{
    TKonzepE& k = EDaten.KonzepE;
    // Kept for the minimum height of the block, which is measured from here and not from the top
    // of the page.
    const std::int32_t top = y;
    const std::int32_t m = EDaten.AKManE[1].Hersteller.Code;

    std::string letter;
    // Without a chimney maker, or with one that leaves the outlet open, the user picks the group
    // and its code gives the letter. Otherwise the maker fixes the letter and the choice is not
    // shown.
    if (m == 0 || f_OutletKindSelectable(m)) {
        P_RowSelect(&form, y, kBlockColumn,
                    {.Layout = "N.X2", .Caption = f_Text(st[outlet_fitting_text::ManufacturerChoice]),
                     .Value = &k.MuendHer, .InfoIds = {outlet_fitting_help::ManufacturerChoice},
                     .OnCommit = P_ResetOutletFitting},
                    {.LowestCode = 1, .HighestCode = kHighestCode,
                     .ListIds = {outlet_fitting_list::ManufacturerChoice}});
        P_HalfRow(y);
        letter = f_OutletKindLetter(k.MuendHer.Code);
    } else {
        letter = f_OutletMakerLetter(m);
    }

    // Brings the fitting up to date before its row, the code tests and the picture below read it.
    P_UpdateMuendWid();
    std::string filter;
    P_OutletDesignation(letter, filter);
    P_RowSelect(&form, y, kBlockColumn,
                {.Layout = "N.X1", .Caption = f_Text(st[outlet_fitting_text::Outlet]), .Value = &k.MuendWid.Art,
                 .InfoIds = {outlet_fitting_help::Outlet},
                 .OnCommit = P_OutletFittingChosen},
                {.LowestCode = 1, .HighestCode = kHighestCode, .ListIds = {f_AccessoryTextId(m)}, .ListFilter = filter,
                 .FillRecs = {&k.MuendWid.Win, &k.MuendWid.Zeta}});
    P_HalfRow(y);

    // Fittings 91 and 92 have a shape value of their own; for the others the row is left out and
    // the coefficient follows directly.
    if (k.MuendWid.Art.Code == 91 || k.MuendWid.Art.Code == 92) {
        std::string symbol;
        P_FormulaSymbol(8020, 0, symbol);
        P_RowReal(&form, y, kBlockColumn,
                  {.Layout = "N.R.E", .Caption = symbol, .Value = &k.MuendWid.Win,
                   .InfoIds = {outlet_fitting_help::FittingValue},
                   .OnCommit = P_AccessoryRowChanged},
                  {.RangeLow = 0, .RangeHigh = 10, .MinValue = vx::range_min(vx::TRange::OutletFittingValue),
                   .MaxValue = vx::range_max(vx::TRange::OutletFittingValue),
                   .ListIds = {outlet_fitting_list::FittingValues}});
    }
    P_RowReal(&form, y, kBlockColumn,
              {.Layout = "N.R.E", .Caption = f_Text(st[outlet_fitting_text::ResistanceCoefficient]),
               .Value = &k.MuendWid.Zeta, .InfoIds = {outlet_fitting_help::ResistanceCoefficient},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = vx::range_min(vx::TRange::OutletFittingValue),
               .MaxValue = vx::range_max(vx::TRange::OutletFittingValue),
               .ListIds = {outlet_fitting_list::ResistanceCoefficients}});

    if (f_TopSchoIsRiSpaCounterFlow()) {
        P_HalfRow(y);
        // A coefficient set by the program follows the fitting each time the rows are built; a
        // typed one is left alone.
        if (program_set(k.LuftEinWid.Zeta.State)) k.LuftEinWid.Zeta.Value = f_MuendungCoefficient(k.MuendWid.Art.Code);
        P_RowReal(&form, y, kBlockColumn,
                  {.Layout = "N.R.E", .Caption = f_Text(st[outlet_fitting_text::ResistanceCoefficientInlet]),
                   .Value = &k.LuftEinWid.Zeta, .InfoIds = {outlet_fitting_help::ResistanceCoefficientInlet},
                   .OnCommit = P_AccessoryRowChanged},
                  {.RangeLow = 0, .RangeHigh = 10, .MinValue = vx::range_min(vx::TRange::AccessoryZeta),
                   .MaxValue = vx::range_max(vx::TRange::AccessoryZeta),
                   .ListIds = {outlet_fitting_list::ResistanceCoefficients}});
    } else {
        // The picture below needs the room of the rows a counter-current top
        // adds; the pages below keep their place either way.
        y = std::max(y, top + 6 * f_LineHeight());
    }

    P_SeparatorRow(&form, y, 1);
    // Note and deduction text start at the same height as the picture and move y, so the picture's
    // top is kept to find its lower end.
    const std::int32_t pictureTop = y;
    // 16 * 12 - 148 gives 44; with its width of 120 the picture ends at 164, before the input
    // column at 192.
    std::int32_t x = kPictureX;
    P_AddPicture(&form, x, pictureTop, kPictureSize, kPictureSize, "B_Mue" + f_SixDigitKey(k.MuendWid.Art.Code),
                 f_Text(st[outlet_fitting_text::Outlet]), true, vx::widgets::clNone);
    outlet_note_row(form, y);
    deduction_row(form, y);
    // Short or missing texts would otherwise let the next rows run into the picture.
    y = std::max(y, pictureTop + kPictureSize);
}
