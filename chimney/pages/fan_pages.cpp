/*
 * Builds the page on which the fans are ticked and chosen from the catalogue, and the two pages
 * that edit a fan's characteristic curve beside its diagram. Both fans run through the same code,
 * fan_block and curve_page, with a FanSide record supplying what differs. The rows are bound
 * straight to the fan records in EDaten.KonzepE, so the pages share their state through the
 * project data and not through each other. Each builder lays out from top to bottom by handing on
 * y, which the row functions advance. The set speed is settled before the rows and captions that
 * show it are built.
 */
#include "chimney/pages/fan_pages.h"

#include "calc/predicates/heater_predicates.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "chimney/pages/accessory_rows.h"
#include "chimney/fan_curves.h"
#include "chimney/fan_options.h"
#include "chimney/outlet_designation.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "print/print_service.h"
#include "shell/shell_service.h"
#include "texts/captions/composite_texts.h"
#include "texts/format/value_format.h"
#include "texts/languages/languages.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/forms/screen_metrics.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

// The texts of the fan pages, by their number in the text table.
namespace fan_text {
constexpr int SetSpeed = 605;              // Set speed: %%
constexpr int Speed = 645;                 // Speed
constexpr int SecondFan = 720;             // Second fan
constexpr int Manufacturer = 1166;         // Manufacturer
constexpr int Information = 1253;          // Information
constexpr int CharacteristicCurves = 1344; // Characteristic curves
constexpr int Accessory = 1392;            // Accessory | Accessories
constexpr int FlueGasFan = 1396;           // Flue-gas fan
constexpr int Data = 1909;                 // Data
constexpr int Type = 2420;                 // Type
constexpr int Present = 2565;              // present
} // namespace fan_text

// The help topics (F1) of the rows.
namespace fan_help {
constexpr std::int32_t FlueGasFanPresent = 4400;
constexpr std::int32_t FlueGasFanMaker = 4410;
constexpr std::int32_t FlueGasFanType = 4411;
constexpr std::int32_t FlueGasFanCurve = 4470;
constexpr std::int32_t SecondFanPresent = 4480;
constexpr std::int32_t SecondFanCurve = 4482;
constexpr std::int32_t SecondFanMaker = 4490;
constexpr std::int32_t SecondFanType = 4491;
// the coefficients a0 to a4 of the curve: 4430 + i
constexpr std::int32_t CurveCoefficients = 4430;
constexpr std::int32_t VolumeFlowMin = 4440;
constexpr std::int32_t VolumeFlowMax = 4442;
constexpr std::int32_t Speed = 4450;
} // namespace fan_help

// The selection lists of the rows.
namespace fan_list {
// the rules for the minimum output in homes and elsewhere
constexpr std::int32_t DomesticOutputRules = 1312;
constexpr std::int32_t CommercialOutputRules = 1322;
// the coefficients a0 to a4 of the curve: 4430 + i
constexpr std::int32_t CurveCoefficients = 4430;
constexpr std::int32_t VolumeFlows = 4440;
constexpr std::int32_t Speed = 4450;
constexpr std::int32_t Makers = 100000;
} // namespace fan_list

// The messages the fan pages show.
namespace fan_message {
// "For an open fireplace the minimum output after %% applies."
constexpr std::int64_t OpenFireplaceMinimumOutput = 41000;
} // namespace fan_message

constexpr std::int32_t kChoiceColumn = 16, kCurveColumn = 13, kNoteColumn = 22;
// The choice rows accept negative codes too. Such a code gets no info button and leaves the curve
// fields in state 0, and a maker with a negative code is sent to the general type list.
constexpr std::int32_t kHighestCode = 2147483647, kLowestCode = -999999;
constexpr std::int32_t kFanTypeLists = 800000;

using vx::text;

// What differs between the flue-gas fan and the second fan on the pages.
struct FanSide {
    // A function and not a reference: the record is fetched at each page build, so the constant
    // tables below hold no link into the project data.
    TSKV& (*fan)();
    int Title;                 // text of the fan's name
    const char* MakerFilter;   // category letter of the maker list
    const char* TypeFilter;    // category letter of the type list
    std::int32_t MakerTopic, TypeTopic, CurveTopic;
    // The page opened by the button at the foot of the fan's block.
    std::uint8_t CurvePage;
    TRowProc MakerChanged, TypeChanged;
    void (*MakerInfo)();
    void (*TypeInfo)();
    void (*Diagram)(TDiagRec&, int);
    // Settles the branches that have no field of their own: which presence code is read, which
    // info buttons are used, and whether the heading may go without the fan's name.
    bool FlueGasFan;
};

