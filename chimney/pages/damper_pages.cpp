/*
 * Builds the two flue-gas damper pages over the records in EDaten.WAKE and the letter sets in
 * EDaten.E2B.WAKES. The assignment page shows a row per set in use, linked to the data page, which
 * looks up the set holding SelectedElement and stores its number in CurrentWAKE. The callbacks of
 * the data page take no set number and reach their record through CurrentWAKE, so that page has to
 * be built before they run. Rows point straight into the records; a commit callback tidies the
 * fields that depend on the changed one and then clears the module results.
 */
#include "chimney/pages/damper_pages.h"

#include "calc/topology/letter_sets.h"
#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/records/working_records.h"
#include "core/values/value_ranges.h"
#include "pages/result_invalidation.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/info/info_texts.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"

#include <algorithm>

namespace {

// The texts of the damper pages, by their number in the text table.
namespace damper_text {
constexpr int FlueGasDamper = 46;                       // Flue-gas damper | Flue-gas dampers
constexpr int Manufacturer = 1166;                      // Manufacturer
constexpr int Information = 1253;                       // Information
constexpr int Value = 1801;                             // Value
constexpr int Type = 2420;                              // Type
constexpr int Present = 2565;                           // present
constexpr int HeatGenerators = 2641;                    // Heat generators
constexpr int ResistanceCoefficientOutOperation = 2696; // Resistance coefficient out of operation
constexpr int ResistanceCoefficientInOperation = 2697;  // Resistance coefficient in operation
} // namespace damper_text

// The help topics (F1) of the rows.
namespace damper_help {
constexpr std::int32_t TypeInfo = 622;
constexpr std::int32_t DamperSet = 2820;
constexpr std::int32_t Present = 5010;
constexpr std::int32_t Manufacturer = 5020;
constexpr std::int32_t Type = 5030;
constexpr std::int32_t ResistanceCoefficientOutOperation = 5040;
constexpr std::int32_t ResistanceCoefficientInOperation = 5042;
} // namespace damper_help

// The selection lists of the rows.
namespace damper_list {
constexpr std::int32_t ResistanceCoefficients = 8624;
constexpr std::int32_t Makers = 100000;
// The type list of a maker is this base plus the maker's code: code 12 gives list 300012. Codes
// below zero count as 0 and give 300000.
constexpr std::int32_t TypesOfMakerBase = 300000;
} // namespace damper_list

// Bounds the stored count to the 30 sets handled here: 45 counts as 30, and -2 as 0, which leaves
// the assignment page without rows.
int set_count() { return std::clamp(EDaten.E2B.WAKEN, 0, 30); }
// Hands out a reference, so callbacks change the record itself. Sets count from 1, so a
// CurrentWAKE of 0 is taken as set 1.
TWAKE& damper() { return EDaten.WAKE[std::clamp(CurrentWAKE, 1, 30)]; }

// These two adapt the info functions to the click signature of the speed buttons; the button
// argument is not needed, as the set comes from CurrentWAKE.
void maker_info(TDatSB&) { P_WAKEManufacturerInfo(); }
void type_info(TDatSB&) { P_WAKETypeInfo(); }

} // namespace

void P_WAKEDescription(int w, std::string& text)
{
    const TWAKE& d = EDaten.WAKE[std::clamp(w, 1, 30)];
    if (d.Vorh.Code == 1) {
        text = f_TextNotStated();
        return;
    }
    // Gives three lines: maker and type, the coefficient in operation, the coefficient out of
    // operation. Zeta[2] is the value in operation and Zeta[1] the one out of operation, so the
    // display order is the reverse of the index order.
    text = f_JoinTexts({d.Hersteller.Text, " ", d.Typ.Text, "\r\n",
                        f_Text1(st[damper_text::ResistanceCoefficientInOperation]), " ",
                        f_FmtValueRecUnit(d.Zeta[2]), "\r\n", f_Text1(st[damper_text::ResistanceCoefficientOutOperation]), " ", f_FmtValueRecUnit(d.Zeta[1])});
}

void P_WAKEChanged() { P_ClearModuleResults(true); }

void P_WAKESetChanged()
{
    // Works on the set from f_E2BCurrentSet, not on CurrentWAKE, which the assignment page leaves
    // alone. The letters are normalized before the results are cleared.
    P_NormalizeE2BList(84, f_E2BCurrentSet());
    P_WAKEChanged();
}

