/*
 * Builds the two product search pages, one for heat generators and one for flue products, and
 * handles what the user does on them. The setting rows edit the user configuration directly, and a
 * rebuild of the page runs the search again through the list filler of the result row. Choosing a
 * hit leaves its category, maker and type in gProductSearch. The take-over handlers read them
 * there, switch to the project page and enter them in the order category, maker, type. One table
 * of settings decides which clear buttons are enabled and what most of them reset. The info
 * pop-ups work from the globals of the chosen row instead.
 */
#include "pages/product_search_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "chimney/chimney_service.h"
#include "core/codes/codes.h"
#include "core/datafiles/scrambler.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/files/file_load_save.h"
#include "core/files/project_state.h"
#include "core/numbers/number_text.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/heaters_service.h"
#include "pages/product_search.h"
#include "pages/project_search.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/builders/row_factory.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/input_row.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/value_commit.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"
#include "ui/popups/popups.h"

#include <algorithm>
#include <array>

namespace {

// The texts of the page, by their number in the text table.
namespace search_text {
constexpr int FlueGasTemperature = 63;   // Flue-gas temperature
constexpr int NominalHeatOutput = 1748;  // Nominal heat output
constexpr int Manufacturer = 237;        // Manufacturer
constexpr int Fuel = 353;                // Fuel
constexpr int Category = 455;            // Category
constexpr int PressureClass = 681;       // Pressure class
constexpr int Diameter = 697;            // Diameter
constexpr int Search = 701;              // Search
constexpr int To = 734;                  // to
constexpr int Condensate = 822;          // Condensate
constexpr int Requirements = 915;        // Requirements
constexpr int Approval = 951;            // Approval
constexpr int Type = 1084;               // Type
constexpr int CategoryWithPlural = 1300; // Category|Category
constexpr int Delete = 1507;             // Delete|Delete
constexpr int Draught = 1796;            // Draught
constexpr int SootFireResistance = 2133; // Soot-fire resistance
constexpr int SearchResults = 2185;      // Search results
constexpr int TemperatureClass = 2370;   // Temperature class
constexpr int ReverseSign = 2461;        // Reverse the sign
constexpr int Year = 2789;               // Year from
constexpr int Feature = 2790;            // Feature
} // namespace search_text

// The messages of the page.
namespace search_message {
constexpr std::int64_t EnterMakerOrNumber = 42314; // Enter a manufacturer or an approval number above and click the...
} // namespace search_message

// The selection lists of the rows.
namespace search_list {
constexpr std::int32_t HeaterMakers = 200000;
constexpr std::int32_t Fuels = 6050;
constexpr std::int32_t Years = 8731;
constexpr std::int32_t HeaterFeatures = 8732;
constexpr std::int32_t FlueCategories = 8014;
constexpr std::int32_t FlueMakers = 100000;
constexpr std::int32_t FlueFeatures = 8733;
constexpr std::int32_t PressureClasses = 8734;
constexpr std::int32_t CondensateResistance = 8152;
constexpr std::int32_t SootFireResistance = 8174;
} // namespace search_list

// Columns count 12 px each here, so the clear buttons start at 17 * 12 + 192 + 6 = 402 px.
constexpr std::int32_t kColumn = 17;
// The "to" row of a range stands on the row of its "from" row.
constexpr std::int32_t kToColumn = 25;
// The clear buttons stand right of the widest row (192 px input from the
// row column).
constexpr std::int32_t kClearLeft = kColumn * 12 + 192 + 6;
constexpr std::int32_t kNotSetK = 273; // a temperature of 273 K is "not set"

// Returns a reference, so a write through U() changes the user configuration itself and needs no
// copying back.
TUserCfg& U() { return UserCfg; }

// The comparison is strict: a bound that equals its "not set" value counts as not set, and so does
// an undefined number.
bool above(const TZahl& z, double limit) { return !f_IsUndefined(z.Value) && z.Value > limit; }

// -1 is the code of the "none" row. A selection that already has this code is left alone, text
// included, so a caller that must get rid of a leftover text has to clear it separately.
void clear_selection(TAuswahl& a)
{
    if (a.Code == -1) return;
    a.Code = -1;
    a.Text.clear();
}

// A bound's row was committed: an unusable value clears it, then the other
// bound follows when they cross.
void bound_changed(TZahl& changed, TZahl& other, bool changedIsLower, double notSet)
{
    ListCommitOnLeave = true;
    if (f_IsUndefined(changed.Value) || changed.Value < notSet) changed.Value = notSet;
    // A bound at its "not set" value leaves that side of the range open, so it can't cross the
    // other one and must not be pulled along.
    if (!above(changed, notSet) || !above(other, notSet)) return;
    const double lo = changedIsLower ? changed.Value : other.Value;
    const double hi = changedIsLower ? other.Value : changed.Value;
    // The bound just entered wins. With a range of 20 to 25, entering 30 as "from" gives 25 < 30,
    // so "to" becomes 30 as well and the range shrinks to one value.
    if (hi < lo) other.Value = changed.Value;
}

// Ties a setting id to its test and its reset. The maker rows have an empty Clear because clearing
// a maker also closes the gap in the list, which P_CbClearSearchSetting does itself. The
// temperature tests start at 273.5 K, so a value within half a kelvin above 273 still counts as
// not set. A new setting needs its row in kSettings: the array size follows the enum, and a
// missing row would leave an entry with null function pointers.
struct TSettingRow {
    std::int32_t Setting;
    bool (*IsSet)();
    void (*Clear)();
};

// clang-format off
const std::array<TSettingRow, ssSearchSettingCount - 1> kSettings{{
    {ssWerzCategory, [] { return U().WerzSuchKategorie.Code > 0; }, [] { clear_selection(U().WerzSuchKategorie); }},
    {ssWerzMaker1, [] { return U().WerzSuchHer[1].Code > 0 || !vx::trim_blanks(U().WerzSuchHerVerw[1].Text).empty(); }, [] {}},
    {ssWerzMaker2, [] { return U().WerzSuchHer[2].Code > 0 || !vx::trim_blanks(U().WerzSuchHerVerw[2].Text).empty(); }, [] {}},
    {ssWerzMaker3, [] { return U().WerzSuchHer[3].Code > 0 || !vx::trim_blanks(U().WerzSuchHerVerw[3].Text).empty(); }, [] {}},
    {ssWerzType, [] { return !U().WerzSuchFabrikat.Text.empty(); }, [] { U().WerzSuchFabrikat.Text.clear(); }},
    {ssWerzFuel, [] { return U().WerzSuchBrennstoff.Code > 0; }, [] { clear_selection(U().WerzSuchBrennstoff); }},
    {ssWerzYear, [] { return U().WerzSuchJahr.Code > 0; }, [] { clear_selection(U().WerzSuchJahr); }},
    {ssWerzFeature, [] { return U().WerzSuchMerkmal.Code > 0; }, [] { clear_selection(U().WerzSuchMerkmal); }},
    {ssWerzOutput, [] { return above(U().WerzSuchQNUG, 0) || above(U().WerzSuchQNOG, 0); },
     [] { U().WerzSuchQNUG.Value = U().WerzSuchQNOG.Value = 0; }},
    {ssWerzTemperature, [] { return above(U().WerzSuchTWUG, kNotSetK + 0.5) || above(U().WerzSuchTWOG, kNotSetK + 0.5); },
     [] { U().WerzSuchTWUG.Value = U().WerzSuchTWOG.Value = kNotSetK; }},
    {ssWerzDraught, [] { return above(U().WerzSuchPWUG, 0) || above(U().WerzSuchPWOG, 0); },
     [] { U().WerzSuchPWUG.Value = U().WerzSuchPWOG.Value = 0; }},
    {ssWerzDiameter, [] { return above(U().WerzSuchDUG, 0) || above(U().WerzSuchDOG, 0); },
     [] { U().WerzSuchDUG.Value = U().WerzSuchDOG.Value = 0; }},
    {ssSchoCategory, [] { return U().SchoSuchKategorie.Code > 0; }, [] { clear_selection(U().SchoSuchKategorie); }},
    {ssSchoMaker, [] { return U().SchoSuchHersteller.Code > 0; }, [] { clear_selection(U().SchoSuchHersteller); }},
    {ssSchoType, [] { return !U().SchoSuchFabrikat.Text.empty(); }, [] { U().SchoSuchFabrikat.Text.clear(); }},
    {ssSchoFeature, [] { return U().SchoSuchMerkmal.Code > 0; }, [] { clear_selection(U().SchoSuchMerkmal); }},
    {ssSchoTemperature, [] { return above(U().SchoSuchT, kNotSetK + 0.5); }, [] { U().SchoSuchT.Value = kNotSetK; }},
    {ssSchoPressure, [] { return U().SchoSuchNPH.Code > 0; }, [] { clear_selection(U().SchoSuchNPH); }},
    {ssSchoCondensate, [] { return U().SchoSuchDW.Code > 0; }, [] { clear_selection(U().SchoSuchDW); }},
    {ssSchoSootFire, [] { return U().SchoSuchSO.Code > 0; }, [] { clear_selection(U().SchoSuchSO); }},
}};
// clang-format on

const TSettingRow* setting_row(std::int32_t setting)
{
    for (const TSettingRow& r : kSettings)
        if (r.Setting == setting) return &r;
    // An id without a row gives null; both callers test for it before they use the row.
    return nullptr;
}

// i runs from 1 to 3. Code and both texts go together, because the test in kSettings takes a slot
// as used when either the code or the WerzSuchHerVerw text is there.
void clear_maker(int i)
{
    TUserCfg& u = U();
    u.WerzSuchHer[i].Code = -1;
    u.WerzSuchHer[i].Text.clear();
    u.WerzSuchHerVerw[i].Text.clear();
}

// The clear button beside the row placed at rowY.
void clear_button(TvxForm& form, std::int32_t rowY, std::int32_t setting)
{
    // The setting id travels in the button's Tag; P_CbClearSearchSetting reads it there to know
    // what to reset, so one handler serves all the clear buttons.
    TDatSB* b = P_SpeedButton(&form, {.Top = rowY - 1, .Left = kClearLeft, .Glyph = "Aw_Loe",
                                      .Hint = st[search_text::Delete],
                                      .OnClick = P_CbClearSearchSetting, .Tag = setting, .Width = 19, .Height = 19});
    // The state is worked out while the row is built. That is why the handlers that clear
    // something rebuild the page afterwards.
    if (b) b->SetEnabled(f_SearchSettingSet(setting));
}

// From and To point at the numbers in the user configuration, which must outlive the page. High
// limits both of them; the lower limit isn't stored but follows from Setting.
struct TRangeRow {
    std::string Caption;
    TZahl *From, *To;
    double High;
    TRowProc OnFrom, OnTo;
    std::int32_t Setting;
};

// "from" and "to" of a range on one row, the unit behind "to".
void range_row(TvxForm& form, std::int32_t& y, const TRangeRow& r)
{
    // The row builders move y on, so the starting position is kept for the clear button.
    const std::int32_t top = y;
    const double low = r.Setting == ssWerzTemperature ? kNotSetK : 0;
    // Both rows get their own copy of y, which puts them side by side instead of one below the
    // other.
    std::int32_t y1 = y, y2 = y;
    P_RowReal(&form, y1, kColumn,
              {.Layout = "N.R.0", .Caption = r.Caption, .Value = r.From, .OnCommit = r.OnFrom},
              {.RangeLow = low, .RangeHigh = r.High, .MinValue = low, .MaxValue = r.High});
    P_RowReal(&form, y2, kToColumn,
              {.Layout = "6.R.E", .Caption = st[search_text::To], .Value = r.To, .OnCommit = r.OnTo},
              {.RangeLow = low, .RangeHigh = r.High, .MinValue = low, .MaxValue = r.High});
    clear_button(form, top, r.Setting);
    // The next row starts below the taller of the two.
    y = std::max(y1, y2);
}

// The list offers a "none" row (-1) that can show a cleared setting.
bool has_none_row(std::int32_t listId)
{
    bool fromDataFile = false;
    // The rows are copies, so unscrambling one and cutting off its leading ";" leaves the list
    // itself as it was.
    for (std::string r : vx::list_rows(listId, fromDataFile)) {
        if (fromDataFile) P_UnscrambleText(r);
        if (!r.empty() && r.front() == ';') r.erase(0, 1);
        // The ";" belongs to the comparison: "-1;none" matches, while a code such as "-10;" does
        // not.
        if (r.rfind("-1;", 0) == 0) return true;
    }
    return false;
}

void select_row(TvxForm& form, std::int32_t& y, const std::string& caption, TAuswahl& value,
                std::vector<std::int32_t> lists, std::int32_t setting, TRowProc onCommit = P_CbSearchSettingChanged,
                const std::string& filter = {}, std::int32_t low = -1, std::int32_t high = 999999)
{
    // A cleared setting shows empty where its list has no "none" row
    // (rather than a row text that cannot be found).
    if (value.Code < 0 && !has_none_row(lists.front())) {
        // 0 means "not set" just as -1 does, since the tests in kSettings ask for a code above 0.
        // The filter therefore stays off and the clear button disabled. Note that building the
        // page writes this into the user configuration. Only the first list is examined, so lists
        // must not be empty.
        value.Code = 0;
        value.Text.clear();
    }
    const std::int32_t top = y;
    P_RowSelect(&form, y, kColumn,
                {.Layout = "N.16", .Caption = caption, .Value = &value, .OnCommit = onCommit},
                {.LowestCode = low, .HighestCode = high, .ListIds = std::move(lists), .ListFilter = filter});
    clear_button(form, top, setting);
}

void text_row(TvxForm& form, std::int32_t& y, const std::string& caption, TString& value, std::int32_t setting)
{
    // Trimmed before the clear button is made, because the type settings count as set when their
    // text isn't empty. An entry of three blanks becomes "" and leaves the button disabled.
    value.Text = vx::trim_blanks(value.Text);
    const std::int32_t top = y;
    P_RowString(&form, y, kColumn,
                {.Layout = "N.16", .Caption = caption, .Value = &value, .OnCommit = P_CbSearchSettingChanged});
    clear_button(form, top, setting);
}

void search_button(TvxForm& form, std::int32_t& y)
{
    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    P_RowButton(&form, y, kColumn,
                {.Layout = "N.P26", .Caption = st[search_text::Search]},
                {.Height = 25, .OnExecute = P_CbStartProductSearch, .Glyph = "SB_Search"});
    P_HalfRow(y);
}

void heater_settings(TvxForm& form, std::int32_t& y)
{
    TUserCfg& u = U();
    // clear_selection would skip a selection that already has the code -1, so a leftover text is
    // removed here directly.
    if (u.WerzSuchKategorie.Code == -1) u.WerzSuchKategorie.Text.clear();
    // The category has a commit handler of its own, which drops a chosen fuel that the new
    // category doesn't allow.
    select_row(form, y, st[search_text::CategoryWithPlural], u.WerzSuchKategorie, {f_AwlIdWerzCategory()},
               ssWerzCategory,
               P_CbWerzSearchCategory, {}, -1, 100);
    for (int i = 1; i <= 3; ++i) {
        const std::string caption = i == 1 ? st[search_text::Manufacturer]
                                           : f_Text1(st[search_text::Manufacturer]) + " " + std::to_string(i);
        // Slot i gets the id ssWerzMaker1 + i - 1, so the three maker ids must stay consecutive
        // and in this order. P_CbClearSearchSetting computes the slot back from the id: the third
        // id gives slot 3.
        select_row(form, y, caption, u.WerzSuchHer[i], {search_list::HeaterMakers}, ssWerzMaker1 + i - 1);
    }
    text_row(form, y, st[search_text::Type], u.WerzSuchFabrikat, ssWerzType);
    std::string fuels;
    // The fuel list is narrowed to the letters of the chosen category. Without a category the
    // filter stays empty.
    if (u.WerzSuchKategorie.Code > 0) P_KategorieFuelLetters(u.WerzSuchKategorie.Code, fuels);
    select_row(form, y, st[search_text::Fuel], u.WerzSuchBrennstoff, {search_list::Fuels}, ssWerzFuel,
               P_CbSearchSettingChanged, fuels);
    select_row(form, y, st[search_text::Year], u.WerzSuchJahr, {search_list::Years}, ssWerzYear);
    select_row(form, y, st[search_text::Feature], u.WerzSuchMerkmal, {search_list::HeaterFeatures}, ssWerzFeature);

    P_HalfRow(y);
    P_SeparatorRow(&form, y, 1);
    range_row(form, y, {st[search_text::NominalHeatOutput], &u.WerzSuchQNUG, &u.WerzSuchQNOG, 1000,
               P_CbOutputFrom, P_CbOutputTo, ssWerzOutput});
    range_row(form, y,
              {st[search_text::FlueGasTemperature], &u.WerzSuchTWUG, &u.WerzSuchTWOG, 1273,
               P_CbTemperatureFrom, P_CbTemperatureTo,
               ssWerzTemperature});
    range_row(form, y,
              {st[search_text::Draught], &u.WerzSuchPWUG, &u.WerzSuchPWOG, 1000, P_CbDraughtFrom,
               P_CbDraughtTo, ssWerzDraught});
    // The row below knows just the two values 1 and -1, so everything other than -1 is turned into
    // 1 before it is shown. The row is visible only while a draught bound is set, as the sign has
    // no meaning without one.
    if (u.WerzSuchPWVZ.Code != -1) u.WerzSuchPWVZ.Code = 1;
    P_RowAlternative(&form, y, kColumn,
                     {.Caption = st[search_text::ReverseSign], .Value = &u.WerzSuchPWVZ,
                      .OnCommit = P_CbSearchSettingChanged,
                      .Visible = f_SearchSettingSet(ssWerzDraught)},
                     {.Alternative1 = 1, .Alternative2 = -1, .Text = "+~-|+~-"});
    range_row(form, y,
              {st[search_text::Diameter], &u.WerzSuchDUG, &u.WerzSuchDOG, 10, P_CbDiameterFrom,
               P_CbDiameterTo, ssWerzDiameter});
}

void flue_settings(TvxForm& form, std::int32_t& y)
{
    TUserCfg& u = U();
    select_row(form, y, st[search_text::Category], u.SchoSuchKategorie, {search_list::FlueCategories}, ssSchoCategory);
    select_row(form, y, st[search_text::Manufacturer], u.SchoSuchHersteller, {search_list::FlueMakers}, ssSchoMaker);
    text_row(form, y, st[search_text::Type], u.SchoSuchFabrikat, ssSchoType);
    select_row(form, y, st[search_text::Feature], u.SchoSuchMerkmal, {search_list::FlueFeatures}, ssSchoFeature);
    const std::int32_t top = y;
    // A single value rather than a range, so the row is built here and not by range_row. Its
    // lowest entry, 273 K, is the one that stands for "not set".
    P_RowReal(&form, y, kColumn,
              {.Layout = "N.R.E", .Caption = st[search_text::TemperatureClass], .Value = &u.SchoSuchT,
               .OnCommit = P_CbFlueTemperatureClass},
              {.RangeLow = kNotSetK, .RangeHigh = 1273, .MinValue = kNotSetK, .MaxValue = 1273});
    clear_button(form, top, ssSchoTemperature);
    select_row(form, y, st[search_text::PressureClass], u.SchoSuchNPH, {search_list::PressureClasses}, ssSchoPressure);
    select_row(form, y, st[search_text::Condensate], u.SchoSuchDW, {search_list::CondensateResistance},
               ssSchoCondensate);
    select_row(form, y, st[search_text::SootFireResistance], u.SchoSuchSO, {search_list::SootFireResistance},
               ssSchoSootFire);
}

} // namespace