TSKV& skv() { return EDaten.KonzepE.SKV; }
TSKV& vev() { return EDaten.KonzepE.VEV; }

// The values are matched to the fields by position. Neighbours such as the three topics or the two
// filters share a type, so a swapped pair still compiles.
const FanSide kSkvSide{skv, fan_text::FlueGasFan, "R", "K", fan_help::FlueGasFanMaker, fan_help::FlueGasFanType,
                       fan_help::FlueGasFanCurve, page_id::FanCurveSkv, P_SKVMakerChosen, P_SKVTypeChosen,
                       P_ShowSKVMakerInfo, P_ShowSKVTypeHelp, P_SKVKennlinienDiagram, true};
// The second fan has the same letter for makers and types, while the flue-gas fan needs two
// different ones.
const FanSide kVevSide{vev, fan_text::SecondFan, "Q", "Q", fan_help::SecondFanMaker, fan_help::SecondFanType,
                       fan_help::SecondFanCurve, page_id::FanCurveVev, P_VEVMakerChosen, P_VEVTypeChosen,
                       P_ShowVEVMakerInfo, P_ShowVEVTypeHelp, P_VEVKennlinienDiagram, false};

// The buttons call back with a TDatSB&, the info procedures take no argument; these four adapt the
// one to the other.
void click_skv_maker(TDatSB&) { P_ShowSKVMakerInfo(); }
void click_vev_maker(TDatSB&) { P_ShowVEVMakerInfo(); }
void click_skv_type(TDatSB&) { P_ShowSKVTypeHelp(); }
void click_vev_type(TDatSB&) { P_ShowVEVTypeHelp(); }

// Code 2 alone stands for speed control. Any other code, 0 included, hides the speed row and ties
// the fan to its catalogue speed.
bool speed_controlled(const TSKV& f) { return f.Regelbar.Code == 2; }

// The list of the maker's fan types; a maker code read from a damaged file
// names no list of its own (and must not overflow the list number).
std::int32_t fan_type_list(std::int32_t maker)
{
    // Maker 57 gives list 800057 and maker 99999 gives 899999; 0, a negative code or 100000 gives
    // the bare 800000.
    return maker > 0 && maker < 100000 ? kFanTypeLists + maker : kFanTypeLists;
}

// A stored set speed outside the range of the fan's catalogue row, put
// back to the catalogue speed: stored, lowest, highest, catalogue speed.
constexpr std::int32_t kMeldStoredSpeedReplaced = 97420;

// A controlled fan keeps a set speed between half its least and twice its
// largest speed; a fan without control runs at its catalogue speed. A
// stored speed outside that range (a file edited by hand, a catalogue row
// changed since) is replaced by the catalogue speed, and the user is told
// which speed was replaced by which. A speed never given (0, undefined) is
// the catalogue speed without a word.
void settle_speed(TSKV& f)
{
    if (speed_controlled(f)) {
        const double n = f.Drehzahl.Value;
        // With catalogue limits of 1000 and 2800 the speed may lie from 500 to 5600, both ends
        // included: 500 stays, 450 is replaced.
        const double lo = 0.5 * f.DrehzahlMin.Value, hi = 2 * f.DrehzahlMax.Value;
        if (n >= lo && n <= hi) return;
        // A stored speed that already equals the catalogue speed is passed over as well, since the
        // message would report a number replaced by itself.
        if (!f_IsUndefined(n) && !f_RealEQ(n, 0) && !f_RealEQ(n, f.Drehzahl0.Value)) {
            const auto shown = [&f](double v) {
                // Works on a copy, so the quantity and unit filled in for the text do not reach
                // the project record.
                TZahl z = f.Drehzahl;
                // Records of old projects carry no quantity: a speed is in 1/min.
                if (z.Quantity == 0) {
                    z.Quantity = vx::qSpeed;
                    z.Unit = 1;
                }
                z.Value = v;
                return f_FmtValueRecUnit(z);
            };
            // The limits told to the user are the widened ones that were tested, not the
            // catalogue's own least and largest speed.
            P_SetMeldById(mkWarning, text(fan_text::Speed), kMeldStoredSpeedReplaced,
                          {shown(n), shown(lo), shown(hi), shown(f.Drehzahl0.Value)});
        }
        // The state is left as it is, unlike in the branch below. Should the catalogue speed
        // itself lie outside the limits, each build comes back here, and the equality test above
        // keeps it silent.
        f.Drehzahl.Value = f.Drehzahl0.Value;
    } else {
        // This runs at each build, so a speed entered while the fan was controlled is lost once
        // the page is built without control.
        f.Drehzahl.Value = f.Drehzahl0.Value;
        f.Drehzahl.State = 129;
    }
}

