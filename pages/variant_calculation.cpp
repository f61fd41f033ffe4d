#include "pages/variant_calculation.h"

#include "calc/calc_service.h"
#include "calc/context/engine_context.h"
#include "calc/geometry/item_lengths.h"
#include "calc/heaters/heater_limits.h"
#include "calc/products/product_cross_sections.h"
#include "calc/record/calc_data.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/run/run_reasons.h"
#include "calc/symbols/formula_symbols.h"
#include "calc/topology/installation_topology.h"
#include "calc/topology/letter_sets.h"
#include "core/base/arr.h"
#include "core/ids/action_codes.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "core/numbers/undefined.h"
#include "core/records/flue_items.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "pages/ceramic_liner_limits.h"
#include "pages/check_list.h"
#include "pages/result_invalidation.h"
#include "shell/window/actions.h"
#include "print/print_service.h"
#include "texts/captions/product_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/lists/selection_lists.h"
#include "texts/table/markup.h"
#include "texts/texts_service.h"
#include "texts/texts_state.h"
#include "ui/progress.h"

#include <utility>

namespace {
// The texts of the page, by their number in the text table.
namespace variant_text {
constexpr int Chimney = 33;           // Chimney|Chimneys
constexpr int Section = 94;           // Section
constexpr int Error = 827;            // Error
constexpr int ConnectingPiece = 2488; // Connecting piece
constexpr int ExtensionPiece = 2525;  // Extension piece|Extension pieces
} // namespace variant_text
} // namespace


namespace vx {
TQuerschnittE& TSimultanVariants::operator()(int variant, int set, int section)
{
    if (variant < 0 || variant > kMaxVariants) vx::throw_index_error(variant, 0, kMaxVariants);
    if (set < 0 || set > 33) vx::throw_index_error(set, 0, 33);
    if (section < 1 || section > 2) vx::throw_index_error(section, 1, 2);
    if (cells_.empty()) cells_.resize(21 * 34 * 2);
    return cells_[static_cast<std::size_t>((variant * 34 + set) * 2 + section - 1)];
}
} // namespace vx