void P_WAKEManufacturerChanged()
{
    TWAKE& d = damper();
    // The info texts belong to the previous choice and go first, whatever the new code is; only a
    // catalogue choice fills the maker's text again below.
    d.HerstInfo.Text.clear();
    d.TypInfo.Text.clear();
    d.TypZusInfo.Text.clear();
    // Code -1 empties both maker and type and is stored as 0, so the record does not keep -1.
    if (d.Hersteller.Code == -1) {
        d.Hersteller.Code = 0;
        d.Hersteller.Text.clear();
        d.Typ.Code = 0;
        d.Typ.Text.clear();
    } else {
        // A type code is valid only within its maker's list, so it falls back to 0 on a maker
        // change. The type text goes too, except with maker code 0, where it stays.
        d.Typ.Code = 0;
        if (d.Hersteller.Code != 0) d.Typ.Text.clear();
    }
    // ChosenRowInfo is shared state describing the row just chosen, so it is copied into the
    // record here, and only for a maker code above 0.
    if (d.Hersteller.Code > 0) d.HerstInfo.Text = ChosenRowInfo;
    P_WAKEChanged();
}

void P_WAKETypeChanged()
{
    TWAKE& d = damper();
    d.TypInfo.Text.clear();
    d.TypZusInfo.Text.clear();
    // Three cases: -1 resets the type to code 0 and empty text, a code above 0 takes over the
    // row's info texts, and code 0 keeps the text but has lost its info texts above.
    if (d.Typ.Code == -1) {
        d.Typ.Code = 0;
        d.Typ.Text.clear();
    } else if (d.Typ.Code > 0) {
        d.TypInfo.Text = ChosenRowInfo;
        std::string note;
        // The record keeps the expanded note, while the message below is given the unexpanded
        // ChosenRowExtraInfo and appears only if that is not empty.
        f_ExpandTextRefs(ChosenRowExtraInfo, true, note);
        d.TypZusInfo.Text = note;
        if (!ChosenRowExtraInfo.empty()) P_MeldTextRefs(d.Hersteller.Text + " " + d.Typ.Text, ChosenRowExtraInfo);
    }
    P_WAKEChanged();
}

void P_WAKEManufacturerInfo()
{
    const TWAKE& d = damper();
    P_ShowInfoTemplate600('K', d.HerstInfo.Text, d.HerstZusInfo.Text);
}

void P_WAKETypeInfo()
{
    const TWAKE& d = damper();
    P_ShowFieldHelp(damper_help::TypeInfo, d.TypInfo.Text, d.Typ.Text, 'K', 0, "");
}

void PA_DamperAssignment(TvxForm& form)
{
    constexpr std::int32_t column = 3;
    // P_PageGeometry gets a variable of its own, as the constant column cannot be passed where a
    // changeable value is expected; the rows go on using the constant.
    std::int32_t band = column;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    P_HeadingWithRule(&form, y, f_Text1(st[damper_text::HeatGenerators]), f_Text1(st[damper_text::FlueGasDamper]));
    for (int i = 1; i <= set_count(); ++i) {
        // The row call moves y on, so its top is kept to start the description label beside it at
        // the same height.
        const std::int32_t top = y;
        TE2BVar& letters = EDaten.E2B.WAKES[i];
        TMV* row = P_RowTextWin(&form, y, column,
                                {.Layout = "3.8", .Caption = st[damper_text::Value], .Value = &letters,
                                 .InfoIds = {damper_help::DamperSet},
                                 .OnCommit = P_WAKESetChanged, .LinkId = i},
                                {.LinkedPage = page_id::Damper});
        // The window opens this set: its first letter is the element chosen.
        if (row && !letters.Text.empty()) row->PageArg1 = f_DigitValue(letters.Text.front());
        std::string description;
        P_WAKEDescription(i, description);
        std::int32_t labelY = top;
        P_LabelRightTag(&form, labelY, 14, description, i);
        // The next row starts below the taller of row and label, and at least four line heights
        // down: with top 12 and a line height of 15, at 72 or lower.
        y = std::max({y, labelY, top + 4 * f_LineHeight()});
    }
}

