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

constexpr double kMaxCode = 2147483647;

// What a value the program sets follows from (the end of the warning on its
// locked row).
constexpr std::int64_t kMeldHeatInputDerived = 96322;
constexpr std::int64_t kMeldEfficiencyDerived = 96323;
constexpr std::int64_t kMeldCo2Derived = 96324;
constexpr std::int64_t kMeldMassFlowDerived = 96325;
constexpr std::int64_t kMeldFlueGasTemperatureDerived = 96326;
constexpr std::int64_t kMeldCatalogueValue = 96327;
constexpr std::int64_t kMeldCombustionAirDerived = 97432;

bool fan_category(std::int32_t c) { return f_WKatWithFan(c); }

// The values still taken from the catalogue follow it, and the values the
// program derives (heat input, CO2, mass flow ...) are derived again: when
// the page is opened, and when it is built anew after a value was changed,
// so that a derived value shows at once what the typed one gives, not only
// after the page was left.
void refresh_and_complete(int w)
{
    if (vx::gPageSwitch.PageRebuiltInPlace && !vx::gInputRows.LastCommitChanged) return;
    P_SyncWerzData(w, true);
    P_CompleteHeaterData(w);
}

// Two texts as one caption or hint, each in its singular part.
std::string pair(int a, const char* sep, int b) { return f_Text1(st[a]) + sep + f_Text1(st[b]); }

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
    if (f_WerzHasMakerType(w) && (v.State & 4) != 0) id = kMeldCatalogueValue;
    return f_MeldText(id);
}

TMV* load_row(TvxForm* form, std::int32_t& y, std::int32_t column, const TLoadRow& r)
{
    TMV* row = P_RowRealEx(form, y, column,
                           {.Layout = r.Layout, .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Topic},
                            .OnCommit = r.OnCommit},
                           {.LinkedRec = &r.Other, .RangeLow = r.Low, .RangeHigh = r.High, .MinValue = r.Min,
                            .MaxValue = r.Max, .ListIds = {r.List}, .OnExtra = r.OnExtra, .ExtraHint = r.Hint,
                            .ExtraGlyph = r.Glyph});
    if (row) row->LockNote = lock_note(r.Value);
    return row;
}

void picture(TvxForm* form, std::int32_t top, std::int32_t left, const std::string& glyph, const std::string& hint,
             std::int32_t size = 25)
{
    P_SpeedButton(form, {.Top = top, .Left = left, .Glyph = glyph, .Hint = hint, .Width = size, .Height = size});
}

void draught_note(TDatSB&) { P_ShowWerzDraughtNote(); }

void composition_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                     int o)
{
    TWerzE& e = EDaten.WerzE[w];
    if (f_WerzIs100(w)) {
        unit_of(e.RelFeu[l], 13);
        load_row(form, y, column,
                 {layout, st[2110], e.RelFeu[l], e.RelFeu[o], 0, 1, 0, 1, 6234, 6410});
        return;
    }
    const std::string hint = pair(546, " / ", 1832);
    const std::string glyph = f_AlterPicName(CommonData1.AlterCo2O2.Code, 1, 2);
    const bool masonry = f_WerzIsGrundofen(w);
    if (masonry) CommonData1.AlterCo2O2.Code = 1;
    if (CommonData1.AlterCo2O2.Code == 1) {
        unit_of(e.Co2W[l], 13);
        load_row(form, y, column,
                 {layout, st[546], e.Co2W[l], e.Co2W[o], f_HeaterCO2PlausMin(w, l), f_HeaterCO2PlausMax(w, l),
                  f_HeaterCO2AdmMin(w, l), f_HeaterCO2AdmMax(w, l), 6230, 6230, P_WerzResultsInvalid,
                  masonry ? NoCallback : P_ToggleAlterCo2O2, masonry ? "" : hint, masonry ? "" : glyph});
        return;
    }
    picture(form, y, 10, "Achtung1", st[1832]);
    unit_of(e.O2W[l], 13);
    load_row(form, y, column,
             {layout, st[1832], e.O2W[l], e.O2W[o], f_HeaterO2PlausMin(w, l), f_HeaterO2PlausMax(w, l),
              f_HeaterO2AdmMin(w, l), f_HeaterO2AdmMax(w, l), 6232, 6232, P_WerzResultsInvalid, P_ToggleAlterCo2O2,
              hint, glyph});
}