namespace {

// Dimension rows give the first side in field 1, the second side of oval and
// rectangular shapes in field 11 and the corner radius in field 12.
constexpr int kSecondSideField = 11;
constexpr int kCornerRadiusField = 12;

constexpr const char* kDegreesCelsius = "\xB0"
                                        "C";

bool has_second_side(int shape) { return shape == 2 || shape == 4 || shape == 5; }

double number_or_zero(const std::string& text)
{
    const double x = f_StrToReal(text);
    return f_IsUndefined(x) ? 0.0 : x;
}

// The chimney product sets of the project: 1..SManEN and the extension piece.
std::vector<int> chimney_sets()
{
    Arr<std::int32_t, 0, 33> list{};
    P_ListSManSets(list);
    std::vector<int> sets;
    for (int k = 0; k <= 33; ++k)
        if (vx::flue_items::chimney(list[k])) sets.push_back(list[k]);
    return sets;
}

// A lower set without a fitting row keeps its present section; its slot
// holds that section so that a take-over writes no stale record.
void set_lower_section(int variant, int set, double width)
{
    double scratch = 0;
    if (f_SetVariantSection(variant, set, scratch, width) >= 0) return;
    const int c = f_AKManFlueSection(set);
    SimultanVariants(variant, set, c) = EDaten.AKManE[set].QS[c];
}

std::string margin_text(int symbolId, double margin, const std::string& unit)
{
    std::string symbol;
    P_FormulaSymbol(symbolId, 1, symbol);
    return "   " + symbol + " = " + f_RealToStr(f_RoundDecimals(1, margin)) + " " + unit;
}

// The smallest margin of one condition over the rows of its result table,
// and the row's label; none when no row with flow was computed.
struct TTightest {
    bool found = false;
    double margin = 0;
    std::string where;
    void take(double m, const std::string& label)
    {
        if (f_IsUndefined(m) || (found && m >= margin)) return;
        found = true;
        margin = m;
        where = label;
    }
};

// The symbol as a plain text: the list shows no print tags.
std::string plain_symbol(int symbolId)
{
    std::string symbol;
    P_FormulaSymbol(symbolId, 1, symbol);
    vx::replace_all(symbol, "[@T+]", "");
    vx::replace_all(symbol, "[@T-]", "");
    return symbol;
}

std::string letter(int i) { return std::string(1, f_DigitChar(i)); }

// The value of condition `value` at AK item i in the case its table shows
// (a failing case before the base case), when that case was computed and
// flue gas flows through the item.
bool shown_condition(int i, int value, int baseCase, double& margin)
{
    const int shownCase = f_ItemConditionCase(i, result_index::grade_of_value(value), baseCase);
    if (vx::case_not_computed(shownCase)) return false;
    const TBer& ber = std::as_const(BDaten.Ber)[shownCase];
    if (!(ber.ItemErg[result_index::MeanVelocity][i] > 0)) return false;
    margin = ber.ItemErg[value][i];
    return true;
}

// The negative pressure at the inlets, which EN 13384-2 asks against the
// installation room: P_Z - P_LU at each inlet the result table lists,
// labelled as the table labels it.
TTightest tightest_inlet_pressure()
{
    TTightest t;
    const bool everyFlueItem = vx::gEngineContext.supplyAirCondition();
    for (const int i : vx::inlet_pressure_items()) {
        double m = 0;
        if (!shown_condition(i, result_index::DraughtOverRoomPressure, 1, m)) continue;
        std::string label;
        if (everyFlueItem && i > 33)
            label = f_CaptionSection(vx::text(variant_text::ConnectingPiece), letter(i - 33));
        else if (everyFlueItem)
            label = f_CaptionSection(vx::text(variant_text::Chimney), letter(i));
        else
            label = f_JoinTexts({vx::text(variant_text::Section), " ", letter(i)});
        t.take(m, label);
    }
    return t;
}

// The temperature condition per chimney section (the inner wall at the
// section's top against the limit temperature); in wet operation only the
// top section's, as the result table grades it.
TTightest tightest_wall_temperature()
{
    TTightest t;
    Arr<std::int32_t, 0, 33> sections{};
    P_ListSchoSections(sections);
    const int top = f_TopSchoSection();
    const bool wet = f_WetOperation(0);
    for (int k = sections.lo; k <= sections.hi; ++k) {
        const int i = sections[k];
        if (i < 0 || (wet && i != top)) continue;
        double m = 0;
        if (!shown_condition(i, result_index::TemperatureCondition, 0, m)) continue;
        // Item 33 is the extension piece above the chimney.
        t.take(m, i == 33 ? vx::text(variant_text::ExtensionPiece)
                          : f_JoinTexts({vx::text(variant_text::Section), " ", letter(i)}));
    }
    return t;
}

// The margin column of a multi-inlet variant: the condition's symbol, its
// smallest margin and the inlet or section where it is smallest; a
// condition the run does not verify says so.
std::string multi_margin_text(bool active, int symbolId, const TTightest& t, const std::string& unit,
                              std::int32_t notVerified)
{
    if (!active) return "   " + f_MeldText(notVerified);
    if (!t.found) return "   " + f_MeldText(kMsgMarginNotComputed);
    return "   " + plain_symbol(symbolId) + " = " + f_RealToStr(f_RoundDecimals(1, t.margin)) + " " + unit + " (" +
           t.where + ")";
}

std::string variant_line(int variant, const std::string& icon, const std::string& warning,
                         const std::string& section, const std::string& pressure, const std::string& temperature)
{
    return std::to_string(variant) + ";;00;" + icon + ";" + warning + ";;" + section + ";" + pressure + ";" +
           temperature + ";;;";
}

bool variant_has_line(int variant)
{
    const std::string head = std::to_string(variant) + ";";
    for (const std::string& line : SimultanLines)
        if (line.rfind(head, 0) == 0) return true;
    return false;
}

} // namespace

int f_SetVariantSection(int variant, int set, double& width, double from)
{
    if (variant < 0 || variant > kMaxVariants || set < 1 || set > 33) return -1;
    const int c = f_AKManFlueSection(set);
    const double lo = f_SectionRowDefaultValue(set, c);
    const double hi = f_SectionRowSecondDefault(set, c);
    TAuswahl design;
    P_AKManDANr(set, c, design);
    P_FillWorkingList(TAwlIds{design.Code}, "", "", false);
    if (f_RealLT(from, 0)) from = lo - 0.0001;
    const int row = f_NearestListRow(hi, lo, from);
    if (row < 0) return -1;
    const std::string& line = AwWorkList[static_cast<std::size_t>(row)];
    const double d = f_StrToReal(f_SemiField(line, 1));
    width = d;
    TQuerschnittE& q = EDaten.AKManE[set].QS[c];
    q.QX.Value = d;
    if (has_second_side(q.QForm.Code)) {
        const std::string second = f_SemiField(line, kSecondSideField);
        q.QY.Value = second.empty() ? d : number_or_zero(second);
    }
    q.EckenRadius.Value = number_or_zero(f_SemiField(line, kCornerRadiusField));
    SimultanVariants(variant, set, c) = q;
    return row;
}

