/*
 * Builds the window rows that sum up a masonry heater, together with the number texts they show.
 * The block reads the current heat generator from EDaten and passes one y from row to row, so the
 * order of the calls is the order on the page. Without a nominal output it ends after the fuel
 * row. With module A active it also places check pictures and a verdict, whose info button works
 * the text out anew instead of keeping it.
 */
#include "heaters/pages/masonry_block.h"

#include "core/ids/page_ids.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "calc/heaters/heater_pressures.h"
#include "modules/modules_service.h"
#include "shell/project/current_items.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"

#include <algorithm>
#include <cmath>

namespace {

// The texts of the masonry-heater block, by their number in the text table.
namespace masonry_text {
constexpr int Fuel = 353;             // Fuel
constexpr int Product = 355;          // Product|Products
constexpr int ValuesFound = 396;      // Values found
constexpr int Dimensions = 595;       // Dimensions
constexpr int Details = 598;          // Details
constexpr int FireChamber = 848;      // Fire chamber
constexpr int FluePasses = 1094;      // Flue passes
constexpr int Data = 1338;            // Data|Data
constexpr int NotMet = 1772;          // Not met
constexpr int Ok = 1886;              // OK|Please check the inputs
} // namespace masonry_text

// The help topics (F1) of the windows.
namespace masonry_help {
constexpr std::int32_t Fuel = 17600;
constexpr std::int32_t FireChamber = 17610;
constexpr std::int32_t FluePasses = 17620;
constexpr std::int32_t Data = 17630;
constexpr std::int32_t Dimensions = 17660;
} // namespace masonry_help

// The selection lists whose texts the windows show.
namespace masonry_list {
// The same list number as the fuel row of the heat-generator page uses; the two must stay equal
// for a fuel to carry one name on both.
constexpr std::int32_t Fuels = 6050;
constexpr std::int32_t ConstructionTypes = 6695;
} // namespace masonry_list

// The messages of the block.
namespace masonry_message {
constexpr std::int64_t SizingTitle = 98951; // Sizing
} // namespace masonry_message


// Plain number text of a length in metres times the factor, with its unit.
std::string scaled(double value, double factor, const char* unit)
{
    // Rounding follows the scaling, so the two decimals count in the unit shown: 0.3456 m with
    // factor 100 becomes 34.56 cm.
    return f_RealToStr(f_RoundDecimals(2, factor * value)) + " " + unit;
}

// rowY is the row's y from before P_RowWindow advanced it; the later y would put the picture
// beside the following row.
void check_picture(TvxForm* form, std::int32_t rowY, bool passed, const std::string& hint)
{
    P_SpeedButton(form, {.Top = rowY + 4, .Glyph = f_CheckPicName(passed), .Hint = hint, .Width = 11, .Height = 11});
}

void verdict_info(TDatSB&) { P_ShowTrolVerdict(); }

} // namespace

std::int32_t f_WerzRowsAboveBottom(const TvxForm& form, double rows)
{
    return form.TargetClientHeight - static_cast<std::int32_t>(std::lround(f_LineHeight() * rows));
}

std::string f_WerzValueText(const TZahl& z, std::uint8_t quantity)
{
    // Works on a copy, so the quantity filled in for display does not reach the project's record.
    // A quantity the record already carries wins over the argument.
    TZahl v = z;
    if (v.Quantity == 0) v.Quantity = quantity;
    return f_FmtValueRecUnit(v);
}

std::string f_WerzValueTextIfGiven(const TZahl& z, std::uint8_t quantity)
{
    // The argument, not the record's own quantity, decides what counts as not given, so the caller
    // must pass the one that fits the value.
    return f_NumberNotGiven(z.Value, quantity) ? std::string() : f_WerzValueText(z, quantity);
}