void flow_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    TWerzE& e = EDaten.WerzE[w];
    const bool masonry = f_WerzIsGrundofen(w);
    if (masonry) CommonData1.AltermV.Code = 1;
    const std::string glyph = f_AlterPicName(CommonData1.AltermV.Code, 1, 2);
    const std::string volumeCaption = pair(32, " - ", 1787);
    if (CommonData1.AltermV.Code == 1) {
        unit_of(e.mW[l], 9);
        load_row(form, y, column,
                 {layout, st[49], e.mW[l], e.mW[o], f_HeaterMassFlowPlausMin(w, l), f_HeaterMassFlowPlausMax(w, l),
                  f_HeaterMassFlowAdmMin(w, l), f_HeaterMassFlowAdmMax(w, l), 6240, 6240, P_WerzResultsInvalid,
                  masonry ? NoCallback : P_ToggleAltermV, masonry ? "" : volumeCaption + " / " + f_Text1(st[49]),
                  masonry ? "" : glyph});
        P_NextRow(y);
        return;
    }
    unit_of(e.VW[l], 6);
    load_row(form, y, column,
             {layout, volumeCaption, e.VW[l], e.VW[o], f_HeaterVolumeFlowPlausMin(w, l),
              f_HeaterVolumeFlowPlausMax(w, l), f_HeaterVolumeFlowAdmMin(w, l), f_HeaterVolumeFlowAdmMax(w, l), 6242,
              6242, P_WerzResultsInvalid, P_ToggleAltermV, f_Text1(st[49]) + " / " + volumeCaption, glyph});
    const std::string value = f_WerzOperatingVolumeFlowText(w, l);
    if (l == 2)
        P_LabelLeftRight2(form, y, column, column + 16, pair(32, " - ", 443), value, "(1013 hPa)");
    else
        P_LabelRight(form, y, column, value);
}

void air_row(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    const double volumeMax = vx::value_range(vx::TRange::CombustionAirVolume).Max;
    const double massMax = vx::value_range(vx::TRange::CombustionAirMass).Max;
    TWerzE& e = EDaten.WerzE[w];
    unit_of(e.VbrLuft[l], 6);
    unit_of(e.mVbrLuft[l], 9);
    if (f_WerzIsGrundofen(w)) {
        CommonData1.AltermLV.Code = 1;
        load_row(form, y, column, {layout, st[1515], e.VbrLuft[l], e.VbrLuft[o], 0, 1000, 0, volumeMax, 11460, 11460});
        return;
    }
    P_HalfRow(y);
    const std::string glyph = f_AlterPicName(CommonData1.AltermLV.Code, 1, 2);
    if (CommonData1.AltermLV.Code == 1)
        load_row(form, y, column,
                 {layout, st[1515], e.VbrLuft[l], e.VbrLuft[o], 0, 1000, 0, volumeMax, 11460, 11460, P_WerzResultsInvalid,
                  P_ToggleAltermLV, pair(2496, " / ", 1515), glyph});
    else
        load_row(form, y, column,
                 {layout, st[2496], e.mVbrLuft[l], e.mVbrLuft[o], 0, 1000, 0, massMax, 11460, 11460,
                  P_WerzResultsInvalid, P_ToggleAltermLV, pair(1515, " / ", 2496), glyph});
}

