/*
 * Builds the output page of a heat generator, its variant for an open fireplace, and the steam
 * generator page. Control enters at PA_WerzData or PA_WerzLoad, which take the selected heat
 * generator, read its number and then lay out rows bound directly to its record in EDaten.WerzE.
 * Number rows go through load_row, which adds the lock warning and the empty display of a zero.
 * Building a page also writes: it forces codes, sets states and derives values, so a rebuild
 * changes the record. The row builders move y on by reference, so the columns of the two loads
 * stay level only while both use the same height.
 */
#include "heaters/pages/heater_output_page.h"
#include "core/values/value_ranges.h"

#include "calc/heaters/heater_completion.h"
#include "calc/heaters/heater_defaults.h"
#include "calc/heaters/heater_limits.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/heaters/heater_pressures.h"
#include "calc/physics/flue_gas_properties.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/calc_data.h"
#include "calc/results/result_tables_single.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "core/codes/codes.h"
#include "core/ids/page_ids.h"
#include "ui/editor/pane_helpers.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "heaters/flow_noise_steam.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/masonry_block.h"
#include "heaters/pages/heater_overview_pages.h"
#include "heaters/pages/heater_pages_state.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/page_helpers.h"
#include "shell/project/current_items.h"
#include "shell/shell_service.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/opening_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/forms/screen_metrics.h"
#include "ui/forms/widgets/input_row_state.h"
#include "ui/page_switch.h"

#include <algorithm>
#include <initializer_list>