bool f_SearchSettingSet(std::int32_t setting)
{
    // An unknown id counts as not set. Besides the clear buttons, the sign row of the draught
    // relies on this answer for its visibility.
    const TSettingRow* r = setting_row(setting);
    return r && r->IsSet();
}

namespace {
constexpr std::int32_t kSearchPageRows = 30;
} // namespace

void PA_ProductSearchHeaters(TvxForm& form) { PA_ProductSearchForm(form, 1); }

// kind 1 builds the heat-generator search, any other value the flue-product search. The order of
// the steps matters: each row moves y on, and the height of the result list is taken from what is
// left below the last one.
void PA_ProductSearchForm(TvxForm& form, int kind)
{
    std::int32_t band = 0;
    // As high as the input area below the main window (30 rows): the hits
    // take what the settings leave, at least eight lines, and the page
    // scrolls where the settings leave less.
    P_PageGeometry(form, -1, -1, 64, kSearchPageRows, band, false);
    // The search settings belong to the user, not to the project.
    ProjectPageActive = false;
    std::int32_t y = 12;
    auto& s = vx::gProductSearch;
    if (kind == 1) {
        heater_settings(form, y);
    } else {
        flue_settings(form, y);
    }
    search_button(form, y);
    // Only the flue search can derive its settings from the heat generators of the project.
    if (kind != 1) {
        P_RowButton(&form, y, kColumn,
                    {.Layout = "N.P26", .Caption = st[search_text::Requirements]},
                    {.Height = 25, .OnExecute = P_CbSchoRequirementsFromHeaters, .Glyph = "SB_Ab_Wer"});
        P_HalfRow(y);
    }
    // The hits take the free height, at least eight lines: a form shorter
    // than the settings and that scrolls.
    const std::int32_t height = std::max(f_FreeHeightBelow(form, y, 1.5), 8 * f_LineHeight());
    // Every build searches anew.
    ListRefillRequest = true;
    TMV* list = nullptr;
    // The two branches differ in their records and handlers. The codes of the chosen hit are
    // expected in the three FillRecs records, from which the take-over handlers read them; Value
    // names the type record a second time.
    if (kind == 1) {
        list = P_RowList(&form, y, kColumn,
                  {.Layout = "N.X", .Caption = st[search_text::SearchResults], .Value = &s.WerzChosenTyp,
                   .OnCommit = P_WerzSearchTakeOver,
                   .OnList = P_SearchHeaters},
                         {.Height = height, .OnExecute = P_ShowWerzInfo,
                          .FillRecs = {&s.WerzChosenKategorie, &s.WerzChosenHersteller, &s.WerzChosenTyp}});
    } else {
        list = P_RowList(&form, y, kColumn,
                  {.Layout = "N.X", .Caption = st[search_text::SearchResults], .Value = &s.SchoChosenTyp,
                   .OnCommit = P_SchoSearchTakeOver,
                   .OnList = P_SearchFlueProducts},
                         {.Height = height, .OnExecute = P_ShowSchoInfo,
                          .FillRecs = {&s.SchoChosenKategorie, &s.SchoChosenHersteller, &s.SchoChosenTyp}});
    }
    // Maker, designation and output each in a column of its own: a maker
    // name has up to 20 characters, a designation up to 46.
    vx::search_list_columns(list, 150, 430);
}