void draught_rows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                  int o, bool signSwitchAllowed)
{
    TWerzE& e = EDaten.WerzE[w];
    P_PWToMagnitudeAndSign(w);
    if (!signSwitchAllowed) e.PWXFak.Code = 1;
    const bool offered = signSwitchAllowed && !f_Edition90() && (e.PW[2].State & 1) == 0 &&
                         !(f_RealEQ(e.PW[l].Value, 0.0) && f_RealEQ(e.PW[o].Value, 0.0));
    unit_of(e.PWX[l], 14);
    const std::int32_t rowY = y;
    load_row(form, y, column,
             {layout, st[e.PWXFak.Code >= 1 ? 1796 : 1569], e.PWX[l], e.PWX[o], f_HeaterPWPlausMin(w, l),
              f_HeaterPWPlausMax(w, l), f_HeaterPWAdmMin(w, l), f_HeaterPWAdmMax(w, l), 6260, 6260,
              P_WerzPWSignChanged, offered ? P_NegatePWXFak : NoCallback, offered ? st[2461] : "",
              offered ? (e.PWXFak.Code < 0 ? "SB_F5Alter2" : "SB_F5Alter1") : ""});
    if (l != 2 || !form) return;
    const bool info = e.Vaillant.Text == "1";
    if (info)
        P_SpeedButton(form, {.Top = rowY - 6, .Glyph = "SB_Info", .Hint = st[1796], .OnClick = draught_note});
    if ((e.PWXFak.Code < 0 && !f_RealEQ(e.PWX[2].Value, 0.0)) ||
        (f_HeaterHasMinLoad(w) && !f_RealEQ(e.PWX[1].Value, 0.0)))
        P_SpeedButton(form, {.Top = rowY - 4, .Left = info ? form->TargetInnerWidth - 54 : 0, .Glyph = "S_DruckP",
                             .Hint = f_Text1(st[113]) + " " + f_Text1(st[2424])});
    std::int32_t altY = rowY;
    const std::string choices = f_Text1(st[2702]) + "~" + f_Text1(st[2425]) + "|" + f_Text2(st[2702]) + "~" +
                                f_Text2(st[2425]);
    P_RowAlternative(form, altY, column + 14,
                     {.Caption = pair(2701, " / ", 2424), .Value = &e.PWXFak, .InfoIds = {6262},
                      .OnCommit = P_WerzPWSignChangedHint},
                     {.Alternative1 = 1, .Alternative2 = -1, .Text = offered ? choices : ""});
}

void actual_draught(TvxForm* form, std::int32_t& y, std::int32_t column, int w, int l)
{
    if (!ResultsValid) return;
    int c = l == 2 ? 0 : 1;
    std::string note;
    const int shown = ResultSelection % 1000;
    if (shown == 1 || shown == 3) {
        c += 2;
        note = f_Text1(st[1629]);
    } else if (f_NLVActive()) {
        note = f_Text1(st[1882]);
    }
    if (!f_WerzActualValuesPos() && !f_WerzActualValuesNeg()) return;
    const bool positive = f_WerzActualValuesPos();
    const auto& result = BDaten.Ber[c].WerzErg[1];
    const double balance = positive ? result.ZugBilanz : result.ZugBilanzRoh;
    const std::string value =
        f_RealToStr(f_RoundDecimals(1, f_WTPressureDrop(1, l) + EDaten.WerzE[1].PWXFak.Code * balance));
    const std::string bracketed = note.empty() ? "" : "(" + note + ")";
    const bool minLoad = f_HeaterHasMinLoad(w);
    if (l == 2) {
        const std::string unit = positive || minLoad ? "" : " Pa";
        P_LabelLeftRightN(form, y, column, f_Text1(st[2353]), {column, column + 4, column + 16},
                          {value, unit, bracketed});
    } else if (minLoad) {
        P_Labels2(form, y, {TColumnText{column, value}, TColumnText{column + 4, positive ? "" : " Pa"}});
    }
}

void air_draught(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l, int o)
{
    if (!f_WerzHasAirPressure(w)) return;
    TWerzE& e = EDaten.WerzE[w];
    P_NextRow(y);
    if (l == 2)
        P_SeparatorRow(form, y, column);
    else
        P_NextRow(y);
    if (CommonData1.GutachterModus.Code == 2) {
        if (l == 2)
            P_HeadingLeft(form, y, column, st[1143]);
        else
            P_NextRow(y);
        e.PWVbrLuft[l].State = (e.PWVbrLuft[l].State & ~(128 | 4)) | 2;
    } else {
        e.PWVbrLuft[l].State = 129;
    }
    unit_of(e.PWVbrLuft[l], 14);
    load_row(form, y, column, {layout, st[2501], e.PWVbrLuft[l], e.PWVbrLuft[o], 0, 50, 0, 100, 6270, 6260});
}

int first_load(int w) { return f_HeaterHasMinLoad(w) ? 1 : 2; }

// The columns of the loads from the nominal load down, both starting at top:
// each gets its heading and then the body's rows; returns the lowest y.
template <typename Body>
std::int32_t load_columns(TvxForm& form, std::int32_t top, std::int32_t column, std::int32_t offset, int w,
                          Body&& body)
{
    std::int32_t bottom = top;
    for (int l = 2; l >= first_load(w); --l) {
        std::int32_t ly = top;
        const std::int32_t col = l == 2 ? column : column + offset;
        int o = l;
        std::string layout, heading;
        P_WerzLoadColumn(w, l, o, layout, heading, 1);
        load_heading(form, ly, col, heading);
        body(ly, col, layout, l, o);
        bottom = std::max(bottom, ly);
    }
    return bottom;
}

