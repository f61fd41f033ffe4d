/*
 * Fills two detail pages of a heat generator: one for its heat exchanger (PA_WerzDraught) and one
 * for the generator's own condensate (PA_WerzCombustionAir). The rows are bound by pointer to
 * fields of EDaten.WTE[w] and EDaten.WerzE[w]; a commit callback then derives the dependent values
 * and refreshes. Values are kept per load, index 2 being the nominal one, and the load blocks
 * stand side by side from a common top. The running height y passes by reference from row to row,
 * so the order of calls is the order on the page.
 */
#include "heaters/pages/heater_detail_pages.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/system_predicates.h"
#include "calc/topology/installation_topology.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "core/values/value_ranges.h"
#include "heaters/category_filter.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_output_page.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/page_helpers.h"
#include "shell/project/current_items.h"
#include "texts/captions/heater_texts.h"
#include "texts/languages/languages.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <algorithm>
#include <vector>

namespace {

using vx::heater_pages::kHighestCode;
using vx::heater_pages::load_heading;
using vx::heater_pages::unit_of;

// The texts of the heat-exchanger pages, by their number in the text table.
namespace exchanger_text {
constexpr int FlueGasTemperatureAfterPasses = 335;   // Flue-gas temperature after the heating-gas passes
constexpr int Dimensions = 595;                      // Dimensions
constexpr int FlueGasTemperatureBeforePasses = 747;  // Flue-gas temperature before the heating-gas passes
constexpr int DegreeOfCondensation = 764;            // Degree of condensation
constexpr int PressureLoss = 890;                    // pressure loss
constexpr int Whole = 988;                           // whole
constexpr int Manufacturer = 1166;                   // Manufacturer
constexpr int Information = 1253;                    // Information
constexpr int Condensate = 1380;                     // Condensate
constexpr int AmountOfCondensate = 1381;             // Amount of condensate
constexpr int Type = 2420;                           // Type
constexpr int PositivePressure = 2424;               // Positive pressure
constexpr int TakeSpigotCrossSection = 2563;         // Take the spigot cross-section
constexpr int Present = 2565;                        // present
constexpr int HeatExtracted = 2580;                  // Heat extracted
constexpr int HeatExchanger = 2587;                  // Heat exchanger | Heat exchangers
constexpr int Draught = 2701;                        // Draught
constexpr int CompensateDraughtRequirement = 2703;   // Compensate the draught requirement
} // namespace exchanger_text

// The help topics (F1) of the rows.
namespace exchanger_help {
constexpr std::int32_t CompensateDraughtRequirement = 6034;
constexpr std::int32_t HeaterDegreeOfCondensation = 6410;
constexpr std::int32_t HeaterAmountOfCondensate = 6412;
constexpr std::int32_t Present = 6610;
constexpr std::int32_t Manufacturer = 6620;
constexpr std::int32_t Type = 6630;
constexpr std::int32_t HeatExtracted = 6640;
constexpr std::int32_t FlueGasTemperatureBefore = 6650;
constexpr std::int32_t FlueGasTemperatureAfter = 6652;
constexpr std::int32_t DegreeOfCondensation = 6654;
constexpr std::int32_t AmountOfCondensate = 6655;
constexpr std::int32_t PressureLoss = 6660;
constexpr std::int32_t WholePressureLoss = 6661;
constexpr std::int32_t CrossSection = 6670;
} // namespace exchanger_help

// The selection lists of the rows.
namespace exchanger_list {
// a row that offers no list of values
constexpr std::int32_t NoList = 0;
constexpr std::int32_t FlueGasTemperatures = 6250;
constexpr std::int32_t Pressures = 6260;
constexpr std::int32_t Shares = 6410;
// List and help topic share one number here, so renumbering the topic would also make the row ask
// for another list.
constexpr std::int32_t HeatExtracted = exchanger_help::HeatExtracted; // list 6640
constexpr std::int32_t CatalogueSizes = 90001;
// the makers of the product catalogue
constexpr std::int32_t Makers = 100000;
// the base of the list of one maker's types (base + maker code)
constexpr std::int32_t TypesOfMakerBase = 400000;
} // namespace exchanger_list

// The messages the heat-exchanger pages show.
namespace exchanger_message {
constexpr std::int64_t NoExchangerGiven = 40330;         // "No heat exchanger is given for the heat generator."
constexpr std::int64_t NoExchangerGivenForHeater = 40331; // "No heat exchanger is given for heat generator %%."
constexpr std::int64_t NoExchangerGivenForHeaters = 40332; // "No heat exchanger is given for heat generators %%."
} // namespace exchanger_message
// The speed buttons call their handler with a TDatSB, while the functions behind take no argument;
// these two adapters bridge that and leave the parameter unused.
void show_wte_info(TDatSB&) { P_ShowWTEInfo(); }
void show_wte_type_help(TDatSB&) { P_ShowWTETypeHelp(); }

// An exchanger value changed: its derived values follow before the page
// shows them again.
void exchanger_changed()
{
    // A row callback gets no arguments, so the heat generator is looked up again here instead of
    // being handed on from the page that built the row.
    P_DeriveHeatExchangerData(f_CurrentWerzNo());
    P_WerzRefresh();
}

// The heat generator's own condensation changed: its condensate follows.
void condensation_changed()
{
    const int w = f_CurrentWerzNo();
    // Runs from the first load index in use up to the nominal load 2: a first index of 1
    // recalculates both loads, a first index of 2 the nominal load alone.
    for (int l = f_FirstLoadIndex(w); l <= 2; ++l) P_HeaterCondensateAmount(w, l);
    P_WerzRefresh();
}

// The heading of a load column, 4 px up, over a separator line.

struct TLoad {
    TvxForm& Form;
    std::int32_t Column;
    // Held by reference, so a TLoad must not outlive the string it was made from. Both users keep
    // the layout in a local that lives as long as their TLoad.
    const std::string& Layout;
};

// Adds one numeric row for a load. low and high are the usual range, min and max the limits of the
// input; other is the same quantity at the linked load. When a load has no partner, value and
// other are the same field.
TMV* exchanger_load_row(const TLoad& at, std::int32_t& y, const std::string& caption, TZahl& value, TZahl& other,
                        double low, double high, double min, double max, std::int32_t topic, std::int32_t list,
                        TRowProc onCommit)
{
    return P_RowRealEx(&at.Form, y, at.Column,
                       {.Layout = at.Layout, .Caption = caption, .Value = &value, .InfoIds = {topic},
                        .OnCommit = onCommit},
                       {.LinkedRec = &other, .RangeLow = low, .RangeHigh = high, .MinValue = min, .MaxValue = max,
                        .ListIds = {list}});
}

// Zero counts as draught, only a negative value as positive pressure: -5 gives the
// positive-pressure text, 0 and 12 give the draught text.
std::string sign_note(double nominal)
{
    return f_Text1(st[f_RealLT(nominal, 0.0) ? exchanger_text::PositivePressure : exchanger_text::Draught]);
}

// Builds the block of one load l. c is the column of the page and col the column of this block;
// they differ for the lower load, whose block stands 6 columns further right. y enters as the top
// of the block and leaves as its lower end.
void exchanger_load(TvxForm& form, std::int32_t& y, std::int32_t c, std::int32_t col, int w, int l)
{
    TWerzE& e = EDaten.WerzE[w];
    TWT& t = EDaten.WTE[w];
    // The linked load starts as l itself, so that the rows still have a valid partner record where
    // P_WerzLoadColumn does not name another one.
    int o = l;
    std::string layout, heading;
    P_WerzLoadColumn(w, l, o, layout, heading, 1);
    load_heading(form, y, col, heading);
    // The temperature before the passes is not an input of the exchanger itself: it is taken from
    // the generator's TW[l] each time the block is built, and whatever the record held before is
    // overwritten.
    t.T1[l].Value = e.TW[l].Value;
    t.T1[l].State = 129;
    // Units go on the shown load and on its partner, because every row below hands over both
    // records.
    for (int k : {l, o}) {
        unit_of(t.T1[k], 12);
        unit_of(t.T2[k], 12);
        unit_of(t.KondensGrad[k], 13);
        unit_of(t.KondensMenge[k], 10);
        unit_of(t.Q[k], 11);
        unit_of(t.dP[k], 14);
        unit_of(t.dPBrutto[k], 14);
    }
    const TLoad at{form, col, layout};
    exchanger_load_row(at, y, st[exchanger_text::FlueGasTemperatureBeforePasses], t.T1[l], t.T1[o], 273, 673, 273,
                       1273, exchanger_help::FlueGasTemperatureBefore, exchanger_list::FlueGasTemperatures,
                       P_WerzRefresh);
    // This row, the degree of condensation, the heat extracted and the whole pressure loss commit
    // through exchanger_changed, which derives the exchanger data again. The remaining rows of the
    // block commit with a plain refresh.
    exchanger_load_row(at, y, st[exchanger_text::FlueGasTemperatureAfterPasses], t.T2[l], t.T2[o], 303, 673, 273,
                       1273, exchanger_help::FlueGasTemperatureAfter, exchanger_list::FlueGasTemperatures,
                       exchanger_changed);
    exchanger_load_row(at, y, st[exchanger_text::DegreeOfCondensation], t.KondensGrad[l], t.KondensGrad[o], 0, 1, 0,
                       1, exchanger_help::DegreeOfCondensation, exchanger_list::Shares, exchanger_changed);
    exchanger_load_row(at, y, st[exchanger_text::AmountOfCondensate], t.KondensMenge[l], t.KondensMenge[o], 0, 1000,
                       0, 1000, exchanger_help::AmountOfCondensate, exchanger_list::NoList, P_WerzRefresh);
    P_QuarterRow(y);
    exchanger_load_row(at, y, st[exchanger_text::HeatExtracted], t.Q[l], t.Q[o], 0, 10000, 0, 1000000,
                       exchanger_help::HeatExtracted, exchanger_list::HeatExtracted, exchanger_changed);
    P_SeparatorRow(&form, y, col);
    // The row call moves y on, so the height of its line is kept for the note that belongs beside
    // it. The note is placed from c and not from col, which puts it in the same column for both
    // load blocks.
    std::int32_t noteY = y;
    exchanger_load_row(at, y,
                       f_Text1(st[exchanger_text::HeatExchanger]) + " " + f_Text1(st[exchanger_text::PressureLoss]),
                       t.dP[l], t.dP[o], -1000, 1000, -10000, 10000,
                       exchanger_help::PressureLoss, exchanger_list::Pressures, P_WerzRefresh);
    // The notes name the sign of the nominal load in both blocks.
    P_LabelRight(&form, noteY, c + 14, sign_note(t.dP[2].Value));
    // The whole pressure loss is calculated right before its row is made, so the row starts with
    // the current draught requirement and not with a stored one.
    t.dPBrutto[l].Value = f_WerzDraughtRequirement(w, l);
    noteY = y;
    exchanger_load_row(at, y, f_Text1(st[exchanger_text::Whole]) + " " + f_Text1(st[exchanger_text::PressureLoss]),
                       t.dPBrutto[l], t.dPBrutto[o], -1e8, 1e8, -1e8,
                       1e8, exchanger_help::WholePressureLoss, exchanger_list::Pressures, exchanger_changed);
    // dPBrutto[2] is already current when the lower load is built, because exchanger_rows takes
    // load 2 first. Turning that loop round would let this note show the sign of an earlier value.
    P_LabelRight(&form, noteY, c + 14, sign_note(t.dPBrutto[2].Value));
}

// Letters of a set with runs of three or more consecutive letters as
// "A...C".
std::string compressed_letters(const std::string& letters)
{
    // Example: "ABCEFH" gives the run A to C, written "A...C", then E and F as a run of two,
    // written out singly, then H; the result is "A...C, E, F, H". An empty set gives an empty
    // text.
    std::string out;
    std::size_t i = 0;
    while (i < letters.size()) {
        // j moves to the last letter of the run that starts at i. Runs are found only in ascending
        // order, so "BA" stays "B, A".
        std::size_t j = i;
        while (j + 1 < letters.size() && letters[j + 1] == letters[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        // A distance of 2 means three letters; shorter runs would gain nothing from the dots.
        if (j - i >= 2)
            out += std::string(1, letters[i]) + "..." + letters[j];
        else
            for (std::size_t k = i; k <= j; ++k) out += (k > i ? ", " : "") + std::string(1, letters[k]);
        // j is the last letter written, so at least one letter is used up in each pass and the
        // loop ends.
        i = j + 1;
    }
    return out;
}

// Shown in place of the exchanger rows. With a single heat generator the message needs no letter;
// with several it names those concerned.
void absent_note(TvxForm& form, std::int32_t& y, std::int32_t c, int w)
{
    P_HalfRow(y);
    if (f_WerzCount() <= 1) {
        P_LabelRight(&form, y, c, f_MeldText(exchanger_message::NoExchangerGiven));
        return;
    }
    const std::string& letters = EDaten.E2B.WerzES[w].Text;
    // An empty letter text takes the singular message too, and its placeholder is then replaced by
    // nothing.
    std::string text = f_MeldText(letters.size() <= 1 ? exchanger_message::NoExchangerGivenForHeater
                                                      : exchanger_message::NoExchangerGivenForHeaters);
    // Only the first placeholder is filled, and a message text without one is shown as it stands.
    const std::size_t p = text.find("%%");
    if (p != std::string::npos) text.replace(p, 2, compressed_letters(letters));
    P_LabelRight(&form, y, c, text);
}

// Builds the rows of a present exchanger: maker, type, the load blocks, the draught option and the
// cross-section. The derivation runs first, so that the rows are made from values that fit the
// current inputs.
void exchanger_rows(TvxForm& form, std::int32_t& y, std::int32_t c, int w)
{
    TWerzE& e = EDaten.WerzE[w];
    TWT& t = EDaten.WTE[w];
    P_DeriveHeatExchangerData(w);
    // Kept because the row moves y on, while the info button has to stand on the row's own line, 4
    // px higher.
    const std::int32_t makerY = y;
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[exchanger_text::Manufacturer], .Value = &t.Hersteller,
                 .InfoIds = {exchanger_help::Manufacturer},
                 .OnCommit = P_WTEMakerChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode, .ListIds = {exchanger_list::Makers},
                 .ListFilter = "T"});
    if (f_InfoTextsAvailable() && t.Hersteller.Code > 0)
        P_SpeedButton(&form,
                      {.Top = makerY - 4, .Glyph = "SB_Info", .Hint = st[exchanger_text::Information],
                       .OnClick = show_wte_info});
    // Collects the number and selection fields of the exchanger as the records that the type row
    // fills from the chosen list entry.
    AKFieldTable fields;
    P_WTEFieldPtrs(w, fields);
    std::vector<TValueRec> fill;
    // Stops at the first entry that is neither a number nor a selection, so the entries to be
    // filled have to stand without a gap at the start of the table.
    for (int i = 0; i <= 80; ++i) {
        const TValueRef& f = fields[i];
        if (auto* z = std::get_if<TZahl*>(&f)) fill.emplace_back(*z);
        else if (auto* a = std::get_if<TAuswahl*>(&f)) fill.emplace_back(*a);
        else break;
    }
    std::string letters;
    // The call needs this array, but only letters is used afterwards, as the list filter of the
    // type row.
    Arr<std::int32_t, 1, 31> codes{};
    P_KategorieFilterCodes("", e.Kategorie.Code, letters, codes);
    const std::int32_t typeY = y;
    // The list depends on the maker: code 7 opens list 400007. With no maker chosen the code is
    // -1, and the max raises it to 0, so the base list 400000 is asked for and not 399999.
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[exchanger_text::Type], .Value = &t.Typ,
                 .InfoIds = {exchanger_help::Type},
                 .OnCommit = P_WTETypeChosen},
                {.LowestCode = -1, .HighestCode = kHighestCode,
                 .ListIds = {exchanger_list::TypesOfMakerBase + std::max(t.Hersteller.Code, 0)},
                 .ListFilter = letters, .FillRecs = fill});
    // The button needs both a chosen type and a non-empty info text for it.
    if (t.Typ.Code > 0 && !t.TypInfo.Text.empty())
        P_SpeedButton(&form,
                      {.Top = typeY - 4, .Glyph = "SB_Info", .Hint = st[exchanger_text::Information],
                       .OnClick = show_wte_type_help});
    P_QuarterRow(y);
    // Both load blocks start at this height, each with its own running ly; the page then continues
    // below whichever reaches further down.
    const std::int32_t top = y;
    std::int32_t bottom = y;
    // Load 2 has to come first, since the block of the lower load reads nominal values that the
    // first pass has set.
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
        std::int32_t ly = top;
        exchanger_load(form, ly, c, l == 2 ? c : c + 6, w, l);
        bottom = std::max(bottom, ly);
    }
    y = bottom;
    P_HalfRow(y);
    TMV* compensate = P_RowCheck(&form, y, c,
                                 {.Layout = "N.C", .Caption = st[exchanger_text::CompensateDraughtRequirement],
                                  .Value = &t.ZugBedarfKompensieren,
                                  .InfoIds = {exchanger_help::CompensateDraughtRequirement}, .OnCommit = P_WerzRefresh},
                                 {.Text = st[exchanger_text::Draught]});
    // The row may be missing, hence the test. The option can be changed only while
    // f_WTZeroDraughtWithDP holds for this generator; otherwise it stays visible with its stored
    // value.
    if (compensate) compensate->Editable = f_WTZeroDraughtWithDP(w) ? 1 : 0;
    P_NextRow(y);
    TZahl& qx = t.QS[1].QX;
    unit_of(qx, 1);
    // Bit 1 of the state decides whether copying the spigot cross-section is offered: a state of
    // 129 has it set and gives no button, 128 leaves it clear and does. Callback, hint and glyph
    // all follow this one flag, so there is no button without an action.
    const bool copyOffered = (qx.State & 1) == 0;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = f_WerzCaptionByKind2(w), .Value = &qx,
               .InfoIds = {exchanger_help::CrossSection},
               .OnCommit = P_WerzRefresh},
              {.RangeLow = 0, .RangeHigh = 1, .MinValue = vx::range_min(vx::TRange::ExchangerSection),
               .MaxValue = vx::range_max(vx::TRange::ExchangerSection), .ListIds = {exchanger_list::CatalogueSizes},
               .OnExtra = copyOffered ? P_WTECopyCrossSection : NoCallback,
               .ExtraHint = copyOffered ? st[exchanger_text::TakeSpigotCrossSection] : "",
               .ExtraGlyph = copyOffered ? "SB_UeNa" : ""});
}

} // namespace