void vx::search_list_columns(TMV* list, std::int32_t x1, std::int32_t x2)
{
    // A null list is accepted, so a caller can pass on the result of P_RowList unchecked. The
    // picture and the first column have fixed places; x1 and x2 are the starts of the second and
    // third columns.
    if (!list) return;
    list->P_SetPictureX(0, 6);
    list->P_SetColumnX(0, 28);
    list->P_SetColumnX(1, x1);
    list->P_SetColumnX(2, x2);
}

bool f_FlueSearchRestricted()
{
    // One entry in either of the two group lists of the current item is enough. The page builder
    // and the take-over both ask here, so that no product can be taken over where the search isn't
    // offered.
    return !P_ProductGroupList(1, CurrentAKItem).empty() || !P_ProductGroupList(2, CurrentAKItem).empty();
}

void PA_ProductSearchResults(TvxForm& form)
{
    clear_selection(U().SchoSuchKorr);
    // Needed besides clear_selection, which keeps the text when the code is already -1.
    U().SchoSuchKorr.Text.clear();
    // In this case the page shows just the message: no settings, no result list and so no search.
    if (f_FlueSearchRestricted()) {
        ProjectPageActive = false;
        std::int32_t band = 0;
        P_PageGeometry(form, -1, -1, 64, -1, band, false);
        std::int32_t y = 12;
        P_LabelRight(&form, y, 3, f_MeldText(search_message::EnterMakerOrNumber));
        return;
    }
    PA_ProductSearchForm(form, 2);
}