void P_WerzGrundofenBlock(TvxForm* form, std::int32_t& y, std::int32_t column)
{
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    P_HalfRow(y);
    const std::string output = f_WerzValueTextIfGiven(e.GO.QN, vx::qPower);
    // The separator comes with the output: without one the text starts directly at the product
    // name and no stray slash is left.
    P_RowWindow(form, y, column,
                {.Layout = "N.X2", .Caption = st[masonry_text::Fuel], .InfoIds = {masonry_help::Fuel}},
                {.LinkedPage = page_id::MasonryHeaterFuel,
                 .WindowText = (output.empty() ? output : output + " / ") + f_Text1(st[masonry_text::Product]) + " " +
                               f_AuswahlText(e.GO.Bauart, {masonry_list::ConstructionTypes})});
    // With no nominal output the rows below are left out, and y stays just under the fuel row for
    // whatever the caller places next.
    if (!f_RealGT(e.QN[2].Value, 0.0)) return;
    const bool moduleA = f_TrolGOAActive();
    const std::int32_t fireY = y;
    P_RowWindow(form, y, column,
                {.Layout = "N.X2", .Caption = st[masonry_text::FireChamber], .InfoIds = {masonry_help::FireChamber}},
                {.LinkedPage = page_id::MasonryHeaterFireChamber,
                 .WindowText = scaled(e.GO.xFR.Value, 100, "cm") + " x " + scaled(e.GO.yFR.Value, 100, "cm") +
                               " x " + scaled(e.GO.zFR.Value, 100, "cm")});
    // One string serves all three module texts, so each picture or label has to take it before the
    // next call writes to it.
    std::string text;
    if (moduleA) {
        P_TrolFireOkText(w, text);
        check_picture(form, fireY, f_TrolFireOk(w), text);
    }
    const THGZE& g = EDaten.HGZE[w];
    const std::int32_t passY = y;
    // The length is already in metres, so factor 1 only rounds it; the area goes from square
    // metres to square centimetres, 0.04 becoming 400. The byte B2 is the superscript two in
    // Latin-1, not UTF-8.
    P_RowWindow(form, y, column,
                {.Layout = "N.X2", .Caption = st[masonry_text::FluePasses], .InfoIds = {masonry_help::FluePasses}},
                {.LinkedPage = page_id::MasonryHeaterPasses,
                 .WindowText = scaled(g.LGesamt.Value, 1, "m") + " / " + scaled(g.QSm.QA.Value, 10000, "cm\xB2")});
    if (moduleA) {
        P_TrolPassesOkText(w, text);
        check_picture(form, passY, f_TrolPassesOk(w), text);
        P_SeparatorRow(form, y, column);
        const bool ok = f_TrolAllOk(w);
        // Neither button advances y, so both share the line of the verdict label placed after
        // them. For label column 19 the left edge is 12 * 19 - 45 = 183.
        P_SpeedButton(form, {.Top = y, .Left = 12 * column - 45, .Glyph = ok ? "ErgOK" : "ErgNOK",
                             .Hint = st[ok ? masonry_text::Ok : masonry_text::NotMet]});
        P_SpeedButton(form, {.Top = y - 6, .Glyph = "SB_Info", .Hint = st[masonry_text::Details],
                             .OnClick = verdict_info});
        P_TrolVerdictText(w, 0, false, text, false);
        P_LabelRight(form, y, column, text);
    }
    // Moves the values section down to seven rows above the bottom, but not up over rows already
    // placed. With a client height of 600 and a line height of 20 the limit is 460: y 300 becomes
    // 460, y 500 stays. The helper dereferences the form, hence the null check.
    if (form) y = std::max(y, f_WerzRowsAboveBottom(*form, 7));
    P_SeparatorRow(form, y, column);
    P_HeadingLeft(form, y, column, st[masonry_text::ValuesFound]);
    P_QuarterRow(y);
    P_PWToMagnitudeAndSign(w);
    // Uses the text function without the not-given test, so the three values keep their places
    // between the slashes even when one is zero.
    P_RowWindow(form, y, column,
                {.Layout = "N.X1", .Caption = st[masonry_text::Data], .InfoIds = {masonry_help::Data}},
                {.LinkedPage = page_id::HeaterData,
                 .WindowText = f_WerzValueText(e.mW[2], 9) + " / " + f_WerzValueText(e.TW[2], 12) + " / " +
                               f_WerzValueText(e.PW[2], 14)});
    P_RowWindow(form, y, column,
                {.Layout = "N.X1", .Caption = st[masonry_text::Dimensions], .InfoIds = {masonry_help::Dimensions}},
                {.LinkedPage = page_id::MasonryHeaterHeatStorage,
                 .WindowText = f_WerzValueText(e.GO.Brennstoffdurchsatz, 10) + " " +
                               f_AuswahlText(e.Brennstoff, {masonry_list::Fuels})});
}

void P_ShowTrolVerdict()
{
    std::string text;
    // The third argument is true here and false in the block's label; it asks for the failing
    // values too.
    P_TrolVerdictText(f_CurrentWerzNo(), 0, true, text, false);
    f_MeldTextOK(2, f_MeldText(masonry_message::SizingTitle), text, "");
}
