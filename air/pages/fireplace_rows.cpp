// The rows of the two additional fireplaces of a room on the room
// appliances page, by their category, and their change callbacks; the loads
// follow through air/fireplace_load.h.
#include "air/pages/fireplace_rows.h"

#include "air/fireplace_load.h"

#include "air/network_model.h"
#include "air/pages/room_page_services.h"
#include "air/air_service.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/physics/fuel_data.h"
#include "calc/predicates/heater_predicates.h"
#include "core/codes/codes.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/units/units.h"
#include "core/values/value_ranges.h"
#include "modules/modules_service.h"
#include "shell/project/current_items.h"
#include "texts/captions/composite_texts.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/opening_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/colours.h"
#include "ui/forms/form_base.h"
#include "ui/forms/forms_state.h"
#include "ui/forms/widgets/picture_pack.h"
#include "ui/page_switch.h"

using vx::room_info_button;

namespace {

// The texts of the fireplace rows, by their number in the text table.
namespace fireplace_text {
constexpr int BurningTime = 29;                // Burning time
constexpr int DistanceToCladding = 105;        // Distance to the cladding
constexpr int ActiveSurface = 160;             // Active surface
constexpr int Product = 355;                   // Product | Products
constexpr int SwitchDesignation = 451;         // Switch | Switch the designation
constexpr int SolidFuelAppliance = 838;        // Solid-fuel appliance | Solid-fuel appliances
constexpr int LoadOrAirDemand = 859;           // Load | Combustion-air demand of the appliance
constexpr int AtLeast = 1081;                  // At least
constexpr int CombustionAirVolumeFlow = 1515;  // Combustion-air volume flow
} // namespace fireplace_text

// The help topics (F1) of the rows.
namespace fireplace_help {
constexpr std::int32_t Fuel = 6050;
constexpr std::int32_t BurningTime = 6708;
constexpr std::int32_t LoadInfo = 11240;
constexpr std::int32_t OpenFireplaceAirInfo = 11245;
constexpr std::int32_t SolidFuelAirInfo = 11252;
constexpr std::int32_t CombustionAirFlow = 11460;
constexpr std::int32_t FuelThroughput = 11470;
constexpr std::int32_t HeatOutput = 11540;
constexpr std::int32_t Product = 17710;
constexpr std::int32_t DistanceToCladding = 17720;
constexpr std::int32_t ActiveSurface = 17722;
} // namespace fireplace_help

// The selection lists of the rows.
namespace fireplace_list {
// list 1: the lines the row's list routine loads
constexpr std::int32_t LoadedBurnDurations = 1;
constexpr std::int32_t Fuels = 6050;
// Help topic and list share one number, so the help constant is reused; changing it there also
// changes the list that is loaded here.
constexpr std::int32_t OpenSides = opening_help::OpenSides; // list 6200
constexpr std::int32_t ShapesOfHearth = 6201;
constexpr std::int32_t OpeningShapes = 6202;
constexpr std::int32_t OpeningDimensions = 6206;
constexpr std::int32_t HeatOutputs = 6210;
constexpr std::int32_t Products = 6695;
constexpr std::int32_t DistancesToCladding = 6696;
constexpr std::int32_t ActiveSurfaces = 6697;
constexpr std::int32_t CombustionAirFlows = 11460;
constexpr std::int32_t FuelThroughputs = 11470;
} // namespace fireplace_list
TZusFeuE* fireplace(int n, int r, int i)
{
    // Indices outside 30 networks, 9 rooms and 2 fireplaces give null instead of a reference past
    // the arrays. Callers rely on this and test the result.
    if (n < 1 || n > 30 || r < 1 || r > 9 || i < 1 || i > 2) return nullptr;
    return &EDaten.LvbE[n].RaumE[r].RZusFeuE[i];
}

// The fireplace of the current room whose field group the active row edits.
TZusFeuE* active_fireplace(const char* letter)
{
    // The change callbacks take no arguments, so the letter tells which group of fields was edited
    // and the active row tells which of the two fireplaces it belongs to. An index other than 1 or
    // 2 ends as null.
    const int n = f_CurrentLvb(), r = f_CurrentRaum();
    return fireplace(n, r, f_ActiveZusFeuIndex(n, r, letter));
}

void load_label(TvxForm& form, std::int32_t& y, std::int32_t column, const TZusFeuE& z, bool withInfo)
{
    // Kept because the label moves y on, while the info button belongs on the label's own line.
    const std::int32_t top = y;
    // FQN is read here, so the load function of the category has to run before this label is
    // built.
    P_LabelLeftRight(&form, y, column, f_Text1(st[fireplace_text::LoadOrAirDemand]),
                     f_FmtValueUnit(vx::qPower, 1, f_ZusFeuRounded(2, z.FQN.Value)));
    if (withInfo)
        room_info_button(form, top, fireplace_help::LoadInfo, f_InfoHintText(f_Text2(st[fireplace_text::LoadOrAirDemand])));
}

void open_fireplace_rows(TvxForm& form, std::int32_t& y, std::int32_t column, int n, TZusFeuE& z)
{
    // Comes first because the rows below show its results: the opening area from the returned
    // figures, and the load from z.FQN.
    const vx::TZusFeuFigures f = P_ZusFeuOpenFireplaceLoad(n, z);
    // With more than one open side, the shape of the hearth replaces the shape of the opening as
    // an input and a depth is asked for as well.
    const bool moreSides = z.OKSeiten.Code > 1;
    // Right of the selection fields (216 px wide).
    const std::int32_t picX = -(column * 12 + 216 + 8);
    std::int32_t x = picX;
    P_AddPicture(&form, x, y, 25, 25, f_OpeningSidesPicName(z.OKSeiten.Code, z.OKBoForm.Code),
                 z.OKSeiten.Text, true, vx::gForms.Colours.Page);
    P_RowSelect(&form, y, column,
                {.Layout = "N.A", .Caption = st[opening_text::FireplaceOpening], .Value = &z.OKSeiten,
                 .InfoIds = {opening_help::OpenSides},
                 .OnCommit = P_ZusFeuOKChanged1},
                {.LowestCode = 1, .HighestCode = 999, .ListIds = {fireplace_list::OpenSides}});
    // x is set back to the start, so this picture stands in the same column as the first one
    // whatever the call above did with x.
    x = picX;
    // The arguments run depth (b) before width (a), the reverse of the order of the input rows.
    // The outline is used here only to choose the picture of the opening shape.
    const double outline = f_OutlineLength(z.OKSeiten.Code, z.OKBoForm.Code, z.OKBoB.Value, z.OKBoA.Value);
    P_AddPicture(&form, x, y, 25, 25, f_OpeningShapePicName(z.OKOeForm.Code, z.OKOeH.Value, outline),
                 z.OKOeForm.Text, true, vx::gForms.Colours.Page);
    if (moreSides)
        P_RowSelect(&form, y, column,
                    {.Layout = "N.A", .Caption = st[opening_text::ShapeOfHearth], .Value = &z.OKBoForm,
                     .InfoIds = {opening_help::ShapeOfHearth},
                     .OnCommit = P_ZusFeuOKChanged3},
                    {.LowestCode = 1, .HighestCode = 999, .ListIds = {fireplace_list::ShapesOfHearth}});
    else
        P_RowSelect(&form, y, column,
                    {.Layout = "N.A", .Caption = st[opening_text::OpeningShape], .Value = &z.OKOeForm,
                     .InfoIds = {opening_help::OpeningShape},
                     .OnCommit = P_ZusFeuOKChanged2},
                    {.LowestCode = 1, .HighestCode = 999, .ListIds = {fireplace_list::OpeningShapes}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = f_Text1(st[opening_text::OpeningWidth]) + " (a)", .Value = &z.OKBoA,
               .InfoIds = {opening_help::OpeningWidth},
               .OnCommit = P_ZusFeuOKChanged4},
              {.RangeLow = 0, .RangeHigh = 2, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::FireOpening),
               .ListIds = {fireplace_list::OpeningDimensions}});
    if (moreSides)
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_Text1(st[opening_text::OpeningDepth]) + " (b)",
                   .Value = &z.OKBoB, .InfoIds = {opening_help::OpeningDepth},
                   .OnCommit = P_ZusFeuOKChanged5},
                  {.RangeLow = 0, .RangeHigh = 2, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::FireOpening),
                   .ListIds = {fireplace_list::OpeningDimensions}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = f_Text1(st[opening_text::OpeningHeight]) + " (h)", .Value = &z.OKOeH,
               .InfoIds = {opening_help::OpeningHeight},
               .OnCommit = P_ZusFeuOKChanged6},
              {.RangeLow = 0, .RangeHigh = 2, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::FireOpening),
               .ListIds = {fireplace_list::OpeningDimensions}});
    std::string area = st[opening_text::OpeningCrossSection];
    // The placeholder is filled before f_Text1 takes its part of the text, so the area is already
    // in the string that is shown.
    vx::replace_all(area, "%%", f_FmtValueUnit(vx::qArea, 2, f_ZusFeuRounded(5, f.OpeningArea)));
    P_LabelLeft(&form, y, column, f_Text1(area));
    const std::int32_t flowY = y;
    // 1.6 m3/h of air per kW of load: 10 kW shows as 16 m3/h. An undefined load is passed on as
    // undefined, not multiplied into a number that would look real.
    P_LabelLeftRight(&form, y, column, f_Text1(st[fireplace_text::CombustionAirVolumeFlow]),
                     f_FmtValueUnit(vx::qVolumeFlow, 1,
                                    f_IsUndefined(z.FQN.Value) ? Undefiniert : z.FQN.Value * 1.6));
    room_info_button(form, flowY, fireplace_help::OpenFireplaceAirInfo,
                f_InfoHintText(f_Text2(st[fireplace_text::CombustionAirVolumeFlow])));
    // The info button of this category sits at the air-flow line above, so the load line goes
    // without one.
    load_label(form, y, column, z, false);
}