void output_rows(TvxForm& form, std::int32_t& y, std::int32_t column, const std::string& layout, int w, int l,
                 int o)
{
    TWerzE& e = EDaten.WerzE[w];
    const std::int32_t c = e.Kategorie.Code;
    if (c == 91) {
        TZahl calculated = e.QN[l];
        calculated.Quantity = 11;
        P_LabelLeftRight(&form, y, column, l == 2 ? f_Text1(st[865]) : "", f_FmtValueRecUnit(calculated));
        return;
    }
    const bool switches = CommonData1.DispQNZulassen.Code == 2 || c == 0;
    const bool steam = f_HeaterSteamCapable(w) && !f_Edition90() && !f_Edition160() && !f_Edition31() &&
                       !f_Edition70() && !f_Edition110() && !f_Edition150();
    const std::string steamGlyph = f_HeaterSteamDataUsed(w) ? "SB_F5Dampf" : "SB_F5Calc";
    // Output.
    if (l == 2 && switches)
        P_SpeedButton(&form, {.Top = y, .Glyph = f_WerzSizedByQN(w) ? "SB_Switch0" : "SB_Switch1",
                              .Hint = st[1748], .OnClick = [](TDatSB&) { P_ToggleDispQN(); }});
    if (f_WerzSizedByQN(w)) {
        unit_of(e.QN[l], 11);
        load_row(&form, y, column,
                 {layout, st[1748], e.QN[l], e.QN[o], f_HeaterQNPlausMin(w, l), f_HeaterQNPlausMax(w, l),
                  f_HeaterQNAdmMin(w, l), f_HeaterQNAdmMax(w, l), 6210, 6210, P_WerzQNChanged,
                  steam ? P_OpenWerzPage64 : NoCallback, steam ? st[1750] : "", steam ? steamGlyph : ""});
    } else if (l == 2) {
        P_LabelLeftRight(&form, y, column, f_Text1(st[1748]), "-");
    } else {
        P_NextRow(y);
    }
    // Input.
    if (l == 2 && switches)
        P_SpeedButton(&form, {.Top = y, .Glyph = f_WerzSizedByQF(w) ? "SB_Switch0" : "SB_Switch1",
                              .Hint = st[852], .OnClick = [](TDatSB&) { P_ToggleDispQF(); }});
    const bool efficiency = CommonData1.AlterQFEta.Code == 2;
    if (f_WerzSizedByQF(w)) {
        const std::string hint = pair(852, " / ", 2671);
        const std::string glyph = f_AlterPicName(CommonData1.AlterQFEta.Code, 1, 2);
        if (!efficiency) {
            unit_of(e.QF[l], 11);
            load_row(&form, y, column,
                     {layout, st[852], e.QF[l], e.QF[o], f_HeaterQFPlausMin(w, l), f_HeaterQFPlausMax(w, l),
                      f_HeaterQFAdmMin(w, l), f_HeaterQFAdmMax(w, l), 6220, 6210, P_WerzRefresh, P_ToggleAlterQFEta,
                      hint, glyph});
        } else {
            unit_of(e.Eta[l], 13);
            load_row(&form, y, column,
                     {layout, st[2671], e.Eta[l], e.Eta[o], f_HeaterEtaPlausMin(w, l), f_HeaterEtaPlausMax(w, l),
                      f_HeaterEtaAdmMin(w, l), f_HeaterEtaAdmMax(w, l), 6212, 6212, P_WerzRefresh,
                      P_ToggleAlterQFEta, hint, glyph});
        }
    } else if (l == 2) {
        P_LabelLeftRight(&form, y, column, f_Text1(st[efficiency ? 2671 : 852]), "-");
    } else {
        P_NextRow(y);
    }
    if (l == 2 && steam && c != 71)
        P_SpeedButton(&form, {.Top = y, .Glyph = steamGlyph, .Hint = st[1750], .Page = page_id::HeaterLoad});
}

