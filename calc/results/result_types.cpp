/*
 * Turns the outcome of a run into the selectable list on the result page and answers the actions
 * taken on its rows. The list is built in two parts: the active result types, taken from the
 * single- or the multiple-occupancy branch, and then the additional entries. Rows go to AwWorkList
 * and their ids, in the same order, to ResultTypeIds. A result type t has the id 1000 + t, so the
 * callbacks get back to the type from ResultSelection by taking the remainder of 1000. The
 * callbacks leave their outcome in shared state such as DetailCases and request actions from the
 * engine context, which work on that state.
 */
#include "calc/results/result_types.h"

#include "calc/results/heater_actual_values.h"
#include "calc/context/engine_context.h"
#include "core/context/core_context.h"
#include "calc/heaters/heater_outlet_values.h"
#include "calc/predicates/heater_predicates.h"
#include "calc/predicates/norm_options.h"
#include "calc/predicates/system_predicates.h"
#include "calc/record/load_cases.h"
#include "calc/record/result_index.h"
#include "calc/results/result_rows.h"
#include "calc/results/result_tables_multi.h"
#include "calc/run/compute_all.h"
#include "calc/topology/installation_topology.h"
#include "chimney/chimney_service.h"
#include "core/ids/action_codes.h"
#include "core/notices/notices.h"
#include "core/numbers/number_text.h"
#include "core/numbers/numeric.h"
#include "texts/captions/heater_texts.h"
#include "texts/captions/mode_texts.h"
#include "texts/captions/section_titles.h"
#include "texts/format/value_format.h"
#include "texts/info/help_texts.h"
#include "texts/lists/selection_lists.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"

#include <cmath>
#include <string>

