#include "heaters/pages/heater_detail_pages.h"
#include "ui/forms/widgets/input_row_state.h"

#include "calc/heaters/heater_completion.h"
#include "core/ids/page_ids.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "heaters/emission_stages.h"
#include "heaters/pages/heater_callbacks.h"
#include "heaters/pages/heater_detail_callbacks.h"
#include "heaters/pages/heater_overview_pages.h"
#include "heaters/heater_takeover.h"
#include "heaters/pages/page_helpers.h"
#include "shell/project/current_items.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/lists/picture_keys.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/builders/page_builders.h"
#include "ui/builders/page_geometry.h"
#include "ui/builders/row_builders.h"
#include "ui/forms/form_base.h"
#include "ui/page_switch.h"
#include "ui/page_table.h"

#include <algorithm>

namespace {

using vx::heater_pages::unit_of;

constexpr std::int32_t kHighestDetailCode = 2147483647;

// The texts of the heat-generator detail pages, by their number in the text table.
namespace detail_text {
constexpr int ApplianceTypeBImSchV = 257;  // Appliance type (1st BImSchV)
constexpr int Emissions = 757;             // Emissions
constexpr int EmissionValue = 1373;        // Emission value
constexpr int Hydrocarbons = 1374;         // Hydrocarbons
constexpr int Dust = 2309;                 // Dust
constexpr int NitrogenOxides = 2315;       // Nitrogen oxides
constexpr int Stage = 2438;                // Stage
constexpr int Efficiency = 2671;           // Efficiency
} // namespace detail_text

// The help topics (F1) of the rows.
namespace detail_help {
constexpr std::int32_t Stage = 6850;
constexpr std::int32_t ApplianceTypeBImSchV = 6852;
constexpr std::int32_t CarbonMonoxide = 6861;
constexpr std::int32_t Dust = 6862;
constexpr std::int32_t NitrogenOxides = 6863;
constexpr std::int32_t Hydrocarbons = 6864;
constexpr std::int32_t Efficiency = 6865;
} // namespace detail_help

// The selection lists of the rows.
namespace detail_list {
constexpr std::int32_t Efficiencies = 6212;
constexpr std::int32_t Stages = 6850;
constexpr std::int32_t ApplianceTypes = 6852;
constexpr std::int32_t CarbonMonoxideLimits = 6861;
constexpr std::int32_t DustLimits = 6862;
constexpr std::int32_t HydrocarbonLimits = 6864;
constexpr std::int32_t NitrogenOxideLimits = 6963;
} // namespace detail_list

// The messages the heat-generator detail pages show.
namespace detail_message {
constexpr std::int64_t EmissionsFromTestReport = 43121;  // "The emission values come from the test report."
constexpr std::int64_t EmissionsFromMakerData = 43122;   // "The emission values come from the manufacturer's data."
constexpr std::int64_t LimitAtMost = 98700;              // "max." (the limit a value must not exceed)
constexpr std::int64_t LimitAtLeast = 98701;             // "min." (the limit a value must reach)
constexpr std::int64_t DateOfValues = 98702;             // "As of" (heads the dates of the values)
} // namespace detail_message
struct TEmissionRow {
    TZahl& Value;
    std::string Caption;
    std::int32_t Topic, List;
    double Low, High, Min, Max;
    char Letter;      // limit letter; 0 for none
    std::int64_t Word; // the message before the limit: at most or at least; 0 for none
    std::uint8_t Quantity;
    bool Entered;     // the value counts as entered
    const std::string& Date;
};

// One value row with, on its line, the limit of the stage and type, the
// check picture and the date. Returns whether a date was shown.
bool emission_row(TvxForm& form, std::int32_t& y, std::int32_t c, const TEmissionRow& r, bool limits, int stage,
                  int type)
{
    unit_of(r.Value, r.Quantity);
    const std::int32_t rowY = y;
    P_RowReal(&form, y, c,
              {.Layout = "N.R.E", .Caption = r.Caption, .Value = &r.Value, .InfoIds = {r.Topic},
               .OnCommit = P_WerzRefresh},
              {.RangeLow = r.Low, .RangeHigh = r.High, .MinValue = r.Min, .MaxValue = r.Max, .ListIds = {r.List}});
    if (limits && r.Letter != 0) {
        const double limit = f_BImSchVLimit(stage, type, r.Letter);
        if (limit >= 0) {
            // The limit in the display unit the user chose for the value.
            const TZahl shown{'R', 0, limit, r.Quantity, r.Value.Unit};
            std::int32_t ly = rowY;
            P_LabelRight(&form, ly, c + 12, f_MeldText(r.Word) + " " + f_FmtValueRecUnit(shown));
            if (r.Value.Value > 0) {
                const bool passed = r.Letter == 'W' ? r.Value.Value >= limit - 1e-9 : r.Value.Value <= limit + 1e-9;
                P_SpeedButton(&form, {.Top = rowY + 2, .Left = (c + 22) * 12, .Glyph = f_CheckPicName(passed),
                                      .Width = 11, .Height = 11});
            }
        }
    }
    if (!r.Entered) return false;
    std::int32_t dy = rowY;
    P_LabelRight(&form, dy, c + 30, r.Date);
    return true;
}

void detail_emission_rows(TvxForm& form, std::int32_t& y, std::int32_t c, int w)
{
    TWerzE& e = EDaten.WerzE[w];
    P_SetBImSchVTypeOfWerz(w);
    const bool limits = f_BImSchVStageAndTypeSet();
    const int stage = e.BIVStufe.Code % 10, type = e.BIVFeuKat.Code;
    const std::int32_t headY = y;
    P_HeadingLeft(&form, y, c, st[detail_text::Emissions]);
    P_HalfRow(y);
    bool dated = false;
    dated |= emission_row(form, y, c,
                          {e.BIVCO, f_Text1(st[detail_text::EmissionValue]) + " (CO)", detail_help::CarbonMonoxide,
                           detail_list::CarbonMonoxideLimits, 0, 10, 0, 10, 'C', detail_message::LimitAtMost, 44,
                           f_WerzHasEmissionA(w), e.BIVCODatum.Text},
                          limits, stage, type);
    dated |= emission_row(form, y, c,
                          {e.BIVStaub, f_Text1(st[detail_text::Dust]), detail_help::Dust, detail_list::DustLimits,
                           0, 10, 0, 10, 'S', detail_message::LimitAtMost, 43,
                           f_WerzHasEmissionB(w), e.BIVStaubDatum.Text},
                          limits, stage, type);
    dated |= emission_row(form, y, c,
                          {e.BIVEta, f_Text1(st[detail_text::Efficiency]), detail_help::Efficiency,
                           detail_list::Efficiencies, 0.5, 1, 0, 1, 'W', detail_message::LimitAtLeast, 13,
                           f_WerzHasEmissionC(w), e.BIVEtaDatum.Text},
                          limits, stage, type);
    if (e.BIVNOx.Value > 0 && e.BIVCnHm.Value > 0) {
        P_HalfRow(y);
        dated |= emission_row(form, y, c,
                              {e.BIVNOx, f_Text1(st[detail_text::NitrogenOxides]) + " (NOx)",
                               detail_help::NitrogenOxides, detail_list::NitrogenOxideLimits, 0, 10, 0, 10, 0, 0, 44,
                               !e.BIVNOxDatum.Text.empty(), e.BIVNOxDatum.Text},
                              false, stage, type);
        dated |= emission_row(form, y, c,
                              {e.BIVCnHm, f_Text1(st[detail_text::Hydrocarbons]) + " (CnHm)",
                               detail_help::Hydrocarbons, detail_list::HydrocarbonLimits, 0, 10, 0, 10, 0, 0, 44,
                               !e.BIVCnHmDatum.Text.empty(), e.BIVCnHmDatum.Text},
                              false, stage, type);
    }
    if (dated) {
        std::int32_t sy = headY;
        P_LabelRight(&form, sy, c + 30, f_MeldText(detail_message::DateOfValues));
    }
    P_HalfRow(y);
    if (e.BIVQuelle.Code == 2 || e.BIVQuelle.Code == 1)
        P_LabelRight(&form, y, c,
                     f_MeldText(e.BIVQuelle.Code == 2 ? detail_message::EmissionsFromTestReport
                                                      : detail_message::EmissionsFromMakerData));
    if (!e.BIVBem.Text.empty()) P_LabelRight(&form, y, c, e.BIVBem.Text);
    P_SeparatorRow(&form, y, c);
    P_QuarterRow(y);
    std::string filter;
    P_BImSchVTypeFilter(filter);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[detail_text::ApplianceTypeBImSchV], .Value = &e.BIVFeuKat,
                 .InfoIds = {detail_help::ApplianceTypeBImSchV}},
                {.LowestCode = -1, .HighestCode = kHighestDetailCode, .ListIds = {detail_list::ApplianceTypes},
                 .ListFilter = filter});
    P_QuarterRow(y);
    P_RowSelect(&form, y, c,
                {.Layout = "N.X1", .Caption = st[detail_text::Stage], .Value = &e.BIVStufe,
                 .InfoIds = {detail_help::Stage},
                 .OnCommit = P_WerzRefresh},
                {.LowestCode = -1, .HighestCode = kHighestDetailCode, .ListIds = {detail_list::Stages}});
    P_QuarterRow(y);
    std::string sentence;
    P_WerzBImSchVStageText(w, sentence);
    if (!sentence.empty()) {
        P_SeparatorRow(&form, y, c);
        P_HalfRow(y);
        P_LabelRight(&form, y, c, sentence);
    }
}