// ---- handlers --------------------------------------------------------------------------

void P_CbSearchSettingChanged() { ListCommitOnLeave = true; }

void P_CbWerzSearchCategory()
{
    ListCommitOnLeave = true;
    TUserCfg& u = U();
    // Without a chosen fuel there is nothing that could contradict the new category.
    if (u.WerzSuchBrennstoff.Code <= 0) return;
    std::string letters;
    P_KategorieFuelLetters(u.WerzSuchKategorie.Code, letters);
    const std::string fuel = f_FuelLetter(u.WerzSuchBrennstoff.Code);
    // The fuel is dropped only when both sides are known. If either the fuel letter or the letters
    // of the category are empty, the choice stays. For example, a fuel with the letter "G" is
    // cleared when the category gives "HK" and kept when it gives "GH".
    if (!fuel.empty() && !letters.empty() && letters.find(fuel) == std::string::npos) {
        u.WerzSuchBrennstoff.Code = -1;
        u.WerzSuchBrennstoff.Text.clear();
    }
}

// Each pair of handlers passes the committed bound first and the partner second; the flag tells
// whether the committed one is the lower bound. Swapping the first two arguments would let the old
// value win over the new entry.
void P_CbOutputFrom() { bound_changed(U().WerzSuchQNUG, U().WerzSuchQNOG, true, 0); }
void P_CbOutputTo() { bound_changed(U().WerzSuchQNOG, U().WerzSuchQNUG, false, 0); }
void P_CbTemperatureFrom() { bound_changed(U().WerzSuchTWUG, U().WerzSuchTWOG, true, kNotSetK); }
void P_CbTemperatureTo() { bound_changed(U().WerzSuchTWOG, U().WerzSuchTWUG, false, kNotSetK); }
void P_CbDraughtFrom() { bound_changed(U().WerzSuchPWUG, U().WerzSuchPWOG, true, 0); }
void P_CbDraughtTo() { bound_changed(U().WerzSuchPWOG, U().WerzSuchPWUG, false, 0); }
void P_CbDiameterFrom() { bound_changed(U().WerzSuchDUG, U().WerzSuchDOG, true, 0); }
void P_CbDiameterTo() { bound_changed(U().WerzSuchDOG, U().WerzSuchDUG, false, 0); }