namespace {

using vx::heater_pages::load_heading;
using vx::heater_pages::one_of;
using vx::heater_pages::unit_of;

// Stands for no upper limit on the codes of a selection row. It is the largest 32-bit signed
// integer and a double holds it exactly, so the casts to int32_t below lose nothing.
constexpr double kMaxCode = 2147483647;

// What a value the program sets follows from (the end of the warning on its
// locked row).
constexpr std::int64_t kMeldHeatInputDerived = 96322;
constexpr std::int64_t kMeldEfficiencyDerived = 96323;
// Shared by the CO2 and the O2 row, as the mass flow text below is shared by the mass and the
// volume row: lock_note gives both forms of one quantity the same reason.
constexpr std::int64_t kMeldCo2Derived = 96324;
constexpr std::int64_t kMeldMassFlowDerived = 96325;
constexpr std::int64_t kMeldFlueGasTemperatureDerived = 96326;
// Takes the place of the texts above when the value comes from the catalogue type; lock_note
// decides that after it has found which value the row shows.
constexpr std::int64_t kMeldCatalogueValue = 96327;
constexpr std::int64_t kMeldCombustionAirDerived = 97432;
// F5 on the draught row while its sign switch is withheld: the value is
// locked (F4 first) or not given yet (the amount first).
constexpr std::int64_t kMeldSignSwitchAfterF4 = 98562;
constexpr std::int64_t kMeldSignSwitchAfterValue = 98563;
// The efficiency of an appliance with no catalogue type, where neither it
// nor the heat input is given: the category's default at this output.
constexpr std::int64_t kMeldEfficiencyDefault = 98564;

// The texts of the heat-generator output pages, by their number in the text table.
namespace output_text {
// Index into st, like the other constants here. The entry holds several parts, so a caption takes
// one through f_Text1 or f_Text2; a bare st[...] hands over the whole entry.
constexpr int InnerSide = 32;                      // Inner side
constexpr int FlueGasMassFlow = 49;                // Flue-gas mass flow
constexpr int FlueGasTemperature = 63;             // Flue-gas temperature
constexpr int Note = 113;                          // Note
constexpr int StandardVolumeFlow = 443;            // Standard volume flow
constexpr int Co2Content = 546;                    // CO2 content
constexpr int SteamPressure = 566;                 // Steam pressure
constexpr int SteamOutput = 568;                   // Steam output
constexpr int WaterVapourMassFlow = 569;           // Water-vapour mass flow
constexpr int FlueGasMassFlowWet = 846;            // Flue-gas mass flow (wet)
constexpr int NominalHeatInput = 852;              // Nominal heat input
constexpr int NominalOutputOfMasonryHeater = 865;  // Nominal heat output of the masonry heater
constexpr int MakesSteam = 914;                    // Makes steam
constexpr int WithFan = 972;                       // With fan
constexpr int ControlledFan = 986;                 // Controlled fan
constexpr int FurtherLimits = 1143;                // Further limits
constexpr int Information = 1253;                  // Information
constexpr int Data = 1338;                         // Data
constexpr int CharacteristicCurves = 1344;         // Characteristic curves
constexpr int Constant = 1384;                     // constant
constexpr int LowestNominalOutputGiven = 1443;     // Lowest nominal heat output given
constexpr int CombustionAirVolumeFlow = 1515;      // Combustion-air volume flow
constexpr int PositivePressure = 1569;             // Positive pressure
constexpr int WithSecondaryAir = 1629;             // With secondary air
// Heads the single column of a heat generator without a part load. Where there is a part load, the
// same column is headed FullLoad instead; P_WerzLoadColumn makes the choice.
constexpr int NominalLoad = 1747;                  // Nominal load
constexpr int NominalHeatOutput = 1748;            // Nominal heat output
constexpr int SteamGenerator = 1750;               // Steam generator
constexpr int VolumeFlow = 1787;                   // Volume flow
constexpr int Draught = 1796;                      // Draught
constexpr int O2Content = 1832;                    // O2 content
constexpr int CanBeOperatedOpen = 1865;            // Can be operated open
constexpr int WithoutSecondaryAir = 1882;          // Without secondary air
constexpr int RelativeHumidity = 2110;             // Relative humidity
constexpr int FeedWaterTemperature = 2272;         // Feed-water temperature
constexpr int PartLoad = 2365;                     // Part load
constexpr int FlueGasMassFlowDry = 2401;           // Flue-gas mass flow (dry)
// Three entries carry this wording and are not interchangeable in use: PositivePressure captions
// the value row, this one serves the hint and the caption of the alternative row, and
// PositivePressureChoice gives the words to choose from. The three Draught entries are divided in
// the same way.
constexpr int PositivePressureCaption = 2424;      // Positive pressure
constexpr int PositivePressureChoice = 2425;       // Positive pressure
constexpr int ReverseTheSign = 2461;               // Reverse the sign
constexpr int CombustionAirMassFlow = 2496;        // Combustion-air mass flow
constexpr int PressureNeedOfCombustionAir = 2501;  // Pressure need of the combustion air
constexpr int FullLoad = 2544;                     // Full load
constexpr int Efficiency = 2671;                   // Efficiency
constexpr int DraughtCaption = 2701;               // Draught
constexpr int DraughtChoice = 2702;                // Draught
} // namespace output_text

// The help topics (F1) of the rows.
namespace output_help {
constexpr std::int32_t NominalHeatOutput = 6210;
constexpr std::int32_t Efficiency = 6212;
constexpr std::int32_t NominalHeatInput = 6220;
constexpr std::int32_t Co2Content = 6230;
constexpr std::int32_t O2Content = 6232;
constexpr std::int32_t RelativeHumidity = 6234;
constexpr std::int32_t FlueGasMassFlow = 6240;
constexpr std::int32_t FlueGasVolumeFlow = 6242;
constexpr std::int32_t FlueGasTemperature = 6250;
constexpr std::int32_t Draught = 6260;
constexpr std::int32_t DraughtOrPositivePressure = 6262;
constexpr std::int32_t PressureNeedOfCombustionAir = 6270;
constexpr std::int32_t SteamGenerator = 6280;
constexpr std::int32_t SteamOutput = 6282;
constexpr std::int32_t SteamPressure = 6284;
constexpr std::int32_t FeedWaterTemperature = 6286;
constexpr std::int32_t CanBeOperatedOpen = 6480;
constexpr std::int32_t WithFan = 6490;
constexpr std::int32_t ControlledFan = 6492;
constexpr std::int32_t CharacteristicCurves = 6500;
constexpr std::int32_t CombustionAirFlow = 11460;
} // namespace output_help

// The selection lists of the rows.
namespace output_list {
// Most lists carry the number of the help topic of their row and are defined through it, so
// renumbering a topic moves its list as well. OpeningDimensions and HumidityShares have numbers of
// their own.
constexpr std::int32_t OpenSides = opening_help::OpenSides; // list 6200
constexpr std::int32_t ShapeOfHearth = opening_help::ShapeOfHearth; // list 6201
constexpr std::int32_t OpeningShape = opening_help::OpeningShape; // list 6202
constexpr std::int32_t OpeningDimensions = 6206;
// Also serves the nominal heat input row, which has its own help topic but no list of its own.
constexpr std::int32_t NominalHeatOutput = output_help::NominalHeatOutput; // list 6210
constexpr std::int32_t Efficiency = output_help::Efficiency; // list 6212
constexpr std::int32_t Co2Content = output_help::Co2Content; // list 6230
constexpr std::int32_t O2Content = output_help::O2Content; // list 6232
constexpr std::int32_t FlueGasMassFlow = output_help::FlueGasMassFlow; // list 6240
constexpr std::int32_t FlueGasVolumeFlow = output_help::FlueGasVolumeFlow; // list 6242
constexpr std::int32_t FlueGasTemperature = output_help::FlueGasTemperature; // list 6250
constexpr std::int32_t Draught = output_help::Draught;   // list 6260
constexpr std::int32_t SteamOutput = output_help::SteamOutput; // list 6282
constexpr std::int32_t SteamPressure = output_help::SteamPressure; // list 6284
constexpr std::int32_t FeedWaterTemperature = output_help::FeedWaterTemperature; // list 6286
constexpr std::int32_t HumidityShares = 6410;
constexpr std::int32_t CombustionAirFlow = output_help::CombustionAirFlow; // list 11460
} // namespace output_list

// The messages the heat-generator output pages show.
namespace output_message {
constexpr std::int64_t OpenFireplace = 40022;  // "open fireplace"
} // namespace output_message

bool fan_category(std::int32_t c) { return f_WKatWithFan(c); }

// The values still taken from the catalogue follow it, and the values the
// program derives (heat input, CO2, mass flow ...) are derived again: when
// the page is opened, and when it is built anew after a value was changed,
// so that a derived value shows at once what the typed one gives, not only
// after the page was left.
void refresh_and_complete(int w)
{
    // A rebuild after a commit that changed nothing leaves the record as it is. Opening the page
    // runs both steps whatever the last commit did.
    if (vx::gPageSwitch.PageRebuiltInPlace && !vx::gInputRows.LastCommitChanged) return;
    // The catalogue values come first, because the completion that follows derives from what the
    // record then holds; in the other order it would work from values about to be replaced.
    P_SyncWerzData(w, true);
    P_CompleteHeaterData(w);
}

// Two texts as one caption or hint, each in its singular part.
std::string pair(int a, const char* sep, int b) { return f_Text1(st[a]) + sep + f_Text1(st[b]); }

// What one load_row call needs. Value is the number shown and Other its counterpart in the other
// load's column, or the same record where there is no counterpart. Low and High give the plausible
// range, Min and Max the admissible one. Layout, Value and Other are references, and Layout is
// often bound to a temporary string, so a TLoadRow must not be kept beyond the call.
struct TLoadRow {
    const std::string& Layout;
    std::string Caption;
    TZahl& Value;
    TZahl& Other;
    double Low, High, Min, Max;
    std::int32_t Topic, List;
    TRowProc OnCommit = P_WerzResultsInvalid;
    TRowProc OnExtra = NoCallback;
    std::string Hint{}, Glyph{};
};

// What a value the program sets follows from, for the warning on its row:
// a catalogue appliance's values come from its type; a hand-entered one's
// derived values from the values named.
std::string lock_note(const TZahl& v)
{
    // The value is recognised by its address, not by its content, so v has to be the record's own
    // field. A copy, or a field of a heat generator other than the current one, matches nothing
    // and gets an empty note.
    const int w = f_CurrentWerzNo();
    const TWerzE& e = EDaten.WerzE[w];
    std::int64_t id = 0;
    for (int l = 1; l <= 2; ++l) {
        if (&v == &e.QF[l]) id = kMeldHeatInputDerived;
        else if (&v == &e.Eta[l]) id = kMeldEfficiencyDerived;
        else if (&v == &e.Co2W[l] || &v == &e.O2W[l]) id = kMeldCo2Derived;
        else if (&v == &e.mW[l] || &v == &e.VW[l]) id = kMeldMassFlowDerived;
        else if (&v == &e.TW[l]) id = kMeldFlueGasTemperatureDerived;
        else if (&v == &e.VbrLuft[l] || &v == &e.mVbrLuft[l]) id = kMeldCombustionAirDerived;
    }
    if (id == 0) return {};
    // The catalogue reason goes before the derived one, but needs both a maker's type and bit 4 in
    // the state. Failing that, an efficiency outside the catalogue is looked at again: if the heat
    // input of the same load has bit 1 set, it was not typed either, and the note changes from
    // 96323 to 98564. With Eta[2] that means testing QF[2], not QF[1].
    if (f_WerzHasMakerType(w) && (v.State & 4) != 0) id = kMeldCatalogueValue;
    else if (id == kMeldEfficiencyDerived && !f_WerzIsCatalogueAppliance(w))
        for (int l = 1; l <= 2; ++l)
            if (&v == &e.Eta[l] && (e.QF[l].State & 1) != 0) id = kMeldEfficiencyDefault;
    return f_MeldText(id);
}

// The values of these rows have no zero: an output, an efficiency, the
// flue-gas composition, flows and temperature, an opening's size. At zero
// (the flue-gas temperature at 0 degC, where a new heat generator starts)
// nothing is given yet, and the row shows empty. A draught or a humidity of
// 0 is a value and shows as one.
bool zero_is_not_given(const TZahl& v)
{
    // Again a comparison by address. The three opening sizes exist once per heat generator, so
    // they are tested ahead of the loop over the loads.
    const TWerzE& e = EDaten.WerzE[f_CurrentWerzNo()];
    for (const TZahl* z : {&e.OKBoA, &e.OKBoB, &e.OKOeH})
        if (&v == z) return true;
    for (int l = 1; l <= 2; ++l) {
        for (const TZahl* z : {&e.QN[l], &e.QF[l], &e.Eta[l], &e.Co2W[l], &e.O2W[l], &e.mW[l], &e.VW[l],
                               &e.VbrLuft[l], &e.mVbrLuft[l], &e.TW[l]})
            if (&v == z) return true;
        // The mass flow parts lie outside the heat generator's record, in an array indexed by part
        // and then load, both from 1.
        for (int q = 1; q <= 3; ++q)
            if (&v == &WerzMassFlowParts[q][l]) return true;
    }
    // Anything not listed keeps its zero, such as PWX, RelFeu and the steam values. A new row
    // whose zero means "not given" has to be added above.
    return false;
}

// The common path of the number rows on these pages. It returns the row so that the caller can add
// to it, as draught_rows does; the result may be null and has to be tested. The row is given
// pointers to Value and Other, so both records must outlive this call.
TMV* load_row(TvxForm* form, std::int32_t& y, std::int32_t column, const TLoadRow& r)
{
    TMV* row = P_RowRealEx(form, y, column,
                           {.Layout = r.Layout, .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Topic},
                            .OnCommit = r.OnCommit},
                           {.LinkedRec = &r.Other, .RangeLow = r.Low, .RangeHigh = r.High, .MinValue = r.Min,
                            .MaxValue = r.Max, .ListIds = {r.List}, .OnExtra = r.OnExtra, .ExtraHint = r.Hint,
                            .ExtraGlyph = r.Glyph});
    if (row) {
        row->LockNote = lock_note(r.Value);
        if (zero_is_not_given(r.Value)) {
            // The order counts: P_RowRealEx has already returned the row when this flag is set, so
            // the value is bound a second time with the flag in place.
            row->ZeroNotGiven = 1;
            row->P_BindValue(row->ValueRec);
        }
    }
    return row;
}