namespace {

// The order of the multiple-occupancy types; "-" separates groups.
const char* const kMultiTypeOrder = "0-1234F-ECDAB-56789";
const char* const kNoDetails = "No Details available at the moment.";

using vx::text;

// A grade of 1 or more gives the OK picture and a negative one the NOK picture. Grade 0 gives
// none, and neither does any type in an overpressure check case, whatever its grade.
std::string grade_picture(int t)
{
    if (vx::gEngineContext.overpressureCheckCase()) return {};
    if (ResultGrades[t] >= 1) return "Aw_ErgOK1";
    if (ResultGrades[t] < 0) return "Aw_ErgNOK1";
    return {};
}

// Keeps AwWorkList and ResultTypeIds in step. Only selectable rows take an id slot; separators and
// the heading of the additional entries do not, so the n-th id belongs to the n-th selectable row
// and not to the n-th line of the list.
class ListFiller {
public:
    void row(const std::string& r, int id)
    {
        AwWorkList.push_back(r);
        // The bound protects the id array; a row past its end is still listed but has no id
        // recorded.
        if (next_ <= ResultTypeIds.hi) ResultTypeIds[next_++] = id;
    }
    void separator() { AwWorkList.push_back("-2"); }
    // An additional entry: only id, picture and text A.
    void extra(int id, const std::string& picture, const std::string& a)
    {
        row(std::to_string(id) + ";;00;" + picture + ";;;" + a + ";;;;", id);
    }

private:
    // Next free slot of ResultTypeIds, which makes one filler object necessary for the whole list:
    // a second one would start at 0 again and overwrite the ids.
    int next_ = 0;
};

void fill_single(ListFiller& f)
{
    int active = 0;
    for (int t : {result_type::WithSecondaryAir, result_type::WithoutSecondaryAir,
                   result_type::ExistingShaftWithSecondaryAir, result_type::ExistingShaft}) {
        if (!f_ResultTypeActive(t)) continue;
        std::string a = f_CaseModeText1(t);
        std::string b = f_CaseModeText2(t);
        // The first text must not be empty, as it is the row's main text. With both texts missing
        // text 33 stands in, and with only the second present that one moves to the front. With
        // both present, say "x" and "Y", the row shows "X, " and "<y".
        if (a.empty()) {
            if (b.empty()) {
                a = text(33);
            } else {
                a = f_UpperFirst(b);
                b.clear();
            }
        } else {
            a = f_UpperFirst(a);
            if (!b.empty()) {
                a += ", ";
                b = "<" + f_LowerFirst(b);
            }
        }
        ++active;
        // The count is 2 here only if the type with secondary air was listed just before, so the
        // separator stands between the two and never at the head of the list.
        if (t == result_type::WithoutSecondaryAir && active == 2) f.separator();
        f.row(std::to_string(1000 + t) + ";;00;" + grade_picture(t) + ";;;" + a + ";" + b + ";;;", 1000 + t);
    }
}

void fill_multi(ListFiller& f)
{
    for (const char* p = kMultiTypeOrder; *p; ++p) {
        if (*p == '-') {
            f.separator();
            continue;
        }
        const int t = f_DigitValue(*p);
        std::string caption, text2, text3, message;
        P_ResultKindTexts(t, caption, text2, text3, message);
        // An empty caption is the sign that the type gets no row; activity is not asked separately
        // here.
        if (caption.empty()) continue;
        f.row(std::to_string(1000 + t) + ";;00;" + grade_picture(t) + ";;;" + caption + ";" + text2 + ";" + text3 +
                  ";;" + message,
              1000 + t);
    }
}

void fill_extras(ListFiller& f)
{
    f.separator();
    AwWorkList.push_back("-3;;00;;;;" + text(2783));
    f.separator();
    if (f_SKVChosen()) f.extra(1900, "Aw_SKV", text(1396));
    if (f_VEVChosen()) f.extra(1905, "Aw_SKV", text(720));
    if (f_ShowFlowNoise()) f.extra(1910, "Aw_ZusErg", text(2326));
    if (f_ShowFlowNoise2()) {
        const int n = f_SchoSectionCount();
        // Section 1 gets id 1920, section 2 gets 1921 and so on; the section is named in the
        // caption only when there are several.
        for (int i = 1; i <= n; ++i) {
            const std::string a =
                n == 1 ? text(2164) : f_CaptionSection(text(2164), std::string(1, f_DigitChar(i)));
            f.extra(1919 + i, "Aw_ZusErg", a);
        }
    }
    // The variant with the heat generator caption comes in addition to entry 1930 below, and is
    // dropped when all heat generators are C10BW.
    if (f_OperatingPressureResult() && !f_AllWerzC10BW())
        f.extra(1932, "Aw_ZusErg", f_Text1(st[430]) + " (" + f_Text1(f_WerzCaptionByKind2(-1)) + ")");
    if (f_OperatingPressureResult()) f.extra(1930, "Aw_ZusErg", f_Text1(st[430]) + " (" + f_Text1(st[735]) + ")");
    if (f_ShowWerzActualValuesMFB())
        f.extra(vx::kActualValuesSelection, "Aw_ZusErg", f_Text1(st[2641]) + " (" + f_LowerFirst(f_Text1(st[2354])) + ")");
    if (vx::gEngineContext.testFlags() & 4) {
        f.separator();
        f.row("1990;;00;;;;Konvergenz;;;", 1990);
    }
}

// Re-evaluates a regime switched on the result page and recalculates.
template <typename Regime> void toggle_regime(Regime regime)
{
    // Old results are invalidated before the regime changes, and both actions are requested after
    // it, so that the new computation sees the new regime.
    f_CheckNLVPosition();
    vx::gCoreContext.invalidateResults();
    regime();
    vx::gEngineContext.aktiviereAktion(action_code::ComputeAll, false);
    vx::gEngineContext.aktiviereAktion(action_code::Calculate, false);
}

void sorry(const std::string& message) { P_SetDeferredMeld("SORRY", message); }

// Case characters 4k + r for k = 1..n.
std::string per_heater_cases(int n, int r)
{
    // With n = 3 and r = 2 the cases are 6, 10 and 14, one character each.
    std::string s;
    for (int k = 1; k <= n; ++k) s += f_DigitChar(4 * k + r);
    return s;
}

void caption(int part, int one, int several, std::string& out)
{
    out = f_TextPart(st[f_IsSingleWerz() ? one : several], part, true);
}

} // namespace