void P_CbFlueTemperatureClass()
{
    ListCommitOnLeave = true;
    TZahl& t = U().SchoSuchT;
    // There is no partner bound to adjust here. An undefined or too low entry simply becomes 273
    // K, which means "not set".
    if (f_IsUndefined(t.Value) || t.Value < kNotSetK) t.Value = kNotSetK;
}

void P_CompactSearchMakers()
{
    TUserCfg& u = U();
    // Closes the gaps so that the used slots come first, in their old order. Slot 2 is examined
    // before slot 1, so one pass is enough. With only slot 3 used, the first round moves it to
    // slot 2 and the second round to slot 1.
    for (int i = 3; i >= 2; --i) {
        // A slot with a text but no maker code is in use too and must not be overwritten.
        if (u.WerzSuchHer[i - 1].Code > 0 || !vx::trim_blanks(u.WerzSuchHerVerw[i - 1].Text).empty()) continue;
        for (int j = i - 1; j < 3; ++j) {
            u.WerzSuchHer[j] = u.WerzSuchHer[j + 1];
            u.WerzSuchHerVerw[j] = u.WerzSuchHerVerw[j + 1];
        }
        // After the shift the last slot still holds a copy of what moved to slot 2, so without
        // this the same maker would be there twice.
        clear_maker(3);
    }
}