void speed_row(TvxForm& form, std::int32_t& y, std::int32_t column, TSKV& f)
{
    // The row is built for an uncontrolled fan too, but hidden. MinValue and MaxValue are the
    // limits of settle_speed and must change together with them; otherwise a speed accepted here
    // would be replaced at the next build.
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = text(fan_text::Speed), .Value = &f.Drehzahl, .InfoIds = {fan_help::Speed},
               .OnCommit = P_AccessoryRowChanged, .Visible = speed_controlled(f)},
              {.RangeLow = f.DrehzahlMin.Value, .RangeHigh = f.DrehzahlMax.Value, .MinValue = 0.5 * f.DrehzahlMin.Value,
               .MaxValue = 2 * f.DrehzahlMax.Value, .ListIds = {fan_list::Speed}});
}

// The top must be the row's y saved before the row was built, because the row builders move y on
// to the next row.
void info_button(TvxForm& form, std::int32_t top, std::int32_t left, TButtonProc click)
{
    P_SpeedButton(&form, {.Top = top - 4, .Left = left, .Glyph = "SB_Info", .Hint = st[fan_text::Information],
                          .OnClick = click});
}

// Builds the block in stages and leaves early: the heading in any case, maker and type if the fan
// is present and f_NotEdition90() holds, then speed, note and curve button if the fan is also
// active.
void fan_block(TvxForm& form, std::int32_t& y, const FanSide& side, bool active)
{
    TSKV& f = side.fan();
    // The flue-gas fan's name is left out where the installation is not a single line, because the
    // choice page then offers no second fan to tell it from.
    if (!side.FlueGasFan || f_SingleLineInstallation()) {
        std::int32_t hy = y;
        P_Label(&form, hy, 10, "[@F+]" + text(side.Title), -1, vx::gForms.Colours.LeftHeadingText,
                static_cast<std::uint8_t>(vx::widgets::TFontStyle::Bold), 'R', true, 0);
        y = hy;
    }
    P_HalfRow(y);
    // Presence is tested here although PA_AccessoryFans has done so, because the block builders
    // are also open to other callers through the header.
    const bool present = (side.FlueGasFan ? EDaten.KonzepE.SKVVorh.Code : EDaten.KonzepE.VEVVorh.Code) == 2;
    if (!present || !f_NotEdition90()) return;

    const bool info = f_InfoTextsAvailable();
    const std::int32_t makerTop = y;
    P_RowSelect(&form, y, kChoiceColumn,
                {.Layout = "N.X1", .Caption = text(fan_text::Manufacturer), .Value = &f.Hersteller,
                 .InfoIds = {side.MakerTopic},
                 .OnCommit = side.MakerChanged, .OnList = P_FillEditionMakerList},
                {.LowestCode = kLowestCode, .HighestCode = kHighestCode, .ListIds = {fan_list::Makers},
                 .ListFilter = side.MakerFilter});
    if (info && f.Hersteller.Code > 0)
        info_button(form, makerTop, 0, side.FlueGasFan ? click_skv_maker : click_vev_maker);

    const std::int32_t typeTop = y;
    // The list number is worked out from the maker's code as the row is built, so the types of
    // another maker appear with the next build. FillRecs holds bare addresses in a fixed order:
    // one inserted in the middle shifts all those after it.
    P_RowSelect(&form, y, kChoiceColumn,
                {.Layout = "N.X1", .Caption = text(fan_text::Type), .Value = &f.Typ, .InfoIds = {side.TypeTopic},
                 .OnCommit = side.TypeChanged},
                {.LowestCode = kLowestCode, .HighestCode = kHighestCode, .ListIds = {fan_type_list(f.Hersteller.Code)},
                 .ListFilter = side.TypeFilter,
                 .FillRecs = {&f.Art, &f.a[0], &f.a[1], &f.a[2], &f.a[3], &f.a[4], &f.DichteAbhaengig, &f.Vmin0,
                              &f.Vmax0, &f.D, &f.Regelbar, &f.DrehzahlBezug, &f.Drehzahl0, &f.DrehzahlMin,
                              &f.DrehzahlMax, &f.DCheck, &f.Lp, &f.Omega}});
    // The type needs an info text of its own besides a code. The button goes to the right edge:
    // with a client width of 600 its left is 600 - 25 - 27 = 548.
    if (info && f.Typ.Code > 0 && !f.TypInfo.Text.empty())
        info_button(form, typeTop, form.TargetClientWidth - 25 - 27,
                    side.FlueGasFan ? click_skv_type : click_vev_type);

    if (!active) return;
    // The curve data get the state that settle_speed gives to a fixed catalogue speed when a type
    // is chosen, and go back to 0 without one. This happens at each build of an active block, so a
    // state set elsewhere does not last.
    const std::int32_t state = f.Typ.Code > 0 ? 129 : 0;
    f.Art.State = state;
    for (int i = 0; i <= 4; ++i) f.a[i].State = state;
    f.Vmin0.State = state;
    f.Vmax0.State = state;
    P_HalfRow(y);
    // Must come before the speed row, which shows the stored value. The curve page settles the
    // speed as well, so neither page relies on the other having been built first.
    settle_speed(f);
    speed_row(form, y, kChoiceColumn, f);
    if (side.FlueGasFan && f_IsEFBCalc() && !f_WerzIsOpenFireplace(1)) {
        P_QuarterRow(y);
        std::string note = f_MeldText(fan_message::OpenFireplaceMinimumOutput);
        const bool domestic = f_IsDomestic();
        // The index into NormMFB and the list number must switch together, since the code from the
        // one is looked up in the other: index 1 with list 1312, index 2 with list 1322.
        vx::replace_first(note, "%%",
                      f_AuswahlText(CommonData2.NormMFB[domestic ? 1 : 2],
                                    TAwlIds{domestic ? fan_list::DomesticOutputRules
                                                                                          : fan_list::CommercialOutputRules}));
        P_LabelRight(&form, y, kChoiceColumn, note);
    }
    // Moves the button to the foot of the page unless the rows already reach further. With a
    // height of 400 and lines of 16 the foot starts at 336: rows ending at 200 are followed by a
    // gap, rows ending at 350 push the button down.
    y = std::max(y, form.TargetClientHeight - 4 * f_LineHeight());
    P_SeparatorRow(&form, y, 1);
    P_RowButton(&form, y, kChoiceColumn,
                {.Layout = "N.P26", .Caption = text(fan_text::CharacteristicCurves), .InfoIds = {side.CurveTopic}},
                {.Height = 27, .LinkedPage = side.CurvePage, .Glyph = "SB_Kennlinien"});
}