// A button without a click handler, used to show a glyph with a hint. The sketch labels of the
// open fireplace page count on the default size of 25 when they are placed beside it.
void picture(TvxForm* form, std::int32_t top, std::int32_t left, const std::string& glyph, const std::string& hint,
             std::int32_t size = 25)
{
    P_SpeedButton(form, {.Top = top, .Left = left, .Glyph = glyph, .Hint = hint, .Width = size, .Height = size});
}

// Fits the signature of a button's click handler; the button itself is not needed.
void draught_note(TDatSB&) { P_ShowWerzDraughtNote(); }

// One row for the make-up of the flue gas: relative humidity where f_WerzIs100 holds, otherwise
// CO2 or O2, whichever AlterCo2O2 selects. F5 switches between the two gases, except on a masonry
// heater.
void composition_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                     int o)
{
    TWerzE& e = EDaten.WerzE[w];
    if (f_WerzIs100(w)) {
        unit_of(e.RelFeu[l], 13);
        load_row(form, y, column,
                 {layout, st[output_text::RelativeHumidity], e.RelFeu[l], e.RelFeu[o], 0, 1, 0, 1,
                  output_help::RelativeHumidity, output_list::HumidityShares});
        return;
    }
    const std::string hint = pair(output_text::Co2Content, " / ", output_text::O2Content);
    const std::string glyph = f_AlterPicName(CommonData1.AlterCo2O2.Code, 1, 2);
    const bool masonry = f_WerzIsGrundofen(w);
    // A masonry heater is given CO2 alone, without the switch. The choice lives in CommonData1 and
    // not in the heat generator's record, so setting it here also holds for the next heat
    // generator shown.
    if (masonry) CommonData1.AlterCo2O2.Code = 1;
    if (CommonData1.AlterCo2O2.Code == 1) {
        unit_of(e.Co2W[l], 13);
        load_row(form, y, column,
                 {layout, st[output_text::Co2Content], e.Co2W[l], e.Co2W[o], f_HeaterCO2PlausMin(w, l),
                  f_HeaterCO2PlausMax(w, l),
                  f_HeaterCO2AdmMin(w, l), f_HeaterCO2AdmMax(w, l), output_help::Co2Content, output_list::Co2Content,
                  P_WerzResultsInvalid,
                  masonry ? NoCallback : P_ToggleAlterCo2O2, masonry ? "" : hint, masonry ? "" : glyph});
        return;
    }
    // Placed before load_row, which moves y on to the next row; afterwards the picture would stand
    // one row too low.
    picture(form, y, 10, "Achtung1", st[output_text::O2Content]);
    unit_of(e.O2W[l], 13);
    load_row(form, y, column,
             {layout, st[output_text::O2Content], e.O2W[l], e.O2W[o], f_HeaterO2PlausMin(w, l),
              f_HeaterO2PlausMax(w, l),
              f_HeaterO2AdmMin(w, l), f_HeaterO2AdmMax(w, l), output_help::O2Content, output_list::O2Content,
              P_WerzResultsInvalid, P_ToggleAlterCo2O2,
              hint, glyph});
}

// Shows the flue-gas flow as mass (code 1) or as volume. Both branches take up two rows, so
// switching with F5 does not shift the rows below.
void flow_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    TWerzE& e = EDaten.WerzE[w];
    const bool masonry = f_WerzIsGrundofen(w);
    // As with the composition, the masonry heater fixes the shared choice to mass and gets no
    // switch. It has to happen before the branch below reads the code.
    if (masonry) CommonData1.AltermV.Code = 1;
    const std::string glyph = f_AlterPicName(CommonData1.AltermV.Code, 1, 2);
    const std::string volumeCaption = pair(output_text::InnerSide, " - ", output_text::VolumeFlow);
    if (CommonData1.AltermV.Code == 1) {
        unit_of(e.mW[l], 9);
        load_row(form, y, column,
                 {layout, st[output_text::FlueGasMassFlow], e.mW[l], e.mW[o], f_HeaterMassFlowPlausMin(w, l),
                  f_HeaterMassFlowPlausMax(w, l),
                  f_HeaterMassFlowAdmMin(w, l), f_HeaterMassFlowAdmMax(w, l), output_help::FlueGasMassFlow,
                  output_list::FlueGasMassFlow, P_WerzResultsInvalid,
                  masonry ? NoCallback : P_ToggleAltermV,
                  masonry ? "" : volumeCaption + " / " + f_Text1(st[output_text::FlueGasMassFlow]),
                  masonry ? "" : glyph});
        // Fills the place where the volume branch writes its label under the row. Without it, the
        // rows below would jump up by one when the display changes to mass.
        P_NextRow(y);
        return;
    }
    unit_of(e.VW[l], 6);
    load_row(form, y, column,
             {layout, volumeCaption, e.VW[l], e.VW[o], f_HeaterVolumeFlowPlausMin(w, l),
              f_HeaterVolumeFlowPlausMax(w, l), f_HeaterVolumeFlowAdmMin(w, l), f_HeaterVolumeFlowAdmMax(w, l),
              output_help::FlueGasVolumeFlow,
              output_list::FlueGasVolumeFlow, P_WerzResultsInvalid, P_ToggleAltermV,
              f_Text1(st[output_text::FlueGasMassFlow]) + " / " + volumeCaption, glyph});
    const std::string value = f_WerzOperatingVolumeFlowText(w, l);
    // The caption and the pressure note are written once, in the nominal load's column; the part
    // load's column adds its number on the same line.
    if (l == 2)
        P_LabelLeftRight2(form, y, column, column + 16,
                          pair(output_text::InnerSide, " - ", output_text::StandardVolumeFlow), value, "(1013 hPa)");
    else
        P_LabelRight(form, y, column, value);
}