void masonry_rows(TvxForm& form, std::int32_t& y, std::int32_t column, TZusFeuE& z)
{
    // Supplies the proposed surface and the burning time that set the ranges further down, and has
    // to run before the load label at the end.
    const vx::TZusFeuFigures f = P_ZusFeuMasonryLoad(z);
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = f_ItemKindCaption(z.QNBez.Code), .Value = &z.QN,
               .InfoIds = {fireplace_help::HeatOutput},
               .OnCommit = P_ZusFeuQNChanged},
              {.RangeLow = 2, .RangeHigh = 1000, .MinValue = 0,
               .MaxValue = vx::range_max(vx::TRange::RoomFireplaceOutput),
               .ListIds = {fireplace_list::HeatOutputs}});
    std::string fuelLetters;
    // Fills fuelLetters for the category; the fuel row uses the string as its list filter, so the
    // call has to come before that row.
    P_KategorieFuelLetters(z.Kategorie.Code, fuelLetters);
    const std::int32_t fuelY = y;
    P_RowSelect(&form, y, column,
                {.Layout = "N.X3", .Caption = f_WerzCaptionByKind(CurrentWerz), .Value = &z.Brennstoff,
                 .InfoIds = {fireplace_help::Fuel}, .OnCommit = P_ZusFeuFuelChanged},
                {.LowestCode = 1, .HighestCode = 999, .ListIds = {fireplace_list::Fuels}, .ListFilter = fuelLetters});
    // Puts the 25 wide fuel picture 60 in from the right edge, on the line of the fuel row through
    // the saved fuelY.
    std::int32_t x = -(form.TargetInnerWidth - 60);
    P_AddPicture(&form, x, fuelY, 25, 25, f_BstTextKey(z.Brennstoff.Code), z.Brennstoff.Text, true,
                 vx::gForms.Colours.Page);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[fireplace_text::Product], .Value = &z.Bauart,
                 .InfoIds = {fireplace_help::Product},
                 .OnCommit = P_ZusFeuGOChanged},
                {.LowestCode = 1, .HighestCode = 999, .ListIds = {fireplace_list::Products}});
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[fireplace_text::DistanceToCladding], .Value = &z.AbstandZuVerkleidung,
               .InfoIds = {fireplace_help::DistanceToCladding},
               .OnCommit = P_ZusFeuGOChanged},
              {.RangeLow = 0, .RangeHigh = 0.1, .MinValue = 0, .MaxValue = vx::range_max(vx::TRange::MasonryClearance),
               .ListIds = {fireplace_list::DistancesToCladding}});
    const std::int32_t surfaceY = y;
    // The proposed area is both the lower end of the typical range and the "at least" figure
    // beside the row. For 4.3 m2 the range runs to 1.5 x 4.3 = 6.45 m2; undefined gives 0 to 1000.
    // MinValue stays 0, so a smaller entry remains possible.
    const double a0 = f.ProposedArea;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[fireplace_text::ActiveSurface], .Value = &z.AktiveOberflaeche,
               .InfoIds = {fireplace_help::ActiveSurface},
               .OnCommit = P_ZusFeuGOChanged},
              {.RangeLow = f_IsUndefined(a0) ? 0 : a0,
               .RangeHigh = f_IsUndefined(a0) ? 1000 : f_RoundDecimals(2, 1.5 * a0), .MinValue = 0,
               .MaxValue = vx::range_max(vx::TRange::MasonrySurface),
               .ListIds = {fireplace_list::ActiveSurfaces}});
    // A copy of the row's position, so that the note stands beside the surface field and y keeps
    // pointing below it.
    std::int32_t besideY = surfaceY;
    // Formatted in the unit chosen for the surface field, so that the minimum and the entry can be
    // compared directly.
    P_LabelRight(&form, besideY, f_SubRowColumn(column) + 12,
                 f_Text1(st[fireplace_text::AtLeast]) + " " +
                     f_FmtValueUnit(vx::qArea, z.AktiveOberflaeche.Unit, a0));
    // The typical range is half to one and a half times this duration: 2 h gives 1 to 3 h. Without
    // a duration it spans 0 to 24 h.
    const double t = f.BurnDuration;
    P_RowReal(&form, y, column,
              {.Layout = "N.R.E", .Caption = st[fireplace_text::BurningTime], .Value = &z.Abbranddauer,
               .InfoIds = {fireplace_help::BurningTime},
               .OnCommit = P_ZusFeuGOChanged, .OnList = P_FillBurnDurationList},
              {.RangeLow = f_IsUndefined(t) ? 0 : 0.5 * t, .RangeHigh = f_IsUndefined(t) ? 24 : 1.5 * t, .MinValue = 0,
               .MaxValue = vx::range_max(vx::TRange::MasonryBurnTime),
               .ListIds = {fireplace_list::LoadedBurnDurations}});
    load_label(form, y, column, z, true);
}