void PA_Damper(TvxForm& form)
{
    // Only the sets the assignment holds: the later ones keep stale letters.
    const std::int32_t found =
        f_FindLetterSet(SelectedElement >= 0 ? SelectedElement : -1, vx::e2b_sets(EDaten.E2B.WAKES),
                        std::max(set_count(), 1));
    // Set before damper() is called, since that reads it. A search result below 1 falls back to
    // set 1, and at least set 1 is searched even when no set is in use.
    CurrentWAKE = std::clamp<std::int32_t>(found, 1, 30);
    TWAKE& d = damper();

    std::int32_t column = 16;
    P_PageGeometry(form, -1, -1, -1, -1, column, true);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_Text2(st[damper_text::FlueGasDamper]);

    P_RowCheck(&form, y, column,
               {.Layout = "N.C", .Caption = f_Text1(st[damper_text::Present]) + "?", .Value = &d.Vorh,
                .InfoIds = {damper_help::Present},
                .OnCommit = P_WAKEChanged});
    P_SeparatorRow(&form, y, column);
    // Only presence code 2 shows the data rows; with other codes the page ends after the separator
    // and the stored maker, type and coefficients stay untouched.
    if (d.Vorh.Code != 2) return;

    P_HalfRow(y);
    // Kept because the select row moves y on, while the info button has to sit beside that row.
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[damper_text::Manufacturer], .Value = &d.Hersteller,
                 .InfoIds = {damper_help::Manufacturer},
                 .OnCommit = P_WAKEManufacturerChanged},
                {.LowestCode = kLowestCatalogueCode, .HighestCode = kHighestCatalogueCode,
                 .ListIds = {damper_list::Makers},
                 .ListFilter = "K"});
    if (f_InfoTextsAvailable() && d.Hersteller.Code > 0)
        P_SpeedButton(&form, {.Top = makerY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[damper_text::Information], .OnClick = maker_info});
    const std::int32_t typeY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[damper_text::Type], .Value = &d.Typ, .InfoIds = {damper_help::Type},
                 .OnCommit = P_WAKETypeChanged},
                {.LowestCode = kLowestCatalogueCode, .HighestCode = kHighestCatalogueCode,
                 .ListIds = {damper_list::TypesOfMakerBase + std::max<std::int32_t>(d.Hersteller.Code, 0)},
                 .FillRecs = {&d.Zeta[2], &d.Zeta[1]}});
    // Unlike the maker's button, this one also needs a stored info text, so a catalogue type
    // without one gets no button.
    if (f_InfoTextsAvailable() && d.Typ.Code > 0 && !d.TypInfo.Text.empty())
        P_SpeedButton(&form, {.Top = typeY - 4, .Left = form.TargetInnerWidth - 27, .Glyph = "SB_Info",
                              .Hint = st[damper_text::Information], .OnClick = type_info});
    // Without a catalogue type the State of both coefficients is set to 0 before their rows are
    // built; the values themselves remain.
    if (d.Typ.Code < 1) d.Zeta[1].State = d.Zeta[2].State = 0;

    P_HalfRow(y);
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[damper_text::ResistanceCoefficientInOperation], .Value = &d.Zeta[2],
               .InfoIds = {damper_help::ResistanceCoefficientInOperation},
               .OnCommit = P_WAKEChanged},
              {.RangeLow = 0, .RangeHigh = 10, .MinValue = vx::range_min(vx::TRange::AccessoryZeta),
               .MaxValue = vx::range_max(vx::TRange::AccessoryZeta),
               .ListIds = {damper_list::ResistanceCoefficients}});
    // Out of operation the coefficient is that of the closed damper, so this row has its own
    // limits and a range of 50 to 100, against 0 to 10 in operation. Both rows share one selection
    // list.
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[damper_text::ResistanceCoefficientOutOperation], .Value = &d.Zeta[1],
               .InfoIds = {damper_help::ResistanceCoefficientOutOperation},
               .OnCommit = P_WAKEChanged},
              {.RangeLow = 50, .RangeHigh = 100, .MinValue = vx::range_min(vx::TRange::ClosedDamperZeta),
               .MaxValue = vx::range_max(vx::TRange::ClosedDamperZeta),
               .ListIds = {damper_list::ResistanceCoefficients}});
}
