// The summary entries of the result page: blocks of label rows drawn on the
// page in place of a result table, all from the main case of the last run.
#include "ui/result_page.h"

#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/results/heater_actual_values.h"
#include "calc/results/result_types.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/walls/wall_resistance.h"
#include "chimney/chimney_service.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/records/working_records.h"
#include "core/units/units.h"
#include "print/print_service.h"
#include "texts/captions/mode_texts.h"
#include "texts/format/value_format.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"

#include <algorithm>
#include <string>

namespace {

// The texts of the summary rows, by their number in the text table.
namespace summary_text {
constexpr int FanType = 2420;            // Type (make)
constexpr int OperatingPoint = 254;      // Operating point
constexpr int Controlled = 2106;         // controlled
constexpr int Speed = 645;               // Speed
constexpr int VolumeFlow = 66;           // Volume flow
constexpr int PressureIncrease = 662;    // Operating pressure increase
constexpr int MassFlow = 49;             // Flue-gas mass flow
constexpr int FlueGasTemperature = 63;   // Flue-gas temperature
constexpr int Density = 37;              // Density
constexpr int Diameter = 697;            // Diameter
constexpr int Resistance = 2654;         // Resistance
constexpr int CrossSection = 1657;       // Cross-sectional area
constexpr int OutletVelocity = 110;      // Outlet velocity
constexpr int SoundLevel = 2325;         // Sound level
constexpr int FlowNoise = 644;           // Flow noise
constexpr int Values = 2658;             // Values
constexpr int VelocityInShaft = 372;     // Velocity in the shaft
constexpr int VelocityAtOutlet = 373;    // Velocity at the outlet
constexpr int TheoreticalDraught = 2124; // Theoretical draught
constexpr int FlowVelocity = 40;         // Flow velocity
constexpr int PressureLoss = 1570;       // Pressure loss
constexpr int InnerSide = 32;            // Inner side
constexpr int OuterSurfaceTemperature = 1268; // Temperature at the outer surface
constexpr int Thickness = 616;           // Thickness
constexpr int Surroundings = 2443;       // Surroundings
constexpr int ShowFor = 445;             // Show for
constexpr int HeatGenerators = 2641;     // the heat generators (plural of the program's term)
constexpr int InletResults = 2354;       // Results of the inlet
} // namespace summary_text

// The selection list of the load whose inlet values show.
namespace summary_list {
constexpr std::int32_t InletLoads = 12002; // Load of the inlet values
} // namespace summary_list

// The messages of the summary rows.
namespace summary_message {
constexpr std::int64_t WallTemperatures = 40860;   // Temperatures through the wall
constexpr std::int64_t TemperaturesInCelsius = 40861; // Temperatures in degC
constexpr std::int64_t TableFollowsValue = 40862;  // The table depends on the value entered above.
constexpr std::int64_t InletsCalculated = 40830;   // The values of the inlets have been calculated.
constexpr std::int64_t InletsAllZero = 40831;      // All values of the inlets are zero.
constexpr std::int64_t InletsWithSecondaryAir = 40832; // The values of the inlets were calculated with secondary air.
constexpr std::int64_t InletsNothingCalculated = 40833; // All values of the inlets are zero. Nothing was calculated.
constexpr std::int64_t InletLoadCase = 40850;      // The values apply to each heat generator's inlet at the load (%%).
} // namespace summary_message

// A value in its display unit rounded to the decimals given (negative: as
// it is), with the unit.
std::string value_text(std::uint8_t quantity, std::uint8_t unit, int decimals, double x)
{
    if (decimals >= 0) {
        const double shown = f_RoundDecimals(decimals, f_ToDisplayUnit(quantity, unit, x));
        x = f_FromDisplayUnit(quantity, unit, shown);
    }
    return f_FmtValueUnit(quantity, unit, x);
}

void row(TvxForm& form, std::int32_t& y, std::int32_t label, int caption, const std::string& value)
{
    P_LabelLeftRight(&form, y, label, f_Text1(st[caption]), value);
}

void fan_block(TvxForm& form, std::int32_t& y, std::int32_t label, bool second, int p)
{
    if (second ? !f_VEVChosen() : !f_SKVChosen()) return;
    const TSKV& fan = second ? EDaten.KonzepE.VEV : EDaten.KonzepE.SKV;
    const int c = f_NLCaseMode();
    const TGeblaeseB& op = second ? BDaten.Ber[c].VEV : BDaten.Ber[c].SKV;
    const bool controllable = fan.Regelbar.Code == 2;
    row(form, y, label, summary_text::FanType, f_JoinTexts({fan.Hersteller.Text, " ", fan.Typ.Text}));
    P_HalfRow(y);
    std::string kind;
    P_ResultCaptionA(0, kind);
    std::int32_t left = y;
    P_HeadingLeft(&form, left, label, f_Text1(st[summary_text::OperatingPoint]));
    P_LabelRight(&form, y, label, kind);
    y = std::max(y, left);
    P_HalfRow(y);
    if (controllable) {
        std::string speed = f_FmtValueRecUnit(fan.Drehzahl);
        if (p == 1) speed += " (" + f_Text1(st[summary_text::Controlled]) + ")";
        row(form, y, label, summary_text::Speed, speed);
    }
    row(form, y, label, summary_text::VolumeFlow, value_text(6, 1, 1, op.V));
    row(form, y, label, summary_text::PressureIncrease, value_text(14, 1, 1, op.P));
    if (p == 0) {
        if (!controllable) P_NextRow(y);
        P_HalfRow(y);
        TDiagRec diagram;
        if (second)
            P_VEVKennlinienDiagram(diagram, c);
        else
            P_SKVKennlinienDiagram(diagram, c);
        P_DiagOnPage(&form, y, label * 12, diagram);
        return;
    }
    P_NextRow(y);
    row(form, y, label, summary_text::MassFlow, value_text(9, 3, 5, op.m));
    row(form, y, label, summary_text::FlueGasTemperature, value_text(12, 2, 1, op.T));
    row(form, y, label, summary_text::Density, value_text(24, 1, 3, op.rho));
    P_NextRow(y);
    row(form, y, label, summary_text::Diameter, f_FmtValueRecUnit(fan.D));
    row(form, y, label, summary_text::Resistance, value_text(0, 1, 1, op.ZetaUebergang));
}

void flow_noise(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    if (!f_ShowFlowNoise()) return;
    const TBer& b = BDaten.Ber[f_NLCaseMode()];
    row(form, y, label, summary_text::CrossSection, value_text(2, 2, -1, b.AMuendung));
    row(form, y, label, summary_text::OutletVelocity, value_text(38, 1, -1, b.OutletVelocity));
    row(form, y, label, summary_text::Density, value_text(24, 1, -1, b.rhoMuendung));
    row(form, y, label, summary_text::SoundLevel, value_text(27, 1, -1, b.Schallpegel));
    P_SeparatorRow(&form, y, 1);
    P_LabelLeftRight(&form, y, label, f_Text1(st[summary_text::FlowNoise]), f_Text1(st[summary_text::Values]));
    row(form, y, label, summary_text::VelocityInShaft, value_text(38, 1, -1, b.Wert258));
    row(form, y, label, summary_text::VelocityAtOutlet, value_text(38, 1, -1, b.Wert288));
    P_SeparatorRow(&form, y, 1);
    row(form, y, label, summary_text::TheoreticalDraught, value_text(14, 1, -1, b.PHSumme));
    row(form, y, label, summary_text::Density, value_text(24, 1, -1, b.rhoEintritt));
    row(form, y, label, summary_text::FlowVelocity, value_text(38, 1, -1, b.wEintritt));
    row(form, y, label, summary_text::PressureLoss, value_text(14, 1, -1, b.PQuadrat));
}

void wall_layers(TvxForm& form, std::int32_t& y, std::int32_t label, int section)
{
    if (!f_ShowFlowNoise()) return;
    if (f_FillWallLayerTable(f_NLCaseMode(), 'S', section)) {
        const TSchichtT& t = WallLayerTable;
        const int n = std::clamp(t.Anzahl, 0, 13);
        const std::int32_t valueColumn = label + 8;
        P_LabelLeftRight2(&form, y, label, valueColumn, f_Text1(st[summary_text::InnerSide]),
                          value_text(12, 2, -1, t.T[0]), "");
        P_LabelLeftRight2(&form, y, label, valueColumn, f_Text1(st[summary_text::OuterSurfaceTemperature]),
                          value_text(12, 2, -1, t.T[n]), "");
        P_SeparatorRow(&form, y, 1);
        P_LabelLeftRight(&form, y, label, f_MeldText(summary_message::WallTemperatures), f_MeldText(summary_message::TemperaturesInCelsius));
        P_HalfRow(y);
        for (int k = 1; k <= n; ++k)
            P_LabelLeftRight(&form, y, label, value_text(12, 2, -1, t.T[k]),
                             f_Text1(st[summary_text::Thickness]) + " " + value_text(1, 3, -1, t.Dicke[k]));
    }
    P_SeparatorRow(&form, y, 1);
    P_RowReal(&form, y, label,
              {.Layout = "N.E.R", .Caption = st[summary_text::Surroundings], .Value = &CommonData0.SchichtTUmg,
               .OnCommit = P_CbResultAction23});
    P_LabelLeft(&form, y, label, f_MeldText(summary_message::TableFollowsValue));
}

// The load row of the inlet summaries, when some heat generator has a
// minimal load: it chooses the load the summaries and the printed actual
// values show (ResultLoadChoice); without a minimal load the nominal one.
void load_row(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    if (!f_AnyWerzMinLoad()) {
        vx::reset_summary_load();
        return;
    }
    if (ResultLoadChoice.Code != vx::kSummaryLoadLowest) ResultLoadChoice.Code = vx::kSummaryLoadNominal;
    P_RowSelect(&form, y, label,
                {.Layout = "N.X", .Caption = st[summary_text::ShowFor], .Value = &ResultLoadChoice},
                {.LowestCode = vx::kSummaryLoadNominal, .HighestCode = vx::kSummaryLoadLowest,
                 .ListIds = {summary_list::InletLoads}});
    P_SeparatorRow(&form, y, 1);
}

void inlet_pressures(TvxForm& form, std::int32_t& y, std::int32_t label, int code)
{
    if (!f_OperatingPressureResult()) return;
    const int main = f_NLCaseMode();
    if (f_CaseAllZero(main)) {
        P_LabelLeft(&form, y, label, f_MeldText(code == 930 ? summary_message::InletsAllZero
                                                            : summary_message::InletsCalculated));
        P_LabelLeft(&form, y, label, f_MeldText(code == 930 ? summary_message::InletsNothingCalculated
                                                            : summary_message::InletsWithSecondaryAir));
        return;
    }
    load_row(form, y, label);
    const int c = vx::summary_load_case();
    for (int k = 1; k <= f_WerzCount(); ++k) {
        std::string caption, text, verdict, valueText;
        f_ResultValueLine(c, k, caption, false, text, verdict, valueText);
        std::string ownCaption, ownText, ownVerdict, ownValue;
        f_ResultValueLine(c, k, ownCaption, true, ownText, ownVerdict, ownValue);
        if (EDaten.WerzIstAngeschlossen[k].Code == 2)
            P_LabelLeftRight2(&form, y, label, label + 8, caption, f_JoinTexts({valueText, " ", verdict}),
                              f_JoinTexts({ownValue, " ", ownVerdict}));
        else
            P_LabelLeft(&form, y, label, caption);
    }
}

void actual_values(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    if (!f_ShowWerzActualValuesMFB() || f_IsEFBCalc()) return;
    P_HeadingLeft(&form, y, label, f_JoinTexts({f_Text1(st[summary_text::HeatGenerators]), " - ", f_Text1(st[summary_text::InletResults])}));
    P_LabelLeft(&form, y, label,
                f_MeldTextFilled(summary_message::InletLoadCase, {f_LoadCaseName(vx::summary_load_case())}));
    load_row(form, y, label);
    const int c = vx::summary_load_case();
    std::string symbols[3];
    const int ids[3] = {13050, 20200, 16180};
    const char* units[3] = {"g/s", ("\xB0" "C"), "Pa"};
    for (int i = 0; i < 3; ++i) {
        P_FormulaSymbol(ids[i], 1, symbols[i]);
        symbols[i] += std::string(" [") + units[i] + "]";
    }
    P_Labels3(&form, y, {TColumnText{label, symbols[0]}, {label + 8, symbols[1]}, {label + 16, symbols[2]}});
    for (int k = f_WerzCount(); k >= 1; --k) {
        const vx::THeaterActualValues v = vx::heater_actual_values(c, k);
        if (!v.Connected) {
            P_LabelLeft(&form, y, label, v.Caption);
            continue;
        }
        std::string p = v.Pressure;
        if (!v.Remark.empty()) p += " " + v.Remark;
        P_LabelLeftRightN(&form, y, label, v.Caption, {label, label + 8, label + 16}, {v.MassFlow, v.Temperature, p});
    }
}

void convergence(TvxForm& form, std::int32_t& y, std::int32_t label)
{
    for (int c = 0; c <= 123; ++c) {
        if (!f_CaseActive(c)) continue;
        const TBer& b = BDaten.Ber[c];
        const std::string right = std::string(b.Konvergiert ? "Konvergenz JA" : "Konvergenz NEIN") + " - A: " +
                                  f_FmtFloat(f_RoundDecimals(0, b.MinAenderung)) + " - L: " +
                                  f_FmtFloat(f_RoundDecimals(0, b.MinStrangDiff));
        P_LabelLeftRight(&form, y, label, "BerIndex " + std::to_string(c), right);
    }
}

} // namespace

void PA_ResultSummary(TvxForm& form, std::int32_t& y, std::int32_t labelWidth, std::int32_t code, int p)
{
    if (code == 900 || code == 905)
        fan_block(form, y, labelWidth, code == 905, p);
    else if (code == 910)
        flow_noise(form, y, labelWidth);
    else if (code >= 920 && code <= 929)
        wall_layers(form, y, labelWidth, code - 919);
    else if (code == 930 || code == 932)
        inlet_pressures(form, y, labelWidth, code);
    else if (code == vx::kActualValuesEntry)
        actual_values(form, y, labelWidth);
    else if (code == 990)
        convergence(form, y, labelWidth);
}