// The approval of the appliance: its kind as caption, the approval text in
// the user's language beside it with the document buttons.
void approval_line(TvxForm& form, std::int32_t& y, std::int32_t c, int w)
{
    const TWerzE& e = EDaten.WerzE[w];
    if (e.DownHE1.Text.empty()) return;
    const std::string kind = f_ApprovalKindText(e.DownHE1.Text);
    const std::string text = f_ApprovalText(UserCfg.Sprache.Code, e.Hersteller.Text, e.DownHE1.Text, false);
    P_HalfRow(y);
    const std::int32_t rowY = y;
    P_LabelLeftRight(&form, y, c, kind, text);
    f_WerzApprovalButtons(&form, w, form.TargetInnerWidth + 8 - 27, rowY - 8 + 4);
}

} // namespace

bool f_WerzPageRebuiltInPlace() { return vx::gPageSwitch.PageRebuiltInPlace; }

int f_WerzDetailPageStart(TvxForm& form, std::int32_t column, const std::string& suffix, bool complete,
                          std::int32_t& y, std::int32_t columns)
{
    P_TakeSelectedWerz();
    const int w = f_CurrentWerzNo();
    std::int32_t band = std::max(column - 3, 0);
    P_PageGeometry(form, -1, -1, columns, -1, band, true);
    if (!suffix.empty()) PageCaptionOverride = f_WerzTitle(w, suffix, false);
    y = 12;
    std::int32_t navX = 0;
    P_SetNavPlace(&form, y, navX);
    // Also after a changed value (the page built anew in place): a derived
    // value shows at once what the typed one gives.
    if (complete && (!f_WerzPageRebuiltInPlace() || vx::gInputRows.LastCommitChanged)) {
        P_SyncWerzData(w, true);
        P_CompleteHeaterData(w);
    }
    return w;
}