// Shows the combustion-air flow as volume (code 1) or as mass. The plausible range 0 to 1000 is
// fixed here for both, while the admissible maximum comes from the value-range table and differs
// between them.
void air_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    const double volumeMax = vx::value_range(vx::TRange::CombustionAirVolume).Max;
    const double massMax = vx::value_range(vx::TRange::CombustionAirMass).Max;
    TWerzE& e = EDaten.WerzE[w];
    unit_of(e.VbrLuft[l], 6);
    unit_of(e.mVbrLuft[l], 9);
    // A masonry heater gets the volume row without a switch and without the half row above it, so
    // its block is half a row shorter than that of the other heat generators.
    if (f_WerzIsGrundofen(w)) {
        CommonData1.AltermLV.Code = 1;
        load_row(form, y, column,
                 {layout, st[output_text::CombustionAirVolumeFlow], e.VbrLuft[l], e.VbrLuft[o], 0, 1000, 0, volumeMax,
                  output_help::CombustionAirFlow, output_list::CombustionAirFlow});
        return;
    }
    P_HalfRow(y);
    const std::string glyph = f_AlterPicName(CommonData1.AltermLV.Code, 1, 2);
    if (CommonData1.AltermLV.Code == 1)
        load_row(form, y, column,
                 {layout, st[output_text::CombustionAirVolumeFlow], e.VbrLuft[l], e.VbrLuft[o], 0, 1000, 0, volumeMax,
                  output_help::CombustionAirFlow, output_list::CombustionAirFlow, P_WerzResultsInvalid,
                  P_ToggleAltermLV,
                  pair(output_text::CombustionAirMassFlow, " / ", output_text::CombustionAirVolumeFlow), glyph});
    else
        load_row(form, y, column,
                 {layout, st[output_text::CombustionAirMassFlow], e.mVbrLuft[l], e.mVbrLuft[o], 0, 1000, 0, massMax,
                  output_help::CombustionAirFlow, output_list::CombustionAirFlow,
                  P_WerzResultsInvalid, P_ToggleAltermLV,
                  pair(output_text::CombustionAirVolumeFlow, " / ", output_text::CombustionAirMassFlow), glyph});
}

// Draught and positive pressure share one number row: PWX holds the amount and PWXFak the sign, 1
// for draught and -1 for positive pressure. This function sets up the row, its F5 switch and,
// beside the nominal load, the choice between the two words.
void draught_rows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                  int o, bool signSwitchAllowed)
{
    TWerzE& e = EDaten.WerzE[w];
    // Runs before PWXFak and PWX are read below, since the row edits this split form and not PW
    // itself.
    P_PWToMagnitudeAndSign(w);
    // Where no positive pressure may be chosen, the sign is put back to draught on each build, so
    // one left over from an earlier category does not stay behind without a switch to change it.
    if (!signSwitchAllowed) e.PWXFak.Code = 1;
    // The switch needs an unlocked value and a pressure other than 0 in at least one load. The
    // lock is read from the nominal load for both columns, so they offer the switch together: with
    // PW[2] at 0 and PW[1] at 5 it appears in both, with both at 0 in neither.
    const bool offered = signSwitchAllowed && !f_Edition90() && (e.PW[2].State & 1) == 0 &&
                         !(f_RealEQ(e.PW[l].Value, 0.0) && f_RealEQ(e.PW[o].Value, 0.0));
    unit_of(e.PWX[l], 14);
    // Kept because load_row moves y on; the buttons and the choice below belong to this row, not
    // to the next one.
    const std::int32_t rowY = y;
    TMV* row = load_row(form, y, column,
             {layout, st[e.PWXFak.Code >= 1 ? output_text::Draught : output_text::PositivePressure], e.PWX[l],
              e.PWX[o], f_HeaterPWPlausMin(w, l),
              f_HeaterPWPlausMax(w, l), f_HeaterPWAdmMin(w, l), f_HeaterPWAdmMax(w, l), output_help::Draught,
              output_list::Draught,
              P_WerzPWSignChanged, offered ? P_NegatePWXFak : NoCallback,
              offered ? st[output_text::ReverseTheSign] : "",
              offered ? (e.PWXFak.Code < 0 ? "SB_F5Alter2" : "SB_F5Alter1") : ""});
    // Where the sign switch waits for the value, F5 says what comes first.
    if (row && signSwitchAllowed && !offered && !f_Edition90())
        row->ExtraLockNote = f_MeldText((e.PW[2].State & 1) != 0 ? kMeldSignSwitchAfterF4 : kMeldSignSwitchAfterValue);
    // What follows appears once per page, beside the nominal load. It also uses the form directly,
    // so a null form ends here.
    if (l != 2 || !form) return;
    const bool info = e.Vaillant.Text == "1";
    if (info)
        P_SpeedButton(form,
                      {.Top = rowY - 6, .Glyph = "SB_Info", .Hint = st[output_text::Draught], .OnClick = draught_note});
    if ((e.PWXFak.Code < 0 && !f_RealEQ(e.PWX[2].Value, 0.0)) ||
        (f_HeaterHasMinLoad(w) && !f_RealEQ(e.PWX[1].Value, 0.0)))
        P_SpeedButton(form, {.Top = rowY - 4, .Left = info ? form->TargetInnerWidth - 54 : 0, .Glyph = "S_DruckP",
                             .Hint = f_Text1(st[output_text::Note]) + " " +
                                     f_Text1(st[output_text::PositivePressureCaption])});
    // A copy, so that the alternative row can move it without adding height to this column; the
    // part load's column has no such row and would no longer be level.
    std::int32_t altY = rowY;
    // Two pairs in one string, "~" between the alternatives and "|" between the first and the
    // second text part. Draught comes first in each pair and goes with code 1, positive pressure
    // second with code -1; changing the order would swap their meaning.
    const std::string choices =
        f_Text1(st[output_text::DraughtChoice]) + "~" + f_Text1(st[output_text::PositivePressureChoice]) + "|" +
        f_Text2(st[output_text::DraughtChoice]) + "~" + f_Text2(st[output_text::PositivePressureChoice]);
    P_RowAlternative(form, altY, column + 14,
                     {.Caption = pair(output_text::DraughtCaption, " / ", output_text::PositivePressureCaption),
                      .Value = &e.PWXFak, .InfoIds = {output_help::DraughtOrPositivePressure},
                      .OnCommit = P_WerzPWSignChangedHint},
                     {.Alternative1 = 1, .Alternative2 = -1, .Text = offered ? choices : ""});
}