void operating_switches(TvxForm& form, std::int32_t& y, std::int32_t column, int w)
{
    TWerzE& e = EDaten.WerzE[w];
    const std::int32_t c = e.Kategorie.Code;
    if (fan_category(c))
        e.MitGeblaese.Code = 2;
    else if (one_of(c, {16, 26, 80, 91}))
        e.MitGeblaese.Code = 1;
    const bool open = c % 10 == 2 || c % 10 == 4;
    const bool fan = !one_of(c, {16, 26, 80, 91}) && !fan_category(c);
    const bool controlled = e.MitGeblaese.Code == 2 && one_of(c, {0, 20, 40, 50, 60, 65, 70, 71, 75, 100});
    if (!controlled) e.PWGeregelt.Code = 1;
    if (open || fan || controlled) P_SeparatorRow(&form, y, column);
    if (open)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[1865], .Value = &e.BetriebOffen, .InfoIds = {6480},
                    .OnCommit = P_WerzRefresh});
    if (fan)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.C", .Caption = st[972], .Value = &e.MitGeblaese, .InfoIds = {6490},
                    .OnCommit = P_WerzRequirementChanged});
    if (controlled)
        P_RowCheck(&form, y, column,
                   {.Layout = "N.X2", .Caption = st[986], .Value = &e.PWGeregelt, .InfoIds = {6492},
                    .OnCommit = P_WerzPWGChanged},
                   {.Text = "|(" + f_Text1(st[1384]) + ")"});
}

} // namespace

void P_WerzLoadColumn(int w, int load, int& otherLoad, std::string& layout, std::string& heading, int textPart)
{
    auto part = [textPart](int n) {
        return textPart == 1 ? f_Text1(st[n]) : textPart == 2 ? f_Text2(st[n]) : f_Text(st[n]);
    };
    if (load == 1) {
        layout = "0.R.E";
        heading = part(2365);
        otherLoad = 2;
    } else if (load == 2) {
        const bool minLoad = f_HeaterHasMinLoad(w);
        layout = minLoad ? "N.R.0" : "N.R.E";
        heading = part(minLoad ? 2544 : 1747);
        otherLoad = 1;
    }
}

std::string f_WerzOperatingVolumeFlowText(int w, int load)
{
    const TWerzE& e = EDaten.WerzE[std::clamp(w, 1, 30)];
    const int l = std::clamp(load, 1, 2);
    if (f_IsUndefined(e.VW[l].Value) || f_IsUndefined(e.TW[l].Value)) return "?";
    return f_RealToStr(f_RoundDecimals(1, e.VW[l].Value * e.TW[l].Value / 273.0));
}

void P_WerzCombustionRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                          int load, int otherLoad, bool signSwitchAllowed)
{
    w = std::clamp(w, 1, 30);
    const int l = std::clamp(load, 1, 2), o = std::clamp(otherLoad, 1, 2);
    TWerzE& e = EDaten.WerzE[w];
    composition_row(form, y, column, layout, w, l, o);
    flow_row(form, y, column, layout, w, l, o);
    air_row(form, y, column, layout, w, l, o);
    unit_of(e.TW[l], 12);
    load_row(form, y, column,
             {layout, st[63], e.TW[l], e.TW[o], f_HeaterTWPlausMin(w, l), f_HeaterTWPlausMax(w, l),
              f_HeaterTWAdmMin(w, l), f_HeaterTWAdmMax(w, l), 6250, 6250, P_WerzRequirementChanged});
    P_HalfRow(y);
    draught_rows(form, y, column, layout, w, l, o, signSwitchAllowed);
    actual_draught(form, y, column, w, l);
    air_draught(form, y, column, layout, w, l, o);
}

void P_WerzMassFlowPartsRows(TvxForm* form, std::int32_t& y, std::int32_t column, const std::string& layout, int w,
                             int load, int otherLoad)
{
    w = std::clamp(w, 1, 30);
    const int l = std::clamp(load, 1, 2), o = std::clamp(otherLoad, 1, 2);
    const TWerzE& e = EDaten.WerzE[w];
    if (l == 2) {
        std::int32_t headY = y;
        P_SeparatorRow(form, headY, column);
        P_HeadingLeft(form, headY, column, st[1253]);
    }
    P_NextRow(y);
    P_NextRow(y);
    P_HalfRow(y);
    const double x = f_WaterVapourRatio(e.Brennstoff.Code, e.Co2W[l].Value, e.TW[l].Value, e.RelFeu[l].Value);
    const double m = e.mW[l].Value;
    const double parts[3] = {m, m / (1.0 + x), m * x / (1.0 + x)};
    const int captions[3] = {846, 2401, 569};
    for (int q = 1; q <= 3; ++q) {
        TZahl& part = WerzMassFlowParts[q][l];
        part = e.mW[l];
        unit_of(part, 9);
        part.State = 129;
        part.Value = f_RoundDecimals(5, parts[q - 1]);
        load_row(form, y, column,
                 {layout, st[captions[q - 1]], part, WerzMassFlowParts[q][o], 0, 1e10, 0, 1e10, 6240, 6240,
                  NoCallback});
    }
}