void other_rows(TvxForm& form, std::int32_t& y, std::int32_t column, int i, TZusFeuE& z)
{
    // Run before the rows are built, so that the values and the load shown below belong to the
    // current input.
    P_ZusFeuOtherLoad(z);
    // The designation code decides which quantity the single input row edits: 2 the fuel
    // throughput, 4 the combustion-air flow, anything else the heat output.
    const int q = z.QNBez.Code;
    const std::int32_t rowY = y;
    if (q == 2)
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_ItemKindCaption(2), .Value = &z.Brennstoffdurchsatz,
                   .InfoIds = {fireplace_help::FuelThroughput}, .OnCommit = P_ZusFeuFuelRateChanged},
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::RoomFireplaceFuelRate),
                   .ListIds = {fireplace_list::FuelThroughputs}});
    else if (q == 4)
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_ItemKindCaption(4), .Value = &z.ZVVbrLuft,
                   .InfoIds = {fireplace_help::CombustionAirFlow},
                   .OnCommit = P_ZusFeuAirFlowChanged},
                  {.RangeLow = 0, .RangeHigh = 1000, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::CombustionAirVolume),
                   .ListIds = {fireplace_list::CombustionAirFlows}});
    else
        P_RowReal(&form, y, column,
                  {.Layout = "N.R.E", .Caption = f_ItemKindCaption(q), .Value = &z.QN,
                   .InfoIds = {fireplace_help::HeatOutput},
                   .OnCommit = P_ZusFeuQNChanged},
                  {.RangeLow = 2, .RangeHigh = 1000, .MinValue = 0,
                   .MaxValue = vx::range_max(vx::TRange::RoomFireplaceOutput),
                   .ListIds = {fireplace_list::HeatOutputs}});
    // Other categories end with the input row: they get no button to switch the quantity, no info
    // button and no load line.
    if (!f_ZusFeuSolidFuelKind(z.Kategorie.Code)) return;
    // Sits on the input row through rowY and works on QNBez, the code that picks the row above.
    // Action 34 belongs to the first fireplace and 35 to the second, so the two buttons on one
    // page stay distinct.
    P_SpeedButton(&form, {.Top = rowY - 4, .Left = form.TargetInnerWidth - 54, .Glyph = f_RotatePicName(q),
                          .Hint = st[fireplace_text::SwitchDesignation],
                          .Action = static_cast<std::uint8_t>(i == 1 ? 34 : 35),
                          .ValueRec = &z.QNBez});
    room_info_button(form, rowY, fireplace_help::SolidFuelAirInfo,
                f_InfoHintText(f_JoinTexts({f_Text2(st[fireplace_text::CombustionAirVolumeFlow]), "-",
                                            f_Text2(st[fireplace_text::SolidFuelAppliance])})));
    load_label(form, y, column, z, true);
}