// Adds the calculated pressure under the draught row. Without valid results nothing is drawn, and
// y stays where it is in both columns.
void actual_draught(TvxForm* form, std::int32_t& y, std::int32_t column, int w, int l)
{
    if (!ResultsValid) return;
    // Index of the result: 0 nominal load, 1 part load, with 2 added for operation with secondary
    // air. Part load with secondary air is therefore 1 + 2 = 3.
    int c = l == 2 ? 0 : 1;
    std::string note;
    // Only the last three digits of the selection count here: 2003 gives 3 and so the values with
    // secondary air, 2002 gives 2 and the values without.
    const int shown = ResultSelection % 1000;
    if (shown == 1 || shown == 3) {
        c += 2;
        note = f_Text1(st[output_text::WithSecondaryAir]);
    } else if (f_NLVActive()) {
        note = f_Text1(st[output_text::WithoutSecondaryAir]);
    }
    // With neither a positive nor a negative actual value to show, there is no caption that would
    // fit.
    if (!f_WerzActualValuesPos() && !f_WerzActualValuesNeg()) return;
    const bool positive = f_WerzActualValuesPos();
    const std::string value = f_RealToStr(f_RoundDecimals(1, f_HeaterActualPressure(c, l)));
    const std::string bracketed = note.empty() ? "" : "(" + note + ")";
    const bool minLoad = f_HeaterHasMinLoad(w);
    if (l == 2) {
        // The unit is written once, after the last number of the line. If a part load stands
        // beside it, this label leaves the unit out and the part load's label below adds it; for
        // positive pressure neither of them does.
        const std::string unit = positive || minLoad ? "" : " Pa";
        P_LabelLeftRightN(form, y, column, f_ActualDraughtCaption(1, positive),
                          {column, column + 4, column + 16},
                          {value, unit, bracketed});
    } else if (minLoad) {
        P_Labels2(form, y, {TColumnText{column, value}, TColumnText{column + 4, positive ? "" : " Pa"}});
    }
}

// The pressure need of the combustion air, for heat generators that have an air pressure. The
// nominal load draws the separator and the heading; the part load skips rows in their place, so
// that both input rows stand on the same line.
void air_draught(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    if (!f_WerzHasAirPressure(w)) return;
    TWerzE& e = EDaten.WerzE[w];
    P_NextRow(y);
    if (l == 2)
        P_SeparatorRow(form, y, column);
    else
        P_NextRow(y);
    // Code 2 opens the value for input under its own heading. In any other mode it gets state 129,
    // the one these pages give to values the program sets, and the row shows it without the
    // heading.
    if (CommonData1.GutachterModus.Code == 2) {
        if (l == 2)
            P_HeadingLeft(form, y, column, st[output_text::FurtherLimits]);
        else
            P_NextRow(y);
        e.PWVbrLuft[l].State = (e.PWVbrLuft[l].State & ~(128 | 4)) | 2;
    } else {
        e.PWVbrLuft[l].State = 129;
    }
    unit_of(e.PWVbrLuft[l], 14);
    load_row(form, y, column,
             {layout, st[output_text::PressureNeedOfCombustionAir], e.PWVbrLuft[l], e.PWVbrLuft[o], 0, 50, 0, 100,
              output_help::PressureNeedOfCombustionAir, output_list::Draught});
}

// The lowest load index in use. Loops over the loads run from 2 down to this one, so the nominal
// load is always built.
int first_load(int w) { return f_HeaterHasMinLoad(w) ? 1 : 2; }

// The columns of the loads from the nominal load down, both starting at top:
// each gets its heading and then the body's rows; returns the lowest y.
template <typename Body>
std::int32_t load_columns(TvxForm& form, std::int32_t top, std::int32_t column, std::int32_t offset, int w,
                          Body&& body)
{
    std::int32_t bottom = top;
    // Load 2 comes first and stands on the left, the part load offset columns to its right. Rows
    // that do work for both columns, such as captions and buttons, rely on l being 2 in the left
    // one.
    for (int l = 2; l >= first_load(w); --l) {
        std::int32_t ly = top;
        const std::int32_t col = l == 2 ? column : column + offset;
        // Filled in by P_WerzLoadColumn for loads 1 and 2; the starting value merely keeps it a
        // valid index.
        int o = l;
        std::string layout, heading;
        P_WerzLoadColumn(w, l, o, layout, heading, 1);
        load_heading(form, ly, col, heading);
        body(ly, col, layout, l, o);
        // The columns can end at different heights, so the caller goes on below the longer one:
        // ends at 300 and 320 give 320.
        bottom = std::max(bottom, ly);
    }
    return bottom;
}

// The rows for heat output and heat input of one load. Each quantity takes up one row even when it
// is not in use, so the two columns and the rows below keep their places.
void output_rows(TvxForm& form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                 int o)
{
    TWerzE& e = EDaten.WerzE[w];
    const std::int32_t c = e.Kategorie.Code;
    if (c == 91) {
        // Works on a copy, so that setting the quantity for the formatting leaves the record
        // alone. A masonry heater's output is shown as text with no input row, and no heat input
        // row follows.
        TZahl calculated = e.QN[l];
        calculated.Quantity = 11;
        P_LabelLeftRight(&form, y, column, l == 2 ? f_Text1(st[output_text::NominalOutputOfMasonryHeater]) : "",
                         f_FmtValueRecUnit(calculated));
        return;
    }
    // The buttons that switch output and input on or off exist under this condition alone.
    // P_WerzOutputRows sets both display codes to 2 in the opposite case, so nothing can stay
    // switched off without a button to bring it back; the two conditions must be changed together.
    const bool switches = CommonData1.DispQNZulassen.Code == 2 || c == 0;
    // Steam needs a capable heat generator and is left out under six of the editions. The result
    // governs both the F5 entry on the output row and the button further down.
    const bool steam = f_HeaterSteamCapable(w) && !f_Edition90() && !f_Edition160() && !f_Edition31() &&
                       !f_Edition70() && !f_Edition110() && !f_Edition150();
    const std::string steamGlyph = f_HeaterSteamDataUsed(w) ? "SB_F5Dampf" : "SB_F5Calc";
    // Output.
    if (l == 2 && switches)
        P_SpeedButton(&form, {.Top = y, .Glyph = f_WerzSizedByQN(w) ? "SB_Switch0" : "SB_Switch1",
                              .Hint = st[output_text::NominalHeatOutput],
                              .OnClick = [](TDatSB&) { P_ToggleDispQN(); }});
    if (f_WerzSizedByQN(w)) {
        unit_of(e.QN[l], 11);
        load_row(&form, y, column,
                 {layout, st[output_text::NominalHeatOutput], e.QN[l], e.QN[o], f_HeaterQNPlausMin(w, l),
                  f_HeaterQNPlausMax(w, l),
                  f_HeaterQNAdmMin(w, l), f_HeaterQNAdmMax(w, l), output_help::NominalHeatOutput,
                  output_list::NominalHeatOutput, P_WerzQNChanged,
                  steam ? P_OpenWerzPage64 : NoCallback, steam ? st[output_text::SteamGenerator] : "",
                  steam ? steamGlyph : ""});
    } else if (l == 2) {
        // An output that is not in use shows a dash in the nominal load's column, and the part
        // load skips a row below. The heat input further down is treated in the same way.
        P_LabelLeftRight(&form, y, column, f_Text1(st[output_text::NominalHeatOutput]), "-");
    } else {
        P_NextRow(y);
    }
    // Input.
    if (l == 2 && switches)
        P_SpeedButton(&form, {.Top = y, .Glyph = f_WerzSizedByQF(w) ? "SB_Switch0" : "SB_Switch1",
                              .Hint = st[output_text::NominalHeatInput], .OnClick = [](TDatSB&) { P_ToggleDispQF(); }});
    // Code 2 puts the efficiency in the place of the heat input. Both rows offer the same F5
    // switch, so the user can get back from either one.
    const bool efficiency = CommonData1.AlterQFEta.Code == 2;
    if (f_WerzSizedByQF(w)) {
        const std::string hint = pair(output_text::NominalHeatInput, " / ", output_text::Efficiency);
        const std::string glyph = f_AlterPicName(CommonData1.AlterQFEta.Code, 1, 2);
        if (!efficiency) {
            unit_of(e.QF[l], 11);
            load_row(&form, y, column,
                     {layout, st[output_text::NominalHeatInput], e.QF[l], e.QF[o], f_HeaterQFPlausMin(w, l),
                      f_HeaterQFPlausMax(w, l),
                      f_HeaterQFAdmMin(w, l), f_HeaterQFAdmMax(w, l), output_help::NominalHeatInput,
                      output_list::NominalHeatOutput, P_WerzRefresh, P_ToggleAlterQFEta,
                      hint, glyph});
        } else {
            unit_of(e.Eta[l], 13);
            load_row(&form, y, column,
                     {layout, st[output_text::Efficiency], e.Eta[l], e.Eta[o], f_HeaterEtaPlausMin(w, l),
                      f_HeaterEtaPlausMax(w, l),
                      f_HeaterEtaAdmMin(w, l), f_HeaterEtaAdmMax(w, l), output_help::Efficiency,
                      output_list::Efficiency, P_WerzRefresh,
                      P_ToggleAlterQFEta, hint, glyph});
        }
    } else if (l == 2) {
        P_LabelLeftRight(&form, y, column,
                         f_Text1(st[efficiency ? output_text::Efficiency : output_text::NominalHeatInput]), "-");
    } else {
        P_NextRow(y);
    }
    if (l == 2 && steam && c != 71)
        P_SpeedButton(&form,
                      {.Top = y, .Glyph = steamGlyph, .Hint = st[output_text::SteamGenerator],
                       .Page = page_id::HeaterLoad});
}