void P_CbClearSearchSetting(TDatSB& button)
{
    ListCommitOnLeave = true;
    const std::int32_t s = button.Tag;
    // Makers are handled before the table is consulted, because their Clear entries do nothing.
    // The range test again relies on consecutive maker ids.
    if (s >= ssWerzMaker1 && s <= ssWerzMaker3) {
        clear_maker(s - ssWerzMaker1 + 1);
        P_CompactSearchMakers();
    } else if (const TSettingRow* r = setting_row(s)) {
        r->Clear();
    }
    P_RefreshPage(false, {});
}

void P_CbStartProductSearch()
{
    ListCommitOnLeave = true;
    // The commit comes before the refresh, so that a value still being typed is in the user
    // configuration when the rebuilt page searches.
    P_CommitActiveElement(false);
    P_RefreshPage(false, {});
}

void P_CbSchoRequirementsFromHeaters()
{
    ListCommitOnLeave = true;
    TUserCfg& u = U();
    // The feature and the condensate filter are reset, since nothing here derives them. Category,
    // maker and type stay as the user set them.
    clear_selection(u.SchoSuchMerkmal);
    double t = kNotSetK;
    // The lowest demands, which remain when the project has no heat generator: pressure code 10 /
    // 10 = 1 and soot-fire code 1, with the temperature at "not set".
    std::int32_t pressure = 10, sootFire = 1;
    // The flue has to suit every heat generator, so the highest demand of each kind counts. They
    // are numbered from 1, and the clamp keeps the index within 30.
    for (int w = 1; w <= std::clamp(EDaten.E2B.WerzEN, 0, 30); ++w) {
        const double tw = EDaten.WerzE[w].TW[2].Value;
        // Cut to whole kelvins: 433.7 gives 433. An undefined temperature is passed over and
        // doesn't disturb the maximum.
        if (!f_IsUndefined(tw)) t = std::max(t, std::trunc(tw));
        pressure = std::max(pressure, f_WerzPressureClass(w));
        sootFire = std::max(sootFire, f_WerzFuelClassB(w));
    }
    u.SchoSuchT.Value = t;
    // The class comes in tens, the list code in ones: 20 gives code 2. The text of the old choice
    // is cleared with it, since it would no longer match the code.
    u.SchoSuchNPH.Code = pressure / 10;
    u.SchoSuchNPH.Text.clear();
    clear_selection(u.SchoSuchDW);
    u.SchoSuchSO.Code = sootFire;
    u.SchoSuchSO.Text.clear();
    P_RefreshPage(false, {});
}