// Heat output, fuel throughput and air flow are three ways of stating one load. The two that were
// not edited take over the state of the edited one; their values are not touched here. The
// comparison is by address, so source has to be a field of z itself.
void refresh_states_from(TZusFeuE& z, const TZahl& source)
{
    for (TZahl* f : {&z.QN, &z.Brennstoffdurchsatz, &z.ZVVbrLuft})
        if (f != &source) f->State = source.State;
}

// Common end of the callbacks for dimensions and construction: Typ.Code goes back to 0 and the
// change is reported. The report is made even when no fireplace is found for the active row.
void product_unset(const char* letter)
{
    if (TZusFeuE* z = active_fireplace(letter)) z->Typ.Code = 0;
    P_LvbInputChanged();
}

} // namespace

void P_AddZusFeuRows(TvxForm& form, std::int32_t& y, std::int32_t column, int n, int r, int i)
{
    // A bad network, room or fireplace index adds no rows and leaves y where it was.
    TZusFeuE* z = fireplace(n, r, i);
    if (!z) return;
    // Category 80 has the open-fireplace rows and 91 the masonry rows; every other code falls to
    // the rows with one selectable quantity.
    switch (z->Kategorie.Code) {
    case 80: open_fireplace_rows(form, y, column, n, *z); break;
    case 91: masonry_rows(form, y, column, *z); break;
    default: other_rows(form, y, column, i, *z); break;
    }
}