void presence_row(TvxForm& form, std::int32_t& y, TAuswahlCode& value, const char* picture, int title,
                  std::int32_t topic)
{
    std::int32_t x = 10;
    // The picture is placed first because its top comes from y, which the check row then moves on.
    P_AddPicture(&form, x, y - 4, 21, 21, picture, st[title], true, vx::widgets::clNone);
    P_RowCheck(&form, y, kChoiceColumn,
               {.Layout = "N.X", .Caption = text(title), .Value = &value, .InfoIds = {topic},
                .OnCommit = P_FanChoiceStates},
               {.Text = st[fan_text::Present]});
}

// Lays out two columns from the same top: coefficients, volume flows and speed on the left, then
// the fan's name, diagram and set speed on the right.
void curve_page(TvxForm& form, const FanSide& side)
{
    TSKV& f = side.fan();
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    std::string heading = "[@F+]";
    if (!side.FlueGasFan || f_SingleLineInstallation()) heading += text(side.Title) + " - ";
    heading += text(fan_text::Data);
    P_Label(&form, y, 10, heading, -1, vx::gForms.Colours.LeftHeadingText,
            static_cast<std::uint8_t>(vx::widgets::TFontStyle::Bold), 'R', true, 0);
    P_HalfRow(y);
    const std::int32_t top = y;
    for (int i = 0; i <= 4; ++i) {
        std::string symbol;
        // The symbol numbers go up in tens, from 1010 for a0 to 1050 for a4, while help topics and
        // lists go up in ones, from 4430 to 4434.
        P_FormulaSymbol(1010 + 10 * i, 1, symbol);
        // The last coefficient has permitted limits of its own; the range of -1000 to 1000 below
        // is the same for all five.
        const vx::TRange range = i == 4 ? vx::TRange::FanCurveCoefficientA4 : vx::TRange::FanCurveCoefficient;
        P_RowReal(&form, y, kCurveColumn,
                  {.Layout = "N.R.E", .Caption = symbol, .Value = &f.a[i], .InfoIds = {fan_help::CurveCoefficients + i},
                   .OnCommit = P_AccessoryRowChanged},
                  {.RangeLow = -1000, .RangeHigh = 1000, .MinValue = vx::range_min(range),
                   .MaxValue = vx::range_max(range), .ListIds = {fan_list::CurveCoefficients + i}});
    }
    P_HalfRow(y);
    P_RowReal(&form, y, kCurveColumn,
              {.Layout = "N.R.E", .Caption = "Vmin", .Value = &f.Vmin0, .InfoIds = {fan_help::VolumeFlowMin},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::FanVolumeFlow),
               .MaxValue = vx::range_max(vx::TRange::FanVolumeFlow),
               .ListIds = {fan_list::VolumeFlows}});
    P_RowReal(&form, y, kCurveColumn,
              {.Layout = "N.R.E", .Caption = "Vmax", .Value = &f.Vmax0, .InfoIds = {fan_help::VolumeFlowMax},
               .OnCommit = P_AccessoryRowChanged},
              {.RangeLow = 0, .RangeHigh = 1000, .MinValue = vx::range_min(vx::TRange::FanVolumeFlow),
               .MaxValue = vx::range_max(vx::TRange::FanVolumeFlow),
               .ListIds = {fan_list::VolumeFlows}});
    P_HalfRow(y);
    // Before the speed row and also before the caption at the end of the page, which prints the
    // same value.
    settle_speed(f);
    speed_row(form, y, kCurveColumn, f);

    // Returns to the saved top to start the right column; the height reached by the left one is
    // not needed again.
    y = top;
    P_LabelRight(&form, y, kNoteColumn, f.Hersteller.Text + " " + f.Typ.Text);
    P_HalfRow(y);
    TDiagRec diagram;
    side.Diagram(diagram, -1);
    // 13 + 9 is column 22, the same as kNoteColumn, and times 12 gives 264. If the note column
    // moves, this sum must follow so that the diagram stays under its title.
    P_DiagOnPage(&form, y, (kCurveColumn + 9) * 12, diagram);
    P_HalfRow(y);
    std::string speed = st[fan_text::SetSpeed];
    vx::replace_first(speed, "%%", f_FmtValueRecUnit(f.Drehzahl));
    // Uses the same test as the speed row, so the caption and the entry field appear and vanish
    // together.
    P_LabelRight(&form, y, kNoteColumn, f_Text(speed), speed_controlled(f));
}

} // namespace