// ---- take-over ------------------------------------------------------------------------

void P_WerzSearchTakeOver()
{
    auto& s = vx::gProductSearch;
    const std::int32_t category = s.WerzChosenKategorie.Code, type = s.WerzChosenTyp.Code;
    std::int32_t maker = s.WerzChosenHersteller.Code;
    // The empty-result and cap rows carry no product.
    if (category <= 0 || maker <= 0 || type <= 0) return;
    for (int i = 1; i <= 3; ++i)
        if (U().WerzSuchHer[i].Code > 0) {
            maker = U().WerzSuchHer[i].Code;
            break;
        }
    // The number of the heat generator is fixed before the page changes, so the hit goes to the
    // one that was current during the search.
    const int n = f_CurrentWerzNo();
    P_GotoPage(page_id::Heater, false, false);
    TWerzE& w = EDaten.WerzE[n];
    // The category handler runs only on a real change; a hit of the same category leaves the
    // preselection untouched.
    if (w.KategorieVorwahl.Code != category) {
        w.KategorieVorwahl.Code = category;
        P_WerzCategoryChosen();
    }
    w.Hersteller.Code = maker;
    P_HeaterMakerName(maker, w.Hersteller.Text);
    P_WerzMakerChosen();
    P_SetModified(true);
    P_RefreshPage(false, {});
    // The type comes last, by its code and on CurrentForm. The refresh before it has rebuilt the
    // page with the new category and maker, so the type is looked up for these and not for the old
    // ones.
    f_SelectListValue(&w.Typ, CurrentForm, false, type);
}

void P_SchoSearchTakeOver()
{
    if (f_FlueSearchRestricted()) return;
    auto& s = vx::gProductSearch;
    const std::int32_t category = s.SchoChosenKategorie.Code, type = s.SchoChosenTyp.Code;
    std::int32_t maker = s.SchoChosenHersteller.Code;
    if (category <= 0 || maker <= 0 || type <= 0) return;
    if (U().SchoSuchHersteller.Code > 0) maker = U().SchoSuchHersteller.Code;
    // Keeps the index into AKManE within 0..95, whatever the current item is.
    const int item = std::clamp(CurrentAKItem, 0, 95);
    P_GotoPage(page_id::ChimneyProduct, false, false);
    TAKManE& a = EDaten.AKManE[item];
    // The search uses category codes of its own, so the code is converted before it goes into the
    // project; the maker number is taken as it is.
    a.Kategorie.Code = f_SKatNormCode(category);
    a.Hersteller.Code = maker;
    P_FlueMakerName(maker, a.Hersteller.Text);
    // Removes the previous product, which would otherwise stand beside the new maker until the new
    // type is selected below.
    a.Typ.Code = 0;
    a.Typ.Text.clear();
    P_SetModified(true);
    P_RefreshPage(false, {});
    f_SelectListValue(&a.Typ, CurrentForm, false, type);
}

// ---- info pop-ups -----------------------------------------------------------------------

namespace {

// The pop-up stands below the top edge of the result row, right-aligned
// with it.
void place_beside_list(vx::widgets::TForm& popup, int width, int height)
{
    // The size is set first, so the pop-up has it even when no active list is found; it then stays
    // where it was.
    popup.SetBounds(popup.Left(), popup.Top(), width, height);
    TMV* list = f_ActiveElement();
    if (list && list->f_Form()) {
        const TvxForm& f = *list->f_Form();
        // Right edge of the list in the coordinates of the pop-up. With the form at 100, the list
        // at 204 and a width of 600 this is 904, so a pop-up 388 wide starts at 516. A start left
        // of 0 is moved to 0.
        const int right = f.Left() + list->Left + list->Width;
        popup.SetBounds(std::max(0, right - width), f.Top() + list->Top + f_LineHeight(), width, height);
    }
}

void set_cell(TWerzInfoForm& f, int column, int row, const std::string& text, bool bold = false)
{
    vx::widgets::TLabel& l = f.Cell(column, row);
    vx::widgets::TFont font = l.Font();
    // The style is written in both cases, so a cell that was bold in an earlier display becomes
    // plain again.
    font.Style = bold ? static_cast<std::uint8_t>(vx::widgets::TFontStyle::Bold) : 0;
    l.SetFont(font);
    l.SetCaption(text);
}

} // namespace