void P_WerzOpenFireplacePage(TvxForm& form)
{
    constexpr std::int32_t column = 16;
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    PageCaptionOverride = f_WerzTitle(w, st[1338], false);
    if (e.OKSeiten.Code > 1) e.OKOeForm.Code = 4;
    refresh_and_complete(w);
    P_LabelRight(&form, y, column, f_MeldText(40022));
    y = 2 * f_LineHeight() + f_RowHeight();
    P_SeparatorRow(&form, y, column);
    P_RowSelect(&form, y, column,
                {.Layout = "N.X1", .Caption = st[1890], .Value = &e.OKSeiten, .InfoIds = {6200},
                 .OnCommit = P_WerzResultsInvalid},
                {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode), .ListIds = {6200}});
    if (e.OKSeiten.Code == 1)
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[1892], .Value = &e.OKOeForm, .InfoIds = {6202},
                     .OnCommit = P_WerzResultsInvalid},
                    {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode), .ListIds = {6202}});
    else
        P_RowSelect(&form, y, column,
                    {.Layout = "N.X1", .Caption = st[1888], .Value = &e.OKBoForm, .InfoIds = {6201},
                     .OnCommit = P_WerzResultsInvalid},
                    {.LowestCode = 1, .HighestCode = static_cast<std::int32_t>(kMaxCode), .ListIds = {6201}});
    P_SeparatorRow(&form, y, column);
    // The sketch of the open sides and the shape of the opening sits in the
    // page's top left corner, beside the title and above the captions; drawn
    // beside the rows it would cover the captions of the opening rows.
    const int sides = e.OKSeiten.Code;
    const double outline = f_OutlineLength(sides, e.OKBoForm.Code, e.OKBoA.Value, e.OKBoB.Value);
    const std::int32_t sketchY = 12;
    picture(&form, sketchY, 20, f_OpeningSidesPicName(sides, e.OKBoForm.Code), f_AuswahlText(e.OKSeiten, {6200}));
    picture(&form, sketchY, 47, f_OpeningShapePicName(e.OKOeForm.Code, outline, e.OKOeH.Value),
            f_AuswahlText(e.OKOeForm, {6202}));
    if (sides > 1) P_LabelRightPx(&form, sketchY + 18, 10, "b");
    P_LabelRightPx(&form, sketchY + 40, 28, "a");
    P_LabelRightPx(&form, sketchY + 18, 47 + 25 + 2, "h");
    for (TZahl* z : {&e.OKBoA, &e.OKBoB, &e.OKOeH}) unit_of(*z, 1);
    const std::int32_t rowA = y;
    load_row(&form, y, column,
             {"N.R.E", f_Text1(st[1889]) + " (a)", e.OKBoA, e.OKBoA, f_HeaterOpeningPlausMin(w, 2),
              f_HeaterOpeningPlausMax(w, 2), 0, 10, 6207, 6206});
    if (sides > 1)
        load_row(&form, y, column,
                 {"N.R.E", f_Text1(st[1894]) + " (b)", e.OKBoB, e.OKBoB, f_HeaterOpeningPlausMin(w, 2),
                  f_HeaterOpeningPlausMax(w, 2), 0, 10, 6208, 6206});
    load_row(&form, y, column,
             {"N.R.E", f_Text1(st[1891]) + " (h)", e.OKOeH, e.OKOeH, f_HeaterOpeningAdmMin(w, 2),
              f_HeaterOpeningAdmMax(w, 2), 0, 10, 6206, 6206});
    const double area = f_RoundDecimals(
        5, f_CrossSectionFromOutline(sides, e.OKBoForm.Code, e.OKOeForm.Code, e.OKBoA.Value, e.OKBoB.Value,
                                     e.OKOeH.Value));
    std::string areaText = f_Text1(st[1887]);
    vx::replace_all(areaText, "%%", f_FmtValueUnit(2, 2, area));
    std::int32_t areaY = rowA;
    P_LabelRight(&form, areaY, 27, areaText);
    y = 11 * f_LineHeight();
    P_WerzCombustionRows(&form, y, column, "N.R.E", w, 2, 2, false);
}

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
    if (CommonData1.DispQNZulassen.Code != 2 && c != 0) {
        e.xDispQN.Code = 2;
        e.xDispQF.Code = 2;
    }
    TMV* minLoadRow = P_RowCheck(&form, y, column,
                                 {.Layout = "N.C", .Caption = st[1443], .Value = &e.QNminAngegeben,
                                  .OnCommit = P_WerzRefresh});
    if (minLoadRow) minLoadRow->Editable = f_HeaterIsOrdinary(w) ? 1 : 0;
    P_HalfRow(y);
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
    y = std::max(bottom, f_WerzRowsAboveBottom(form, CommonData1.GutachterModus.Code == 2 ? 8 : 7));
    operating_switches(form, y, column, w);
    if (f_IsMFBCalc()) {
        y = std::max(y, f_WerzRowsAboveBottom(form, 3.5));
        P_SeparatorRow(&form, y, column);
        P_RowButton(&form, y, column,
                    {.Layout = "N.P26", .Caption = st[1344], .InfoIds = {6500}},
                    {.LinkedPage = page_id::HeaterCurves, .Glyph = "SB_Kennlinien"});
    }
}