void P_FanChoiceSKV(TvxForm& form, std::int32_t& y) { fan_block(form, y, kSkvSide, f_SKVActive()); }
void P_FanChoiceVEV(TvxForm& form, std::int32_t& y) { fan_block(form, y, kVevSide, f_VEVActive()); }

void PA_AccessoryFans(TvxForm& form)
{
    TKonzepE& k = EDaten.KonzepE;
    std::int32_t y = f_LineHeight();
    std::int32_t band = -1;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_Text2(st[fan_text::Accessory]) + " - " + f_ChoiceListCaption(f_Text2(f_HintTextList()));
    // The second fan can be ticked in a single-line installation only. Its stored code may still
    // be 2 elsewhere, which is why the choice of the block below tests singleLine again.
    const bool singleLine = f_SingleLineInstallation();
    presence_row(form, y, k.SKVVorh, "SKV", fan_text::FlueGasFan, fan_help::FlueGasFanPresent);
    if (singleLine) {
        P_HalfRow(y);
        presence_row(form, y, k.VEVVorh, "VEVW", fan_text::SecondFan, fan_help::SecondFanPresent);
    }
    P_SeparatorRow(&form, y, 1);
    // The page has room for one block, and the flue-gas fan goes first: with both fans ticked, the
    // second fan's maker and type are not shown here.
    if (k.SKVVorh.Code == 2) P_FanChoiceSKV(form, y);
    else if (singleLine && k.VEVVorh.Code == 2) P_FanChoiceVEV(form, y);
}

void PA_FanCurveSKV(TvxForm& form) { curve_page(form, kSkvSide); }
void PA_FanCurveVEV(TvxForm& form) { curve_page(form, kVevSide); }

// These three are the builders that get registered; they pass the form on unchanged, so the page
// content is altered in the functions they call.
void PA_FanChoice(TvxForm& form) { PA_AccessoryFans(form); }
void PA_SKVCurvePage(TvxForm& form) { PA_FanCurveSKV(form); }
void PA_VEVCurvePage(TvxForm& form) { PA_FanCurveVEV(form); }

void P_RegisterFanPages()
{
    // The ids must be those the pages link to: the curve button finds its target through
    // FanSide::CurvePage, which holds the two curve ids registered below.
    P_RegisterPageBuilder(page_id::AccessoryFans, PA_FanChoice);
    P_RegisterPageBuilder(page_id::FanCurveSkv, PA_SKVCurvePage);
    P_RegisterPageBuilder(page_id::FanCurveVev, PA_VEVCurvePage);
}