void P_ShowWerzInfo()
{
    if (!vx::gForms.HasUserInterface) return;
    // Fields of the hit from field 11 on: category; maker; type; the tail.
    const std::vector<std::string> f = vx::search_fields(ChosenRowInfo, 4);
    // Rows such as the empty-result row have no type number; search_number then gives -1 and no
    // pop-up opens.
    if (vx::search_number(f[2]) <= 0) return;
    // The tail has to be unscrambled before it is split, since its fields can't be told apart as
    // read from the list.
    const std::string tail = f_UnscrambleText(f[3]);
    TWerzInfoForm& info = P_CreateWerzInfoForm();
    // The loop further down doesn't write every label in each case, so texts of a previously shown
    // product are wiped first.
    for (auto& l : info.InfoLabels) l->SetCaption("");
    set_cell(info, 0, 0, ChosenRowColumns[0], true);
    set_cell(info, 0, 1, ChosenRowColumns[1]);
    // Caption, value at nominal load, unit, value at minimum load.
    struct TInfoRow {
        std::int32_t Caption;
        std::string Value, Unit, Minimum;
    };
    std::string output = ChosenRowColumns[2];
    // The unit has a cell of its own, and shown() can format the value only as a bare number:
    // "12.5 kW" becomes "12.5".
    if (output.size() > 3 && output.compare(output.size() - 3, 3, " kW") == 0) output.resize(output.size() - 3);
    const TInfoRow rows[] = {
        {search_text::NominalHeatOutput, output, "kW", f_SemiField(tail, 2)},
        {851, f_SemiField(tail, 3), "%", ""},
        {49, f_SemiField(tail, 4), "g/s", f_SemiField(tail, 5)},
        {63, f_SemiField(tail, 6), "\xB0" "C", f_SemiField(tail, 7)},
        {1796, f_SemiField(tail, 9), "Pa", ""},
        {697, f_SemiField(tail, 8), "mm", ""},
    };
    // The search list stores numbers with a point; they are shown as every
    // number of the program is.
    const auto shown = [](const std::string& raw) {
        // A field that is no number is shown as it was read instead of being lost.
        const double v = f_StrToReal(raw);
        return f_IsUndefined(v) ? raw : f_RealToStr(v);
    };
    // Rows 0 and 1 already hold the first two columns of the chosen hit.
    int r = 2;
    for (const TInfoRow& row : rows) {
        set_cell(info, 0, r, f_Text1(st[row.Caption]), true);
        set_cell(info, 1, r, shown(row.Value));
        set_cell(info, 2, r, row.Value.empty() ? "" : row.Unit);
        // The value at minimum load carries its unit in the same cell, because the unit column
        // belongs to the nominal value. Where a value is missing, its unit is left out too.
        set_cell(info, 3, r, row.Minimum.empty() ? "" : shown(row.Minimum) + " " + row.Unit);
        ++r;
    }
    place_beside_list(info, 388, 9 * f_LineHeight() + 4);
    info.Show();
}

void P_ShowSchoInfo()
{
    if (!vx::gForms.HasUserInterface) return;
    // From field 11 on: category; maker; kept; approval; kept; kept; second
    // approval; classes.
    const std::vector<std::string> f = vx::search_fields(ChosenRowInfo, 8);
    // The test is on the maker number here, as the flue hit has no type field at this place.
    if (vx::search_number(f[1]) <= 0) return;
    TSchoInfoForm& info = P_CreateSchoInfoForm();
    info.Memo.Clear();
    info.Memo.AddLine(ChosenRowColumns[0]);
    info.Memo.AddLine(ChosenRowColumns[1]);
    for (auto& l : info.Labels) l->SetCaption("");
    info.Labels[0]->SetCaption(f_Text1(st[search_text::TemperatureClass]));
    info.Labels[4]->SetCaption(f[7]);
    info.Labels[1]->SetCaption(f_Text1(st[search_text::Approval]));
    // The second approval is added after a comma only when it has at least three characters, so a
    // blank or a short filler leaves no dangling comma.
    info.Labels[5]->SetCaption(f[3] + (f[6].size() >= 3 ? ", " + f[6] : ""));
    place_beside_list(info, 388, 6 * f_LineHeight() + 4);
    info.Show();
}

void P_RegisterSearchPages()
{
    // A builder receives the form alone, so the heat-generator page is registered through the
    // small wrapper that supplies the kind.
    P_RegisterPageBuilder(page_id::HeaterProductSearch, PA_ProductSearchHeaters);
    P_RegisterPageBuilder(page_id::ProductSearchResults, PA_ProductSearchResults);
    P_RegisterPageBuilder(page_id::ProjectSearch, PA_ProjectSearch);
}