// The check boxes under the load columns. Here code 2 means ticked and code 1 not ticked. The
// codes are settled before the boxes are chosen, because the box for the controlled fan depends on
// the fan code.
void operating_switches(TvxForm& form, std::int32_t& y, std::int32_t column, int w)
{
    TWerzE& e = EDaten.WerzE[w];
    const std::int32_t c = e.Kategorie.Code;
    // Where the category decides about the fan, the code follows it and the box is left out below.
    // For the remaining categories the user's own choice stays.
    if (fan_category(c))
        e.MitGeblaese.Code = 2;
    else if (one_of(c, {16, 26, 80, 91}))
        e.MitGeblaese.Code = 1;
    // The last digit of the category decides: 42 and 44 get the box, 40 and 45 do not.
    const bool open = c % 10 == 2 || c % 10 == 4;
    const bool fan = !one_of(c, {16, 26, 80, 91}) && !fan_category(c);
    const bool controlled = e.MitGeblaese.Code == 2 && one_of(c, {0, 20, 40, 50, 60, 65, 70, 71, 75, 100});
    // Without a fan, or in a category not listed, the box is not shown. The code is reset so that
    // a tick made earlier does not go on working unseen.
    if (!controlled) e.PWGeregelt.Code = 1;
    if (open || fan || controlled) P_SeparatorRow(&form, y, column);
    if (open)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[output_text::CanBeOperatedOpen], .Value = &e.BetriebOffen,
                    .InfoIds = {output_help::CanBeOperatedOpen},
                    .OnCommit = P_WerzRefresh});
    if (fan)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[output_text::WithFan], .Value = &e.MitGeblaese,
                    .InfoIds = {output_help::WithFan},
                    .OnCommit = P_WerzRequirementChanged});
    if (controlled)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.X2", .Caption = st[output_text::ControlledFan], .Value = &e.PWGeregelt,
                    .InfoIds = {output_help::ControlledFan},
                    .OnCommit = P_WerzPWGChanged},
                   {.Text = "|(" + f_Text1(st[output_text::Constant]) + ")"});
}

} // namespace

// Gives one load's column its row layout, its heading and the index of the other load. Side by
// side, the nominal load has "N.R.0" and the part load "0.R.E": the N stands in the first and the
// E in the last. A single column has both, "N.R.E". textPart 1 or 2 picks that part of the
// heading, any other value the whole text.
void P_WerzLoadColumn(int w, int load, int& otherLoad, std::string& layout, std::string& heading, int textPart)
{
    auto part = [textPart](int n) {
        return textPart == 1 ? f_Text1(st[n]) : textPart == 2 ? f_Text2(st[n]) : f_Text(st[n]);
    };
    // For a load other than 1 or 2 the three output arguments stay untouched, so callers should
    // give them usable values beforehand.
    if (load == 1) {
        layout = "0.R.E";
        heading = part(output_text::PartLoad);
        otherLoad = 2;
    } else if (load == 2) {
        const bool minLoad = f_HeaterHasMinLoad(w);
        layout = minLoad ? "N.R.0" : "N.R.E";
        heading = part(minLoad ? output_text::FullLoad : output_text::NominalLoad);
        otherLoad = 1;
    }
}

std::string f_WerzOperatingVolumeFlowText(int w, int load)
{
    // Heat generators are numbered from 1 to 30. The clamp keeps the index inside that range, so 0
    // reads the first one and 31 the thirtieth.
    const TWerzE& e = EDaten.WerzE[std::clamp(w, 1, 30)];
    const int l = std::clamp(load, 1, 2);
    // A question mark stands for a result that cannot be formed because the flow or the
    // temperature is undefined.
    if (f_IsUndefined(e.VW[l].Value) || f_IsUndefined(e.TW[l].Value)) return "?";
    // Scales the flow from 273 K to the flue-gas temperature, which must therefore be in kelvin: a
    // flow of 100 at 409.5 K gives 100 * 409.5 / 273 = 150.
    return f_RealToStr(f_RoundDecimals(1, e.VW[l].Value * e.TW[l].Value / 273.0));
}

// The rows from flue-gas composition to air pressure for one load, shared by the open fireplace
// and the ordinary output page. Passing signSwitchAllowed as false is more than a display setting:
// it puts the record's sign back to draught.
void P_WerzCombustionRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                          int load, int otherLoad, bool signSwitchAllowed)
{
    w = std::clamp(w, 1, 30);
    const int l = std::clamp(load, 1, 2), o = std::clamp(otherLoad, 1, 2);
    TWerzE& e = EDaten.WerzE[w];
    composition_row(form, y, column, layout, w, l, o);
    flow_row(form, y, column, layout, w, l, o);
    air_row(form, y, column, layout, w, l, o);
    // Its commit handler differs from that of the composition and flow rows above: a change of
    // temperature runs P_WerzRequirementChanged, not just P_WerzResultsInvalid.
    unit_of(e.TW[l], 12);
    load_row(form, y, column,
             {layout, st[output_text::FlueGasTemperature], e.TW[l], e.TW[o], f_HeaterTWPlausMin(w, l),
              f_HeaterTWPlausMax(w, l),
              f_HeaterTWAdmMin(w, l), f_HeaterTWAdmMax(w, l), output_help::FlueGasTemperature,
              output_list::FlueGasTemperature, P_WerzRequirementChanged});
    P_HalfRow(y);
    draught_rows(form, y, column, layout, w, l, o, signSwitchAllowed);
    actual_draught(form, y, column, w, l);
    air_draught(form, y, column, layout, w, l, o);
}