void PA_WerzEmissions(TvxForm& form)
{
    constexpr std::int32_t c = 16;
    std::int32_t y = 0;
    // The dates stand 30 columns right of the labels.
    const int w = f_WerzDetailPageStart(form, c, st[detail_text::Emissions], true, y, c + 40);
    if (f_WerzBurnsSolidFuel(w)) detail_emission_rows(form, y, c, w);
    approval_line(form, y, c, w);
    P_QuarterRow(y);
}

void P_RegisterHeaterDetailPages()
{
    P_RegisterPageBuilder(page_id::HeaterCurves, PA_WerzDiagram);
    P_RegisterPageBuilder(page_id::HeaterAuxiliary, PA_WerzAux);
    P_RegisterPageBuilder(page_id::HeaterInletResistance, PA_WerzFittings);
    P_RegisterPageBuilder(page_id::HeaterCombustionAir, PA_WerzCombustionAir);
    P_RegisterPageBuilder(page_id::HeaterEmissions, PA_WerzEmissions);
    P_RegisterPageBuilder(page_id::HeaterCatalogue, PA_WerzCatalogue);
    P_RegisterPageBuilder(page_id::HeaterCatalogueCurve, PA_WerzCurve);
    P_RegisterPageBuilder(page_id::HeatExchanger, PA_WerzDraught);
    P_RegisterPageBuilder(page_id::HeaterCombustionAirMasonry, PA_WerzCombustionAir);
}