// Used by the heat-output row of the masonry form and of the general form alike, so the active
// surface is written in both cases. The report comes last, after the states and the surface are in
// place.
void P_ZusFeuQNChanged()
{
    if (TZusFeuE* z = active_fireplace("Q")) {
        refresh_states_from(*z, z->QN);
        // The factor depends on the construction and on the distance to the cladding, so both have
        // to be set for a useful surface.
        const double factor = f_TrolFactorByType(z->Bauart.Code, z->AbstandZuVerkleidung.Value);
        z->AktiveOberflaeche.Value = f_QuotientRound2(factor, z->QN.Value);
        // State 3 sets bits 0 and 1, the same two bits that mark a duct length as the program's. A
        // surface entered by hand is replaced whenever the heat output changes.
        z->AktiveOberflaeche.State = 3;
    }
    P_LvbInputChanged();
}

void P_ZusFeuAirFlowChanged()
{
    // The air flow is now the edited quantity, so its state spreads to the heat output and the
    // fuel throughput.
    if (TZusFeuE* z = active_fireplace("L")) refresh_states_from(*z, z->ZVVbrLuft);
    P_LvbInputChanged();
}

void P_ZusFeuFuelRateChanged()
{
    // The same for the fuel throughput: the heat output and the air flow take over its state.
    if (TZusFeuE* z = active_fireplace("B")) refresh_states_from(*z, z->Brennstoffdurchsatz);
    P_LvbInputChanged();
}

// The digits name the edited row: 1 open sides, 2 opening shape, 3 shape of the hearth, 4 width, 5
// depth, 6 height. Each has to match the callback set in open_fireplace_rows, or the active
// fireplace is looked up by the wrong field.
void P_ZusFeuOKChanged1() { product_unset("1"); }
void P_ZusFeuOKChanged2() { product_unset("2"); }
void P_ZusFeuOKChanged3() { product_unset("3"); }
void P_ZusFeuOKChanged4() { product_unset("4"); }
void P_ZusFeuOKChanged5() { product_unset("5"); }
void P_ZusFeuOKChanged6() { product_unset("6"); }

void P_ZusFeuFuelChanged()
{
    if (TZusFeuE* z = active_fireplace("7")) {
        // A new fuel overwrites the burning time, including one entered by hand.
        z->Abbranddauer.Value = f_TrolFuelFactor(z->Brennstoff.Code);
        z->Typ.Code = 0;
    }
    P_LvbInputChanged();
}

// One callback for four masonry rows: construction, distance to the cladding, active surface and
// burning time.
void P_ZusFeuGOChanged() { product_unset("G"); }

// Loads list 1 when the burning-time row asks for its lines: values in hours from 1.0 to 3.0 in
// steps of 0.1. The number has to stay equal to LoadedBurnDurations, which that row names as its
// list.
void P_FillBurnDurationList() { P_FillNumberSelection(1, "h", "", 1.0, 3.0, 0.1, 1.0); }