// Splits the wet flue-gas mass flow into dry gas and water vapour and shows all three as rows the
// user cannot fill in. P_WerzOutputRows calls it for category 100, after the combustion rows.
void P_WerzMassFlowPartsRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                             int load, int otherLoad)
{
    w = std::clamp(w, 1, 30);
    const int l = std::clamp(load, 1, 2), o = std::clamp(otherLoad, 1, 2);
    const TWerzE& e = EDaten.WerzE[w];
    if (l == 2) {
        // The heading is drawn with a copy of y. Both columns then skip the same two and a half
        // rows below, which leaves room for it and keeps their values level.
        std::int32_t headY = y;
        P_SeparatorRow(form, headY, column);
        P_HeadingLeft(form, headY, column, st[output_text::Information]);
    }
    P_NextRow(y);
    P_NextRow(y);
    P_HalfRow(y);
    // x is the vapour per unit of dry gas, so dry gas and vapour are in the ratio 1 to x and add
    // up to the wet flow. With m = 0.011 and x = 0.1 the dry part is 0.011 / 1.1 = 0.01 and the
    // vapour 0.001.
    const double x = f_WaterVapourRatio(e.Brennstoff.Code, e.Co2W[l].Value, e.TW[l].Value, e.RelFeu[l].Value);
    const double m = e.mW[l].Value;
    const double parts[3] = {m, m / (1.0 + x), m * x / (1.0 + x)};
    const int captions[3] = {output_text::FlueGasMassFlowWet, output_text::FlueGasMassFlowDry,
                             output_text::WaterVapourMassFlow};
    for (int q = 1; q <= 3; ++q) {
        // The row keeps a pointer to its value, so the part lives in this lasting array; a local
        // variable would be gone once the page is built. Parts are numbered from 1 here, while
        // parts and captions count from 0, hence the q - 1.
        TZahl& part = WerzMassFlowParts[q][l];
        // Copying the mass flow record brings along its remaining fields; quantity, state and
        // value are then set anew. State 129 marks the result as one the program sets.
        part = e.mW[l];
        unit_of(part, 9);
        part.State = 129;
        part.Value = f_RoundDecimals(5, parts[q - 1]);
        load_row(form, y, column,
                 {layout, st[captions[q - 1]], part, WerzMassFlowParts[q][o], 0, 1e10, 0, 1e10,
                  output_help::FlueGasMassFlow, output_list::FlueGasMassFlow,
                  NoCallback});
    }
}

// The page of an open fireplace: its opening first, then the combustion rows in a single column.
// There is no output or input row and no part load.
void P_WerzOpenFireplacePage(TvxForm& form)
{
    constexpr std::int32_t column = 16;
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_WerzTitle(w, st[output_text::Data], false);
    // With more than one open side the page offers the shape of the hearth in place of the
    // opening's shape, so that shape is fixed to 4. It is set before the completion below, which
    // then finds a matching pair.
    if (e.OKSeiten.Code > 1) e.OKOeForm.Code = 4;
    refresh_and_complete(w);
    P_LabelRight(&form, y, column, f_MeldText(output_message::OpenFireplace));
    // Starts from a fixed height and not from the rows above, which leaves the top corner free for
    // the sketch.
    y = 2 * f_LineHeight() + f_RowHeight();
    P_SeparatorRow(&form, y, column);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[opening_text::FireplaceOpening], .Value = &e.OKSeiten,
                 .InfoIds = {opening_help::OpenSides},
                 .OnCommit = P_WerzResultsInvalid},
                {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode),
                 .ListIds = {output_list::OpenSides}});
    // One open side asks for the shape of the opening, several for the shape of the hearth. Either
    // way one row is used, so the sizes below stay in place.
    if (e.OKSeiten.Code == 1)
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[opening_text::OpeningShape], .Value = &e.OKOeForm,
                     .InfoIds = {opening_help::OpeningShape},
                     .OnCommit = P_WerzResultsInvalid},
                    {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode),
                     .ListIds = {output_list::OpeningShape}});
    else
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[opening_text::ShapeOfHearth], .Value = &e.OKBoForm,
                     .InfoIds = {opening_help::ShapeOfHearth},
                     .OnCommit = P_WerzResultsInvalid},
                    {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode),
                     .ListIds = {output_list::ShapeOfHearth}});
    P_SeparatorRow(&form, y, column);
    // The sketch of the open sides and the shape of the opening sits in the
    // page's top left corner, beside the title and above the captions; drawn
    // beside the rows it would cover the captions of the opening rows.
    const int sides = e.OKSeiten.Code;
    const double outline = f_OutlineLength(sides, e.OKBoForm.Code, e.OKBoA.Value, e.OKBoB.Value);
    const std::int32_t sketchY = 12;
    picture(&form, sketchY, 20, f_OpeningSidesPicName(sides, e.OKBoForm.Code),
            f_AuswahlText(e.OKSeiten, {output_list::OpenSides}));
    picture(&form, sketchY, 47, f_OpeningShapePicName(e.OKOeForm.Code, outline, e.OKOeH.Value),
            f_AuswahlText(e.OKOeForm, {output_list::OpeningShape}));
    if (sides > 1) P_LabelRightPx(&form, sketchY + 18, 10, "b");
    P_LabelRightPx(&form, sketchY + 40, 28, "a");
    P_LabelRightPx(&form, sketchY + 18, 47 + 25 + 2, "h");
    for (TZahl* z : {&e.OKBoA, &e.OKBoB, &e.OKOeH}) unit_of(*z, 1);
    const std::int32_t rowA = y;
    // The opening belongs to the heat generator and not to a load, so the value is its own
    // counterpart, here and in the two size rows that follow.
    load_row(&form, y, column,
             {"N.R.E", f_Text1(st[opening_text::OpeningWidth]) + " (a)", e.OKBoA, e.OKBoA, f_HeaterOpeningPlausMin(w, 2),
              f_HeaterOpeningPlausMax(w, 2), 0, 10, opening_help::OpeningWidth, output_list::OpeningDimensions});
    // The depth matters from two open sides on. The sketch's label "b" appears under the same
    // condition.
    if (sides > 1)
        load_row(&form, y, column,
                 {"N.R.E", f_Text1(st[opening_text::OpeningDepth]) + " (b)", e.OKBoB, e.OKBoB,
                  f_HeaterOpeningPlausMin(w, 2),
                  f_HeaterOpeningPlausMax(w, 2), 0, 10, opening_help::OpeningDepth, output_list::OpeningDimensions});
    load_row(&form, y, column,
             {"N.R.E", f_Text1(st[opening_text::OpeningHeight]) + " (h)", e.OKOeH, e.OKOeH, f_HeaterOpeningAdmMin(w, 2),
              f_HeaterOpeningAdmMax(w, 2), 0, 10, opening_help::OpeningHeight, output_list::OpeningDimensions});
    // Follows from the number of sides, both shapes and the three sizes just bound. Rounding to
    // five decimals comes before the test against 0, so a tiny remainder does not bring up an
    // area.
    const double area = f_RoundDecimals(
        5, f_CrossSectionFromOutline(sides, e.OKBoForm.Code, e.OKOeForm.Code, e.OKBoA.Value, e.OKBoB.Value,
                                     e.OKOeH.Value));
    std::string areaText = f_Text1(st[opening_text::OpeningCrossSection]);
    vx::replace_all(areaText, "%%", f_FmtValueUnit(2, 2, area));
    // The area follows from the opening: none is named before it is given.
    std::int32_t areaY = rowA;
    if (f_RealGT(area, 0.0)) P_LabelRight(&form, areaY, 27, areaText);
    // A fixed height again: the combustion rows start at the same place with or without the depth
    // row.
    y = 11 * f_LineHeight();
    // The load is its own counterpart, since there is one column, and the sign switch stays off
    // because an open fireplace has no positive pressure to choose.
    P_WerzCombustionRows(&form, y, column, "N.R.E", w, 2, 2, false);
}