void P_ActiveResultTypes(std::string& text)
{
    text.clear();
    if (f_IsEFBCalc()) {
        for (int t : {1, 0, 3, 2})
            if (f_ResultTypeActive(t)) text.insert(text.begin(), f_DigitChar(t));
        return;
    }
    for (const char* p = kMultiTypeOrder; *p; ++p) {
        // The group marks serve the displayed list only and stand for no type.
        if (*p == '-') continue;
        if (f_ResultTypeActive(f_DigitValue(*p))) text += *p;
    }
}

void P_FillResultTypeList()
{
    AwWorkList.clear();
    ResultSelectionKept = -1;
    // Slots that the new list does not fill must read 0, not an id of the previous list.
    for (int i = ResultTypeIds.lo; i <= ResultTypeIds.hi; ++i) ResultTypeIds[i] = 0;
    ListFiller f;
    if (f_IsEFBCalc())
        fill_single(f);
    else
        fill_multi(f);
    fill_extras(f);
    // Comes last because separators are added without regard to whether rows follow them. They
    // hold no id slot, so dropping them leaves the ids in step.
    P_TrimSpecialRows(AwWorkList);
}

void P_CbResultAction23()
{
    vx::gCoreContext.clearModuleResults(true);
    // Noted before the calculation is requested; refilling the list sets it back to -1.
    ResultSelectionKept = ResultSelection;
    vx::gEngineContext.aktiviereAktion(action_code::Calculate, true);
}

void P_CbToggleBetriebsweise()
{
    toggle_regime([] { f_PositivePressureOperation(-1); });
}

void P_CbToggleBetriebsweiseW()
{
    toggle_regime([] { f_WetOperation(-1); });
}

void P_CbResultGoto()
{
    // The row's entry has spread its target over ListTarget.
    vx::gEngineContext.runListTarget();
}

void P_CbResultInfo()
{
    vx::gEngineContext.clearPendingNotices();
    vx::gEngineContext.refreshPage();
    P_ShowInfoText(850, f_Text2(st[1256]), f_HinweisText(ResultSelection % 1000, true));
}