bool f_SimultanCalculate()
{
    if (SimultanState != 0 || SeriesRunning) return true;
    SimultanLines.clear();
    SimultanChoice.Code = 1;
    vx::gVariants.NothingFound = 0;
    vx::gVariants.WidestWhy.clear();
    const std::vector<int> sets = chimney_sets();
    for (int set : sets)
        for (int k = 1; k <= 2; ++k) SimultanVariants(0, set, k) = EDaten.AKManE[set].QS[k];
    SeriesRunning = 1;

    const int top = EDaten.E2B.SManEN;
    bool cancelled = false;
    bool anyValid = false;
    int computed = 0;
    std::string widestWhy; // the first reason of the last variant without valid results
    if (!vx::flue_items::chimney(top)) vx::gVariants.NothingFound = kMsgNoVariantNoProduct;
    if (vx::flue_items::chimney(top)) {
        const int c = f_AKManFlueSection(top);
        double w = f_SectionRowDefaultValue(top, c) - 0.0001;
        for (int i = 1; i <= kMaxVariants; ++i) {
            bool ok = false;
            if (f_SetVariantSection(i, top, w, w + 0.0001) < 0) {
                if (i == 1) vx::gVariants.NothingFound = kMsgNoVariantNoDimension;
                break;
            }
            for (int r = top - 1; r >= 1; --r) set_lower_section(i, r, w);
            if (EDaten.KonzepE.Verlaengerung.Code == 2) set_lower_section(i, f_SManSetOfLetter(33), w);
            const std::string section = f_CrossSectionText(EDaten.AKManE[top].QS[c], true, false);

            P_InvalidateResults();
            const int runsBefore = vx::gProgress.Runs;
            if (!f_OverpressureCheckCase()) {
                ok = f_ComputeAll(true, section);
                ++vx::gVariants.Calculations;
            }
            cancelled = vx::gProgress.Runs != runsBefore && (vx::gProgress.Prozess.Cancelled != 0);

            // A cancelled run has no complete results: it adds no line.
            std::string icon, warning, pressure, temperature;
            if (ok && !cancelled && !ResultsValid) {
                // A section too small for the balance to close leaves this
                // variant without results; a wider one may give them, so
                // the series goes on.
                ++computed;
                icon = "Aw_Fehler";
                pressure = "   " + f_MeldText(kMsgVariantNotValid);
                temperature = "   ";
                const std::vector<vx::TRunReason> reasons = vx::invalid_run_reasons();
                widestWhy = reasons.empty() ? std::string()
                                            : f_MeldTextFilled(kMsgWidestVariantWhy,
                                                               {section, vx::run_reason_text(reasons.front())});
            } else if (ok && !cancelled) {
                ++computed;
                anyValid = true;
                icon = f_GradeIconName("#" + std::to_string(ResultGrades[f_FirstActiveResultType()]));
                if (WarningCount > 0) warning = "Aw_Warnung";
                if (f_IsEFBCalc()) {
                    const TSummaryValues& s = BDaten.SummaryValues;
                    pressure = margin_text(116220, s.PZ[1] - s.PZe[1], "Pa");
                    temperature = margin_text(120060, s.Tiob[1] - s.Tg[1], kDegreesCelsius);
                } else {
                    // A shared chimney has one margin per inlet and per
                    // section: the smallest is the one that limits the
                    // variant, named with where it stands.
                    pressure = multi_margin_text(f_ResultTypeActive(result_type::InletNegativePressure), 16210,
                                                 tightest_inlet_pressure(), "Pa", kMsgInletPressureNotVerified);
                    temperature = multi_margin_text(f_ResultTypeActive(result_type::TemperatureCondition), 20044,
                                                    tightest_wall_temperature(), "K", kMsgWallTemperatureNotVerified);
                }
            } else if (!ok && i == 1) {
                icon = "Aw_Fehler";
                pressure = "   " + f_Text1(st[variant_text::Error]);
                temperature = "   ";
            }
            if (!icon.empty()) SimultanLines.push_back(variant_line(i, icon, warning, section, pressure, temperature));
            if (!ok || cancelled) break;
        }
    }

    if (computed > 0 && !anyValid && !cancelled) {
        vx::gVariants.NothingFound = kMsgNoVariantValid;
        // A multi-inlet balance that does not close even at the widest
        // dimension names the heat generator and what would let it
        // discharge: the section alone does not help it.
        vx::gVariants.WidestWhy = widestWhy;
    }
    if (f_ProgressActive()) P_ProgressEnd(false, true);
    SeriesRunning = 0;
    for (int set : sets)
        for (int k = 1; k <= 2; ++k) EDaten.AKManE[set].QS[k] = SimultanVariants(0, set, k);
    // The project is back as it was, without results; the variant lines
    // stay current until the next change.
    P_InvalidateResults();
    SimultanState = cancelled ? 0 : 1;
    return true;
}

void P_SimultanTakeOver()
{
    if (SimultanChoice.Code == 0) {
        SimultanLines.clear();
        return;
    }
    if (SeriesRunning) return;
    const int choice = SimultanChoice.Code;
    // Only a variant the last run listed has its sections in the store.
    if (choice < 1 || choice > kMaxVariants || !variant_has_line(choice)) return;
    if (!f_OverpressureCheckCase()) {
        for (int set : chimney_sets()) {
            const int c = f_AKManFlueSection(set);
            EDaten.AKManE[set].QS[c] = SimultanVariants(choice, set, c);
        }
    }
    P_InvalidateResults();
    P_AktiviereAktion(action_code::Calculate, false);
}