void PA_WerzData(TvxForm& form)
{
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_WerzTitle(w, st[1338], false);
    P_DeriveHeaterSteamValues(w);
    if (EDaten.WerzE[w].Kategorie.Code == 80)
        P_WerzOpenFireplacePage(form);
    else
        P_WerzOutputRows(form, w);
}

void PA_WerzLoad(TvxForm& form)
{
    constexpr std::int32_t column = 18;
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    TWerzE& e = EDaten.WerzE[w];
    std::int32_t band = 0;
    P_PageGeometry(form, -1, -1, -1, -1, band, true);
    PageCaptionOverride = f_WerzTitle(w, st[1750], false);
    std::int32_t y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    if (f_HeaterSteamCapable(w)) {
        e.Check_Dampf.State = 0;
    } else {
        e.Check_Dampf.Code = 1;
        e.Check_Dampf.State = 129;
    }
    P_RowCheck(&form, y, column,
               {.Layout = "N.X2", .Caption = st[1750], .Value = &e.Check_Dampf, .InfoIds = {6280},
                .OnCommit = P_WerzRefresh},
               {.Text = st[914]});
    if (e.Check_Dampf.Code != 2) return;
    P_HalfRow(y);
    load_columns(form, y, column, 7, w, [&](std::int32_t& ly, std::int32_t col, const std::string& layout, int l,
                                             int o) {
        unit_of(e.Dampf_N[l], 10);
        unit_of(e.Dampf_P[l], 18);
        unit_of(e.Dampf_TSW[l], 12);
        load_row(&form, ly, col,
                 {layout, st[568], e.Dampf_N[l], e.Dampf_N[o], 0, 10000, 0, 1000000, 6282, 6282, P_WerzRefresh});
        load_row(&form, ly, col,
                 {layout, st[566], e.Dampf_P[l], e.Dampf_P[o], 0, 30, 0, 100, 6284, 6284, P_WerzRefresh});
        load_row(&form, ly, col,
                 {layout, st[2272], e.Dampf_TSW[l], e.Dampf_TSW[o], 293, 393, 273, 473, 6286, 6286, P_WerzRefresh});
        P_SeparatorRow(&form, ly, col);
        e.QN[l].Value = f_SteamEnthalpyTerm(e.Dampf_N[l].Value, e.Dampf_P[l].Value, e.Dampf_TSW[l].Value);
        e.QN[l].State = 129;
        unit_of(e.QN[l], 11);
        load_row(&form, ly, col,
                 {layout, st[1748], e.QN[l], e.QN[o], f_HeaterQNPlausMin(w, l), f_HeaterQNPlausMax(w, l),
                  f_HeaterQNAdmMin(w, l), f_HeaterQNAdmMax(w, l), 6210, 6210, NoCallback});
    });
}