// Each character of DetailCases is one case to show. In a single-occupancy run type t takes cases
// 2t and 2t + 1 and the same two plus 8: type 1 gives 2, 3, 10 and 11, written "23AB".
void P_CbShowDetailValues()
{
    DetailCases.clear();
    const int s = ResultSelection % 1000;
    const int n = f_WerzCount();
    if (f_IsEFBCalc()) {
        switch (s) {
        case result_type::WithoutSecondaryAir: DetailCases = "0189"; break;
        case result_type::WithSecondaryAir: DetailCases = "23AB"; break;
        case result_type::ExistingShaft: DetailCases = "45CD"; break;
        case result_type::ExistingShaftWithSecondaryAir: DetailCases = "67EF"; break;
        default: break;
        }
    } else {
        switch (s) {
        case result_type::MassFlowAll: DetailCases = "1"; break;
        // Without a heat generator that has a minimal load, case 1 is shown here too.
        case result_type::MassFlowAllMinimalLoad: DetailCases = f_AnyWerzMinLoad() ? "2" : "1"; break;
        case result_type::MassFlowOneAlone:
        case result_type::MassFlowOneAloneMinimalLoad: {
            // With three heat generators this gives cases 4, 8, 12 or, for minimal load, 5, 9, 13.
            // Otherwise only the case with the smallest value is shown; a negative case number
            // means there is none, and nothing opens.
            if (vx::gEngineContext.allCaseDetails() && n <= 3) {
                DetailCases = per_heater_cases(n, s == result_type::MassFlowOneAlone ? 0 : 1);
            } else {
                const int c = f_CaseWithMinValue(s == result_type::MassFlowOneAlone ? 2 : 1);
                if (c >= 0) DetailCases = std::string(1, f_DigitChar(c));
            }
            break;
        }
        case result_type::TemperatureCondition: DetailCases = "0"; break;
        case result_type::InletNegativePressure:
        case result_type::VelocityCondition:
        case result_type::Slenderness:
        case result_type::OperatingPressure: DetailCases = "1"; break;
        case result_type::Backflow:
        case result_type::BackflowSecond:
        case result_type::MassFlowOneBackflow: {
            // Up to five heat generators get a case each, with remainder 2 for Backflow and 3 for
            // the other two types: for two of them 6 and 10, or 7 and 11. Above five only the case
            // with the smallest value is shown, and a case number of 0 or less leads to the
            // notice.
            if (n <= 5) {
                DetailCases = per_heater_cases(n, s == result_type::Backflow ? 2 : 3);
            } else {
                const int c = f_CaseWithMinValueByCode(s);
                if (c > 0)
                    DetailCases = std::string(1, f_DigitChar(c));
                else
                    sorry(s == result_type::Backflow
                              ? "Reflux: No Details available at the moment. (Detailergebnis f\xFCr R\xFC"
                                "ckstrom)"
                              : kNoDetails);
            }
            break;
        }
        default: sorry(kNoDetails); break;
        }
    }
    // Stays closed after a notice, since DetailCases was emptied at the start.
    if (!DetailCases.empty()) vx::gEngineContext.aktiviereAktion(action_code::CaseResultTextPane, false);
}

void P_CbAirNetworkHint() { P_SetMeldById(3, text(2607), 200311, {""}); }

void P_ResultCaptionA(int part, std::string& text) { caption(part, 186, 190, text); }
void P_ResultCaptionB(int part, std::string& text) { caption(part, 187, 191, text); }
void P_ResultCaptionC(int part, std::string& text) { caption(part, 183, 184, text); }

int f_ResultValueLine(int c, int k, std::string& caption, bool ownPath, std::string& text, std::string& verdict,
                      std::string& valueText)
{
    int item = 0;
    int node = -1;
    double value = 0;
    // Must run before the caption is built, because it supplies the node that the range title
    // needs.
    P_WerzEntryValue(c, k, item, ownPath, value, node);
    // Rounding comes before the sign is judged, so the verdict agrees with the printed value:
    // -0.04 becomes 0.0 and gets no verdict.
    const double v = f_RoundDecimals(1, value);
    caption = ownPath ? f_SectionLetterTitle(k) : f_SectionRangeTitle(k, node);
    valueText = f_FmtValueUnit(14, 1, v);
    text.clear();
    verdict.clear();
    int result = 1;
    if (v < -1e-9) {
        const double maxPressure = f_GutachterMaxPressure();
        const vx::TEngineContext& e = vx::gEngineContext;
        // The limit counts only for the range up to the node, not for the own path, and only in
        // country edition 0 with none of the listed editions. With a maximum of 50, -50.0 still
        // returns 1 with the plain verdict, while -50.1 returns -1 and names the limit.
        if (v < -maxPressure && !ownPath && e.countryEdition() == 0 && !e.edition90() && !e.edition100() &&
            !e.edition110() && !e.edition120() && !e.edition150() && !e.edition160()) {
            std::string limit = f_LowerFirst(f_Text(st[1127]));
            vx::replace_first(limit, "%%", f_FmtValueUnit(14, 1, maxPressure));
            verdict = f_TextExclaim(f_JoinTexts({f_Text(st[2424]), " ", limit}));
            result = -1;
        } else {
            verdict = f_TextExclaim(f_Text(st[2424]));
        }
    } else if (v > 1e-9) {
        verdict = f_Text(st[2470]);
    }
    return result;
}