// The page of the other categories: a check box for the lowest output, the load columns and, near
// the bottom, the operating switches. Category 100 leaves out the output and input rows and gets
// the mass flow parts instead.
void P_WerzOutputRows(TvxForm& form, int w)
{
    constexpr std::int32_t column = 16;
    w = std::clamp(w, 1, 30);
    TWerzE& e = EDaten.WerzE[w];
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    refresh_and_complete(w);
    const std::int32_t c = e.Kategorie.Code;
    // Must come before the columns are built, since this is the case in which output_rows offers
    // no buttons for switching the two quantities.
    if (CommonData1.DispQNZulassen.Code != 2 && c != 0) {
        e.xDispQN.Code = 2;
        e.xDispQF.Code = 2;
    }
    TMV* minLoadRow = P_RowCheck(&form, y, column,
                                 {.Layout = "N.C", .Caption = st[output_text::LowestNominalOutputGiven],
                                  .Value = &e.QNminAngegeben,
                                  .OnCommit = P_WerzRefresh});
    // The row may be null, hence the test. Outside the ordinary heat generators the box stays
    // visible but cannot be changed.
    if (minLoadRow) minLoadRow->Editable = f_HeaterIsOrdinary(w) ? 1 : 0;
    P_HalfRow(y);
    // Needs one reason for a positive pressure (a fan, an engine or no category yet) and neither
    // of the two exclusions. A masonry heater stays without the switch even if it counts as having
    // a fan.
    const bool signSwitch = (f_WerzHasFan(w) || f_WerzIsEngine(w) || f_WerzNoKategorie(w)) &&
                            !f_WerzIsOpenFireplace(w) && !f_WerzIsGrundofen(w);
    const std::int32_t bottom =
        load_columns(form, y, column, 6, w,
                     [&](std::int32_t& ly, std::int32_t col, const std::string& layout, int l, int o) {
                         if (c != 100) output_rows(form, ly, col, layout, w, l, o);
                         P_HalfRow(ly);
                         P_WerzCombustionRows(&form, ly, col, layout, w, l, o, signSwitch);
                         if (c == 100) P_WerzMassFlowPartsRows(&form, ly, col, layout, w, l, o);
                     });
    // The switches stand a fixed number of rows above the bottom, unless the columns reach further
    // down; the larger y wins, so nothing overlaps. Mode 2 starts them one row higher.
    y = std::max(bottom, f_WerzRowsAboveBottom(form, CommonData1.GutachterModus.Code == 2 ? 8 : 7));
    operating_switches(form, y, column, w);
    if (f_IsMFBCalc()) {
        y = std::max(y, f_WerzRowsAboveBottom(form, 3.5));
        P_SeparatorRow(&form, y, column);
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[output_text::CharacteristicCurves],
                     .InfoIds = {output_help::CharacteristicCurves}},
                    {.LinkedPage = page_id::HeaterCurves, .Glyph = "SB_Kennlinien"});
    }
}

// The selected heat generator has to be taken first, because its number is read straight
// afterwards. The steam values are derived before the rows are built, so the rows show the current
// ones. Category 80 then goes to the open fireplace page, the others to the output rows.
void PA_WerzData(TvxForm& form)
{
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_WerzTitle(w, st[output_text::Data], false);
    P_DeriveHeaterSteamValues(w);
    if (EDaten.WerzE[w].Kategorie.Code == 80)
        P_WerzOpenFireplacePage(form);
    else
        P_WerzOutputRows(form, w);
}

// The steam generator page. The tick for making steam decides whether more than its own row
// appears; the heat output then follows from the steam values and is no longer typed in.
void PA_WerzLoad(TvxForm& form)
{
    constexpr std::int32_t column = 18;
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_WerzTitle(w, st[output_text::SteamGenerator], false);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // A capable heat generator leaves the box free with its code as it was. Otherwise the tick is
    // removed and locked with state 129, and the page ends after this row.
    if (f_HeaterSteamCapable(w)) {
        e.Check_Dampf.State = 0;
    } else {
        e.Check_Dampf.Code = 1;
        e.Check_Dampf.State = 129;
    }
    P_RowCheck(&form, y, column,
               {.Layout = "N.X2", .Caption = st[output_text::SteamGenerator], .Value = &e.Check_Dampf,
                .InfoIds = {output_help::SteamGenerator},
                .OnCommit = P_WerzRefresh},
               {.Text = st[output_text::MakesSteam]});
    if (e.Check_Dampf.Code != 2) return;
    P_HalfRow(y);
    load_columns(form, y, column, 7, w, [&](std::int32_t& ly, std::int32_t col, const std::string& layout, int l,
                                             int o) {
        unit_of(e.Dampf_N[l], 10);
        unit_of(e.Dampf_P[l], 18);
        unit_of(e.Dampf_TSW[l], 12);
        load_row(&form, ly, col,
                 {layout, st[output_text::SteamOutput], e.Dampf_N[l], e.Dampf_N[o], 0, 10000, 0, 1000000,
                  output_help::SteamOutput, output_list::SteamOutput, P_WerzRefresh});
        load_row(&form, ly, col,
                 {layout, st[output_text::SteamPressure], e.Dampf_P[l], e.Dampf_P[o], 0, 30, 0, 100,
                  output_help::SteamPressure, output_list::SteamPressure, P_WerzRefresh});
        // The limits are in kelvin: 293 to 393 is the plausible range, about 20 to 120 degC, and
        // 273 to 473 the admissible one, about 0 to 200 degC.
        load_row(&form, ly, col,
                 {layout, st[output_text::FeedWaterTemperature], e.Dampf_TSW[l], e.Dampf_TSW[o], 293, 393, 273, 473,
                  output_help::FeedWaterTemperature, output_list::FeedWaterTemperature, P_WerzRefresh});
        P_SeparatorRow(&form, ly, col);
        // Overwrites the heat output in the record with the one that follows from steam output,
        // pressure and feed-water temperature, and marks it as set by the program. A commit in the
        // three rows above refreshes the page, and the output is worked out again here. An output
        // typed earlier is lost.
        e.QN[l].Value = f_SteamEnthalpyTerm(e.Dampf_N[l].Value, e.Dampf_P[l].Value, e.Dampf_TSW[l].Value);
        e.QN[l].State = 129;
        unit_of(e.QN[l], 11);
        load_row(&form, ly, col,
                 {layout, st[output_text::NominalHeatOutput], e.QN[l], e.QN[o], f_HeaterQNPlausMin(w, l),
                  f_HeaterQNPlausMax(w, l),
                  f_HeaterQNAdmMin(w, l), f_HeaterQNAdmMax(w, l), output_help::NominalHeatOutput,
                  output_list::NominalHeatOutput, NoCallback});
    });
}