// Starts the page, offers the check whether an exchanger is present and builds the rest from the
// answer.
void PA_WerzDraught(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, st[exchanger_text::HeatExchanger], false, y);
    TWT& t = EDaten.WTE[w];
    P_RowCheck(&form, y, c,
               {.Layout = "N.C", .Caption = f_Text1(st[exchanger_text::Present]) + "?", .Value = &t.Vorh,
                .InfoIds = {exchanger_help::Present},
                .OnCommit = P_WerzRefresh});
    P_SeparatorRow(&form, y, c);
    // Code 2 means present; with every other code the note takes the place of the rows. Unticking
    // the check does not clear the exchanger's data here, it only stops the rows being built.
    if (t.Vorh.Code == 2)
        exchanger_rows(form, y, c, w);
    else
        absent_note(form, y, c, w);
}

void PA_WerzCombustionAir(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    const int w = f_WerzDetailPageStart(form, c, st[exchanger_text::Dimensions], true, y);
    // Generators outside the base category get just what the common page start has built.
    if (!f_WerzKategorieIsBase(w)) return;
    TWerzE& e = EDaten.WerzE[w];
    P_SeparatorRow(&form, y, c);
    P_HeadingLeft(&form, y, c, st[exchanger_text::Condensate]);
    const std::int32_t top = y;
    std::int32_t bottom = y;
    // The same scheme as on the exchanger page: load 2 at column 16, a lower load at 22, both from
    // the same top.
    for (int l = 2; l >= f_FirstLoadIndex(w); --l) {
        std::int32_t ly = top;
        const std::int32_t col = l == 2 ? c : c + 6;
        int o = l;
        std::string layout, heading;
        P_WerzLoadColumn(w, l, o, layout, heading, 1);
        load_heading(form, ly, col, heading);
        for (int k : {l, o}) {
            unit_of(e.KondensGrad[k], 13);
            unit_of(e.KondensMenge[k], 10);
        }
        const TLoad at{form, col, layout};
        // Committing the degree recalculates the condensate for the loads in use. The amount is
        // the result of that and its own row triggers nothing.
        exchanger_load_row(at, ly, st[exchanger_text::DegreeOfCondensation], e.KondensGrad[l], e.KondensGrad[o], 0, 1,
                           0, 1, exchanger_help::HeaterDegreeOfCondensation, exchanger_list::Shares,
                           condensation_changed);
        exchanger_load_row(at, ly, st[exchanger_text::AmountOfCondensate], e.KondensMenge[l], e.KondensMenge[o], 0, 1,
                           0, 1, exchanger_help::HeaterAmountOfCondensate, exchanger_list::NoList, NoCallback);
        bottom = std::max(bottom, ly);
    }
    y = bottom;
}
